#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One event of a "text/event-stream".
struct ServerEvent {
    std::string name;
    /// Its data lines, joined by line feeds.
    std::string data;

    bool operator==(const ServerEvent&) const = default;
};

/// Cuts a stream into events, wherever the reads happen to split it and whichever line end it uses.
class EventStreamParser {
public:
    /// Adds the events that `bytes` completes to `events`.
    void feed(std::string_view bytes, std::vector<ServerEvent>& events);
    /// The bytes held for an event that is not complete yet.
    std::size_t held() const { return line_.size() + event_.name.size() + event_.data.size(); }

private:
    void takeLine(std::vector<ServerEvent>& events);

    std::string line_;
    ServerEvent event_;
    bool afterReturn_ = false;
};

}  // namespace engine
