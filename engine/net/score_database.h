#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/net/http.h"

namespace engine {

/// A client of the hosted score database, or of our own service, which speaks the same protocol. Paths are
/// keys joined by "/". Callbacks are handler calls of the owner.
class ScoreDatabase {
public:
    struct Answer {
        bool ok = false;
        /// "success", or what went wrong.
        std::string message;
        /// A string as itself, anything else as JSON; none if nothing is stored there.
        std::optional<std::string> value;
        /// The tag of `value`, where it was asked for: what a conditional write names.
        std::string etag;
        /// A conditional write found another value in place, which `value` and `etag` then hold.
        bool stale = false;
    };
    using OnAnswer = std::function<void(const Answer&)>;

    struct Listener {
        /// The whole node as nested maps, null if it is empty: once at first, then after changes.
        std::function<void(const Value&)> changed;
        /// The stream is over. If the connection did not fail, the service ended it.
        std::function<void(bool connectionFailed)> ended;
    };

    ScoreDatabase(Component& owner, std::string url);

    void read(std::string_view path, OnAnswer onAnswer);
    void write(std::string_view path, std::string_view text, OnAnswer onAnswer);
    /// As read(), with the value's tag.
    void readTagged(std::string_view path, OnAnswer onAnswer);
    /// Writes only while the value there still has `etag`, else the answer is stale. With an empty tag, as
    /// from a service that gives none, it writes as write() does.
    void writeIf(std::string_view path, std::string_view text, std::string_view etag, OnAnswer onAnswer);
    /// Follows the node at `path`, in place of the one followed so far.
    void subscribe(std::string_view path, Listener listener);

private:
    std::string urlOf(std::string_view path) const;
    void send(HttpRequest request, OnAnswer onAnswer);

    Component& owner_;
    std::string url_;
    Http::Ticket stream_ = 0;
};

}  // namespace engine
