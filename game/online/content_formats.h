#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text files of the content server. They are not trusted: whatever in them would choose a file or a key
// of the game's own is skipped and logged.
namespace game {

/// "7< [nations.txt >ah64d,tag< >su27,tag< >f16,tag< A message for the player."
struct UpdateText {
    struct Entry {
        /// Empty if the entry names none of the game's packages.
        std::string package;
        /// Changes whenever the package does.
        std::string tag;
    };

    int number = 0;
    /// Whether a new number also means a new nation list and new flags.
    bool renewsNations = false;
    std::array<Entry, 3> entries;
};

/// Nothing unless it has a number and three entries.
std::optional<UpdateText> parseUpdateText(std::string_view text);

/// {"name": "Andorra", "code": "AD"}
struct Nation {
    std::string name;
    std::string code;
    /// Where the closing brace of its object stands in the list.
    std::size_t end = 0;
};

/// The last nation of every list; its flag is the sign that all flags are there.
inline constexpr char kLastNation[] = "ZW";

/// Two letters.
bool isNationCode(std::string_view code);
/// Empty unless the list runs to the last nation.
std::vector<Nation> parseNationList(std::string_view text);

struct LanguageEntry {
    std::string key;
    std::string text;

    bool operator==(const LanguageEntry&) const = default;
};

/// The section of that nation, or else the first one, of a file such as
/// "[GB] #Wait{Wait} #finish [DE][AT] #Wait{Warten} #finish". Empty if no "finish" follows.
std::vector<LanguageEntry> parseLanguageFile(std::string_view text, std::string_view nation);

}  // namespace game
