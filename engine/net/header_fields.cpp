#include "engine/net/header_fields.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

void takeHeaderLine(std::string_view line, HeaderFields& fields) {
    if (line.starts_with("HTTP/")) return fields.clear();
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    std::string name(line.substr(0, colon));
    if (name.find_first_of(kBlanks) != std::string::npos) return;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view value = trimmed(line.substr(colon + 1));
    std::string& field = fields[name];
    if (!field.empty()) field += ", ";
    field += value;
}

}  // namespace engine
