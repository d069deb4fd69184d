#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Like contains(), with A to Z equal to a to z.
bool containsIgnoringCase(std::string_view text, std::string_view part);

/// `text` with A to Z as a to z, and every other byte as it is.
std::string lowered(std::string_view text);

/// `text` without white space at either end.
std::string_view trimmed(std::string_view text);

/// The whole of `text` as a decimal integer; a sign and surrounding blanks are allowed.
std::optional<int> parseInt(std::string_view text);

/// The whole of `text` as a finite decimal number.
std::optional<double> parseNumber(std::string_view text);

/// Up to seven significant digits; a whole value has no point.
std::string toText(float number);

}  // namespace engine
