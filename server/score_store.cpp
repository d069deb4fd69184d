/*
 * Keeps a tree of JSON leaves in memory and in an SQLite table, and turns writes into server-sent
 * events for the streams that follow the nodes they touch. The public methods take the mutex,
 * while store() and tellStreams() count on their caller holding it. A write reaches the disk
 * first, then the tree, then the backlogs of the streams. collect() sleeps on `news_` until a
 * backlog has something to hand over or the stream is closed.
 */
#include "server/score_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace server {
namespace {

using engine::DataPath;
using engine::DataTree;

/// A follower that falls this many bytes behind is cut off.
constexpr std::size_t kLargestBacklog = 1 << 20;

// `json` goes in as it stands, so it must be valid JSON without line breaks: a line break would
// end the data field early.
std::string putEvent(const DataPath& path, const std::string& json) {
    return fmt::format("event: put\ndata: {{\"path\":{},\"data\":{}}}\n\n",
                       engine::toJsonString(engine::toText(path)), json);
}

}  // namespace

// `tree_` is declared before `database_`, so load() finds it built even when called from the
// database's constructor.
ScoreStore::ScoreStore(const std::string& file) : database_(file, std::bind_front(&ScoreStore::load, this)) {}

void ScoreStore::load(engine::Database& database) {
    tree_ = {};
    // Or a power cut could bring the deleted journal back, which would undo a write that has been answered.
    database.run("PRAGMA synchronous = EXTRA");
    database.run("CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, json TEXT NOT NULL)");
    // A column that is not text, a path that does not parse and JSON that does not parse all leave
    // `leaves` empty.
    for (const engine::Database::Row& row : database.run("SELECT path, json FROM leaves")) {
        const auto* pathText = std::get_if<std::string>(&row[0]);
        const auto* json = std::get_if<std::string>(&row[1]);
        const auto path = pathText && json ? engine::parseDataPath(*pathText) : std::nullopt;
        auto leaves = path ? DataTree::parse(*path, *json) : std::nullopt;
        if (!leaves) database.reportDamage();
        tree_.replace(*path, std::move(*leaves));
    }
}

std::string ScoreStore::read(const DataPath& path) {
    const std::lock_guard lock(mutex_);
    return tree_.json(path);
}

std::string etagOf(std::string_view json) {
    // FNV-1a: the tag has to stay the same through a restart, which std::hash does not promise.
    std::uint64_t hash = 14695981039346656037u;
    // The product wraps at 64 bits. The quotes are part of the tag, so `ifMatch` must carry them
    // too; empty text gives "cbf29ce484222325" in quotes.
    for (const unsigned char byte : json) hash = (hash ^ byte) * 1099511628211u;
    return fmt::format("\"{:016x}\"", hash);
}

std::string ScoreStore::write(const DataPath& path, DataTree::Leaves leaves) {
    const std::lock_guard lock(mutex_);
    return store(path, std::move(leaves));
}

ScoreStore::Outcome ScoreStore::writeIf(const DataPath& path, DataTree::Leaves leaves,
                                        std::string_view ifMatch) {
    const std::lock_guard lock(mutex_);
    // Comparing and storing under one lock keeps another write from slipping in between. Calling
    // write() here would lock the mutex twice.
    std::string json = tree_.json(path);
    if (etagOf(json) != ifMatch) return {.json = std::move(json)};
    return {.written = true, .json = store(path, std::move(leaves))};
}

std::string ScoreStore::store(const DataPath& path, DataTree::Leaves leaves) {
    // If this throws, neither the tree nor a stream has changed. The leaves are moved only
    // afterwards, since the transaction still reads them.
    database_.transaction([&] {
        for (const DataPath& displaced : tree_.displacedBy(path, leaves))
            database_.run("DELETE FROM leaves WHERE path = ?", {engine::toText(displaced)});
        for (const auto& [leafPath, json] : leaves)
            database_.run("REPLACE INTO leaves VALUES (?, ?)", {engine::toText(leafPath), json});
    });
    tree_.replace(path, std::move(leaves));
    tellStreams(path);
    return tree_.json(path);
}

void ScoreStore::tellStreams(const DataPath& written) {
    for (const auto& weak : streams_) {
        const auto stream = weak.lock();
        if (!stream) continue;
        const DataPath& followed = stream->path;
        // After a write to a/b/c, a follower of a gets the path b/c with the new data. After a
        // write to a, a follower of a/b gets its whole node anew. A follower of a/x gets nothing
        // from a write to a/b.
        const auto [below, rest] =
            std::mismatch(written.begin(), written.end(), followed.begin(), followed.end());
        if (rest == followed.end()) {
            stream->backlog += putEvent({below, written.end()}, tree_.json(written));
        } else if (below == written.end()) {
            stream->backlog += putEvent({}, tree_.json(followed));
        }
        if (stream->backlog.size() > kLargestBacklog) *stream = {.path = followed, .closed = true};
    }
    news_.notify_all();
}

std::shared_ptr<ScoreStore::Stream> ScoreStore::follow(const DataPath& path, std::size_t most) {
    const std::lock_guard lock(mutex_);
    std::erase_if(streams_, [](const auto& stream) { return stream.expired(); });
    if (streams_.size() >= most) return nullptr;
    // Snapshot and registration share one lock, so no write is missed or sent twice between the
    // first event and the next.
    auto stream = std::make_shared<Stream>(Stream{path, putEvent({}, tree_.json(path))});
    streams_.push_back(stream);
    return stream;
}

std::optional<std::string> ScoreStore::collect(Stream& stream, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    news_.wait_for(lock, patience, [&] { return closed_ || stream.closed || !stream.backlog.empty(); });
    // Closing wins over a backlog: events not yet collected are dropped.
    if (closed_ || stream.closed) return std::nullopt;
    return std::exchange(stream.backlog, {});
}

void ScoreStore::closeStreams() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    news_.notify_all();
}

}  // namespace server
