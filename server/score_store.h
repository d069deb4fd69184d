#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/data_tree.h"
#include "engine/store/database.h"

namespace server {

/// The tag of a node's JSON, which a conditional write names: equal values have equal tags.
std::string etagOf(std::string_view json);

/// The score database: a tree of data in memory and on disk, and the streams that follow it. Any thread may
/// call it.
class ScoreStore {
public:
    /// One follower of a node. It ends when the last pointer to it goes.
    struct Stream {
        engine::DataPath path;
        /// Events that have not been collected yet, as they go over the wire.
        std::string backlog;
        bool closed = false;
    };

    /// Throws engine::DatabaseError.
    explicit ScoreStore(const std::string& file);

    /// The JSON at `path`.
    std::string read(const engine::DataPath& path);
    /// Returns the JSON now at `path` once it is on disk. Throws engine::DatabaseError, with nothing changed.
    std::string write(const engine::DataPath& path, engine::DataTree::Leaves leaves);

    struct Outcome {
        bool written = false;
        /// Now at the path.
        std::string json;
    };
    /// As write(), while the JSON at `path` still has the tag `ifMatch`; else nothing changes.
    Outcome writeIf(const engine::DataPath& path, engine::DataTree::Leaves leaves, std::string_view ifMatch);

    /// Its first event holds the whole node. nullptr if `most` streams are open already.
    std::shared_ptr<Stream> follow(const engine::DataPath& path, std::size_t most);
    /// The stream's new events: empty if none came within `patience`, and nothing once it is closed.
    std::optional<std::string> collect(Stream& stream, std::chrono::milliseconds patience);
    /// Closes every stream, and those opened later at once.
    void closeStreams();

private:
    void load(engine::Database& database);
    /// With the lock held.
    std::string store(const engine::DataPath& path, engine::DataTree::Leaves leaves);
    void tellStreams(const engine::DataPath& written);

    std::mutex mutex_;
    std::condition_variable news_;
    engine::DataTree tree_;
    engine::Database database_;
    std::vector<std::weak_ptr<Stream>> streams_;
    bool closed_ = false;
};

}  // namespace server
