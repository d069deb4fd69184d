#pragma once

#include <memory>
#include <string>

namespace server {

struct ServiceOptions {
    /// The files to serve.
    std::string servedFolder;
    /// Where the score database is kept.
    std::string dataFolder;
    std::string address = "127.0.0.1";
    /// 0 takes any free one.
    int port = 0;
};

/// The content and score service. A path that ends in ".json" is a node of the score database, to read, write
/// or follow; any other is a file of the served folder. It answers on threads of its own while it exists.
class Service {
public:
    /// Throws std::runtime_error if the database or the port cannot be opened.
    explicit Service(const ServiceOptions& options);
    ~Service();

    int port() const;
    /// Ends with "/".
    std::string url() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace server
