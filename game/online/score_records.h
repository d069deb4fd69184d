#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts that the game keeps in the score database. Anyone can write there, so none is taken on trust.
namespace game {

inline constexpr int kScoreRows = 12;
/// Writes that an upload or a registration tries before it gives up, while other players keep writing first:
/// enough for every key of the table and a few more.
inline constexpr int kMostWriteTries = kScoreRows + 4;

/// "TR_1234*5400", kept under the nickname.
struct PlayerRecord {
    std::string nation;
    std::string pin;
    int total = 0;

    static std::optional<PlayerRecord> parse(std::string_view text);
    std::string text() const;
};

/// "5400*Ada*TR", kept under one of the keys "S1" to "S12".
struct ScoreRow {
    int total = 0;
    std::string nickname;
    std::string nation;

    static std::optional<ScoreRow> parse(std::string_view text);
    std::string text() const;
};

std::string rowKey(int number);
/// Nothing for any key but those of the twelve rows.
std::optional<int> rowNumber(std::string_view key);

}  // namespace game
