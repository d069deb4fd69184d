/*
 * Turns paths of keys into JSON requests over HTTP and hands the results to callbacks. Single
 * reads and writes go through send(), which caps the answer's size and has answerFrom() make the
 * Answer. A subscription instead keeps a stream open and folds its events into a DataTree, from
 * which the listener gets the whole node. Only the ticket of the current stream is kept between
 * calls, so that a new subscription can cancel the one before.
 */
#include "engine/net/score_database.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/data_tree.h"
#include "engine/net/database_answer.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// Bytes of an answer, or of a followed node. A full table has under two thousand.
constexpr std::size_t kSizeLimit = 256 << 10;

std::string_view stripped(std::string_view text, std::string_view unwanted) {
    // For text made up of unwanted characters alone both searches find nothing: the whole text is
    // removed as prefix, then npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

/// Leaves the "/" between the keys.
std::string percentEncoded(std::string_view path) {
    std::string encoded;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '/';
        // The byte has to be unsigned to give two hex digits from 128 up: "é" in UTF-8 becomes
        // "%C3%A9". A dot is escaped too, so "a.b c" becomes "a%2Eb%20c".
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

/// Returns whether any of the events was a change.
bool applyEvents(DataTree& node, const std::vector<ServerEvent>& events) {
    bool changed = false;
    for (const ServerEvent& event : events) {
        // Once the tree is over the limit, the rest of the batch is skipped, and subscribe() gives
        // the stream up.
        if (event.name == "keep-alive" || node.size() > kSizeLimit) continue;
        if (node.apply(event)) {
            changed = true;
        } else {
            log::error(fmt::format("Error: {:.40} {:.200}", event.name, event.data));
        }
    }
    return changed;
}

}  // namespace

ScoreDatabase::ScoreDatabase(Component& owner, std::string url) : owner_(owner), url_(std::move(url)) {}

void ScoreDatabase::read(std::string_view path, OnAnswer onAnswer) {
    // The query is added after urlOf(), which would escape its "?" and "=".
    send({.url = urlOf(path) + "?orderBy=%22%24key%22"}, std::move(onAnswer));
}

void ScoreDatabase::write(std::string_view path, std::string_view text, OnAnswer onAnswer) {
    writeIf(path, text, "", std::move(onAnswer));
}

void ScoreDatabase::readTagged(std::string_view path, OnAnswer onAnswer) {
    send({.url = urlOf(path), .headers = {"X-Firebase-ETag: true"}}, std::move(onAnswer));
}

void ScoreDatabase::writeIf(std::string_view path, std::string_view text, std::string_view etag,
                            OnAnswer onAnswer) {
    // The service repeats what it has stored. Anything else is not its answer, whatever the status.
    const auto confirm = [json = toJsonString(text), onAnswer = std::move(onAnswer)](const Answer& answer) {
        // An answer without a value counts as unconfirmed too, and the replacement's `ok` stays
        // false. Failures, stale ones included, pass through unchanged.
        const bool repeated = answer.value == fromJsonString(json);
        onAnswer(!answer.ok || repeated ? answer : Answer{.message = "The write was not confirmed"});
    };
    HttpRequest request{
        .url = urlOf(path), .body = toJsonString(text), .headers = {"Content-Type: application/json"}};
    if (!etag.empty()) request.headers.push_back(fmt::format("if-match: {}", etag));
    send(std::move(request), confirm);
}

void ScoreDatabase::subscribe(std::string_view path, Listener listener) {
    Http& http = owner_.engine().http();
    http.cancel(stream_);
    // The tree lives in the handler, so each subscription starts from an empty one. A batch of
    // events leads to at most one call of changed().
    const auto onEvents = [this, &http, listener, node = DataTree()](const auto& events) mutable {
        const bool changed = applyEvents(node, events);
        if (node.size() > kSizeLimit) {
            // Reported as a failed connection, although it is this side that hangs up.
            http.cancel(stream_);
            listener.ended(true);
        } else if (changed) {
            listener.changed(node.value());
        }
    };
    const auto onEnd = [listener](const HttpResponse& response) {
        if (!response.connectionFailed())
            log::warning(fmt::format("The score stream ended: {} {:.200}", response.status, response.body));
        listener.ended(response.connectionFailed());
    };
    stream_ = http.listen(owner_,
                          {.url = urlOf(path),
                           .headers = {"Accept: text/event-stream", "Cache-Control: no-cache"},
                           .sizeLimit = kSizeLimit},
                          onEvents, onEnd);
}

std::string ScoreDatabase::urlOf(std::string_view path) const {
    // The path " /top ten/" gives "top%20ten.json", with a single "/" between it and the base even
    // if both brought their own.
    return fmt::format("{}/{}.json", stripped(url_, "/"), percentEncoded(stripped(path, "/ ")));
}

void ScoreDatabase::send(HttpRequest request, OnAnswer onAnswer) {
    request.sizeLimit = kSizeLimit;
    owner_.engine().http().send(
        owner_, std::move(request),
        [onAnswer = std::move(onAnswer)](const auto& response) { onAnswer(answerFrom(response)); });
}

}  // namespace engine
