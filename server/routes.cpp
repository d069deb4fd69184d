/*
 * Answers the HTTP requests of the score service. A GET on a path that ends in ".json" reads a
 * node of the store or, if the client accepts an event stream, follows it; a PUT on such a path
 * writes the node. Any other GET is answered with a file from the served folder. The handlers keep
 * a reference to the store, which therefore has to outlive the server.
 */
#include "server/routes.h"

#include <httplib.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "server/score_store.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

// The group catches the node's path without its ending: "/a/b.json" gives "/a/b". A plain dot
// would not match line breaks, and such a path would go to the file route instead of being checked
// here.
constexpr char kNodePattern[] = R"(([\s\S]*)\.json)";
constexpr char kJsonType[] = "application/json; charset=utf-8";
constexpr std::size_t kLargestBody = 16 << 10;
/// A read that asks for the tag of the node, which a write can then name to be conditional.
constexpr char kAskForTag[] = "X-Firebase-ETag";
constexpr char kTag[] = "ETag";
constexpr char kIfMatch[] = "if-match";
/// Each holds a thread and a socket, and the HTTP library copes with about a thousand sockets.
constexpr std::size_t kMostStreams = 800;
/// How often a quiet stream checks whether its peer has gone.
constexpr auto kPeerCheckInterval = 1s;
constexpr auto kKeepAliveInterval = 30s;

void refuse(Response& response, int status, std::string_view reason) {
    response.status = status;
    response.set_content("{\"error\":" + engine::toJsonString(reason) + "}", kJsonType);
}

/// Refuses the request if its path is not allowed.
std::optional<engine::DataPath> nodeOf(const Request& request, Response& response) {
    auto path = engine::parseDataPath(request.matches[1].str());
    if (!path) refuse(response, 400, "Invalid path");
    return path;
}

void streamNode(ScoreStore& scores, const engine::DataPath& path, Response& response) {
    const auto stream = scores.follow(path, kMostStreams);
    if (!stream) return refuse(response, 503, "Too many streams");
    response.set_header("Cache-Control", "no-cache");
    // The library calls this function again and again after the handler has returned, so it holds
    // its own copy of `stream`.
    response.set_chunked_content_provider(
        "text/event-stream", [&scores, stream](size_t, httplib::DataSink& sink) {
            // One call makes up to 30 waits of a second each. If all of them stay quiet, it sends
            // the keep-alive and the count begins anew with the next call.
            for (auto quiet = 0s; quiet < kKeepAliveInterval; quiet += kPeerCheckInterval) {
                const std::optional<std::string> events = scores.collect(*stream, kPeerCheckInterval);
                // Returning false makes the library end the connection.
                if (!events || !sink.is_writable()) return false;
                if (!events->empty()) return sink.write(events->data(), events->size());
            }
            constexpr std::string_view kKeepAlive = "event: keep-alive\ndata: null\n\n";
            return sink.write(kKeepAlive.data(), kKeepAlive.size());
        });
}

void readNode(ScoreStore& scores, const Request& request, Response& response) {
    const auto path = nodeOf(request, response);
    if (!path) return;
    if (engine::contains(request.get_header_value("Accept"), "text/event-stream")) {
        streamNode(scores, *path, response);
    } else {
        const std::string json = scores.read(*path);
        // Computed from the very text that is sent, so tag and body agree even if a write comes in
        // between.
        if (request.get_header_value(kAskForTag) == "true") response.set_header(kTag, etagOf(json));
        response.set_content(json, kJsonType);
    }
}

/// Writes only while the node has the tag that the request names; else 412 with what is there, and its tag.
void writeNodeIf(ScoreStore& scores, const engine::DataPath& path, engine::DataTree::Leaves leaves,
                 const std::string& ifMatch, Response& response) {
    const ScoreStore::Outcome outcome = scores.writeIf(path, std::move(leaves), ifMatch);
    if (!outcome.written) response.status = 412;
    // Sent for a refused write too, so that the client can try again with the new tag without
    // another read.
    response.set_header(kTag, etagOf(outcome.json));
    response.set_content(outcome.json, kJsonType);
}

void writeNode(ScoreStore& scores, const Request& request, Response& response,
               const httplib::ContentReader& readBody) {
    std::string body;
    const auto append = [&](const char* bytes, size_t count) {
        // Returning false stops the reading: 16384 bytes pass, one more makes `readBody` fail and
        // the request end with 400.
        return body.append(bytes, count).size() <= kLargestBody;
    };
    // Multipart is ruled out before anything is read, since `append` collects a single plain body.
    if (request.is_multipart_form_data() || !readBody(append)) return refuse(response, 400, "Invalid body");
    const auto path = nodeOf(request, response);
    if (!path) return;
    auto leaves = engine::DataTree::parse(*path, body);
    if (!leaves) return refuse(response, 400, "Invalid data");
    try {
        // The header's presence decides, even if its value is empty.
        if (request.has_header(kIfMatch)) {
            writeNodeIf(scores, *path, std::move(*leaves), request.get_header_value(kIfMatch), response);
        } else {
            response.set_content(scores.write(*path, std::move(*leaves)), kJsonType);
        }
    } catch (const engine::DatabaseError& error) {
        engine::log::error(error.what());
        refuse(response, 507, "The score service cannot write to its disk");
    }
}

/// The file that `path` names, unless it lies outside `folder`, by ".." or by a link.
std::optional<std::string> readServedFile(const std::string& folder, const std::string& path) {
    // System calls end a name at a zero byte, so the file looked up would not be the one that the
    // path spells.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    // Skipped after a failure, because a second call that succeeds would clear the first one's
    // error. A file that does not exist fails here as well.
    const fs::path file = error ? fs::path() : fs::canonical(folder + "/" + path, error);
    // Joining "" adds a closing slash: "/data/served" becomes "/data/served/", which
    // "/data/served2/a.txt" does not start with.
    if (error || !file.native().starts_with((root / "").native()) || !fs::is_regular_file(file, error))
        return std::nullopt;
    return engine::readFile(file);
}

void serveFile(const std::string& folder, const Request& request, Response& response) {
    const auto bytes = readServedFile(folder, request.path);
    if (!bytes) return refuse(response, 404, "Not found");
    const char* type = "application/octet-stream";
    if (request.path.ends_with(".txt")) type = "text/plain; charset=utf-8";
    if (request.path.ends_with(".png")) type = "image/png";
    response.set_content(*bytes, type);
}

}  // namespace

void addRoutes(httplib::Server& http, ScoreStore& scores, const std::string& servedFolder) {
    http.set_payload_max_length(kLargestBody);
    // Routes are tried in the order of their registration, so this one must come before the
    // catch-all below. `std::ref` is needed because `std::bind_front` would otherwise copy the
    // store.
    http.Get(kNodePattern, std::bind_front(readNode, std::ref(scores)));
    // The explicit type picks the overload that lets `writeNode` read the body itself.
    http.Put(kNodePattern,
             httplib::Server::HandlerWithContentReader(std::bind_front(writeNode, std::ref(scores))));
    http.Get(".*", std::bind_front(serveFile, servedFolder));
}

}  // namespace server
