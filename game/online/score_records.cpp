/*
 * Converts players' records and score rows between structs and the one-line texts kept in the
 * database. Each parse() undoes the matching text() and returns nothing if a required part is
 * missing or unsound, so callers have one case to handle.
 */
#include "game/online/score_records.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/online/content_formats.h"
#include "game/online/cursor.h"

namespace game {
namespace {

/// In bytes; far more than the form lets anyone type.
constexpr std::size_t kLongestNickname = 256;

}  // namespace

std::optional<PlayerRecord> PlayerRecord::parse(std::string_view text) {
    Cursor cursor(text);
    const auto nation = cursor.upTo("_");
    const auto pin = cursor.upTo("*");
    const auto total = engine::parseInt(cursor.rest());
    if (!nation || !pin || !total) return std::nullopt;
    return PlayerRecord{std::string(*nation), std::string(*pin), *total};
}

std::string PlayerRecord::text() const {
    return fmt::format("{}_{}*{}", nation, pin, total);
}

// Missing parts become empty texts, which the checks below refuse. Only two characters of the
// nation are read, so "5400*Ada*TRx" gives the same row as "5400*Ada*TR". Negative totals pass.
std::optional<ScoreRow> ScoreRow::parse(std::string_view text) {
    Cursor cursor(text);
    const auto total = engine::parseInt(cursor.upTo("*").value_or(""));
    const std::string_view nickname = cursor.upTo("*").value_or("");
    const std::string_view nation = cursor.rest().substr(0, 2);
    if (!total || nickname.empty() || nickname.size() > kLongestNickname || !isNationCode(nation))
        return std::nullopt;
    return ScoreRow{*total, std::string(nickname), std::string(nation)};
}

std::string ScoreRow::text() const {
    return fmt::format("{}*{}*{}", total, nickname, nation);
}

std::string rowKey(int number) {
    return "S" + std::to_string(number);
}

// Comparing with the keys as rowKey() writes them, instead of parsing digits, refuses look-alikes
// such as "S01" as well as "S13".
std::optional<int> rowNumber(std::string_view key) {
    for (int number = 1; number <= kScoreRows; ++number)
        if (key == rowKey(number)) return number;
    return std::nullopt;
}

}  // namespace game
