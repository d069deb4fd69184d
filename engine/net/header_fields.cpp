/*
 * Collects the lines of an answer's head into a map, passing over lines that are not fields.
 */
#include "engine/net/header_fields.h"

#include "engine/core/text.h"

namespace engine {

void takeHeaderLine(std::string_view line, HeaderFields& fields) {
    if (line.starts_with("HTTP/")) return fields.clear();
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    const std::string_view name = line.substr(0, colon);
    if (name.find_first_of(" \t\r\n") != std::string_view::npos) return;
    std::string& field = fields[lowered(name)];
    // "A: 1" and then "a: 2" give "1, 2" under "a".
    if (!field.empty()) field += ", ";
    field += trimmed(line.substr(colon + 1));
}

}  // namespace engine
