/*
 * Parses numbers and searches, trims and lowers text, independent of the locale. parseInt() and
 * parseNumber() share parseWhole(), which succeeds only if the number takes up all of the trimmed
 * text. lowerLetter() changes A to Z alone, so the bytes of other UTF-8 characters pass through
 * whole.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts no plus sign, so one is removed here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // "12px" stops at the p and gives nothing, as do an empty text and a number too large for the
    // type.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty part is tested first, since its match would be an empty range, just like a failed
    // search.
    return part.empty() || !std::ranges::search(text, part, {}, lowerLetter, lowerLetter).empty();
}

std::string lowered(std::string_view text) {
    std::string lower(text.size(), '\0');
    std::ranges::transform(text, lower.begin(), lowerLetter);
    return lower;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const std::optional<double> number = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string toText(float number) {
    if (number == 0) return "0";  // never "-0"
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::general, 7).ptr};
}

}  // namespace engine
