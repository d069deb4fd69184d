/*
 * Gathers bytes into lines and lines into events; an empty line ends an event.
 */
#include "engine/net/event_stream.h"

#include <utility>

namespace engine {

void EventStreamParser::feed(std::string_view bytes, std::vector<ServerEvent>& events) {
    for (const char byte : bytes) {
        // A line feed right after a carriage return belongs to the same line end, even when the
        // two come in separate reads.
        const bool endsPair = std::exchange(afterReturn_, byte == '\r') && byte == '\n';
        if (endsPair) continue;
        if (byte == '\r' || byte == '\n') {
            takeLine(events);
            line_.clear();
        } else {
            line_ += byte;
        }
    }
}

void EventStreamParser::takeLine(std::vector<ServerEvent>& events) {
    if (line_.empty()) {
        ServerEvent event = std::exchange(event_, {});
        // An event without data is dropped, and its name with it.
        if (event.data.empty()) return;
        event.data.pop_back();
        events.push_back(std::move(event));
        return;
    }
    const std::size_t colon = line_.find(':');
    // Without a colon the whole line is the field name.
    const std::string_view field = std::string_view(line_).substr(0, colon);
    std::string_view value = colon == std::string::npos ? "" : std::string_view(line_).substr(colon + 1);
    if (value.starts_with(' ')) value.remove_prefix(1);
    if (field == "event") event_.name = value;
    if (field == "data") event_.data.append(value).push_back('\n');
}

}  // namespace engine
