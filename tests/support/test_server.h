#pragma once

#include <memory>
#include <string>
#include <vector>

/// The content and score service's own routes on a loopback port, with faults and files of the test's choice.
class TestServer {
public:
    enum class Fault { Hang, CutOff, Garbage, Endless, ServerError };

    TestServer();
    ~TestServer();

    /// Ends with "/".
    std::string url() const;

    // Each of these holds for the requests whose line, such as "GET /upd.txt", contains `part`.
    void fail(const std::string& part, Fault fault);
    void answer(const std::string& part, const std::string& body, int status = 200);
    void redirect(const std::string& part, const std::string& url);
    /// Back to sound answers.
    void recover();

    /// The request lines since the last call, with their paths as they were sent.
    std::vector<std::string> takeRequests();

    /// The score database, as JSON.
    std::string read(const std::string& path);
    void write(const std::string& path, const std::string& json);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A URL at which nothing listens.
inline constexpr char kDeadUrl[] = "http://127.0.0.1:1/";
