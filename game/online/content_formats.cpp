/*
 * Reads the content server's text files by hopping from marker to marker with a Cursor, so only
 * the punctuation it looks for matters and the text between is ignored. Names, codes and keys are
 * checked before they enter a result, and a rejected item is logged while its neighbours are still
 * read. The results own their strings, so the downloaded text need not outlive them.
 */
#include "game/online/content_formats.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/online/cursor.h"
#include "game/online/stored_names.h"
#include "game/shared/names.h"

namespace game {
namespace {

// Both limits count the items looked at, including skipped ones, so the loops end after a bounded
// number of rounds on any input.
constexpr std::size_t kMostNations = 10000;
constexpr int kMostLanguageEntries = 1000;

void logSkipped(std::string_view what, std::string_view text) {
    // Not fmt's own escaping, which aborts on text that is not UTF-8.
    std::string shown(text.substr(0, 40));
    // A line break in the text thus cannot split the log line. Bytes above 127 are caught whether
    // char is signed or not, by the first test or by the second.
    std::ranges::replace_if(
        shown, [](char c) { return c < ' ' || c > '~'; }, '?');
    engine::log::warning(fmt::format("Skipped the {} \"{}\"", what, shown));
}

bool isPackage(std::string_view name) {
    return std::ranges::count(files::kPackages, name) > 0;
}

// Language entries are written to the settings store under their own keys, so one of these keys
// would overwrite the player's data. Level scores are matched by prefix, which bars every key that
// begins with it.
bool isOwnKey(std::string_view key) {
    constexpr std::string_view kOwn[] = {keys::kNickname,        keys::kNation,      keys::kPin,
                                         keys::kOnlineTotalText, keys::kOnlineTotal, keys::kLocalTotal,
                                         keys::kUpdateNumber};
    return std::ranges::count(kOwn, key) > 0 || isPackage(key) || key.starts_with(keys::kLevelScore);
}

// Goes by position, not by field name: the first value is the name and the second the code. From
// "name": "Andorra", "code": "AD" it takes Andorra up to the quote and comma, skips to the next
// value and reads the two characters AD.
std::optional<Nation> parseNation(std::string_view object) {
    constexpr std::string_view kValueStart = ": \"";
    Cursor cursor(object);
    if (!cursor.upTo(kValueStart)) return std::nullopt;
    const auto name = cursor.upTo("\",");
    if (!name || !cursor.upTo(kValueStart)) return std::nullopt;
    const std::string_view code = cursor.rest().substr(0, 2);
    if (!isNationCode(code)) return std::nullopt;
    return Nation{std::string(*name), std::string(code)};
}

}  // namespace

// For "7< [nations.txt >ah64d,tag<" the number is what precedes the first "<", then each entry
// runs from ">" over the comma to the next "<". Text outside the entries is skipped, but the
// nation list marker is searched for in the whole text.
std::optional<UpdateText> parseUpdateText(std::string_view text) {
    Cursor cursor(text);
    const auto number = engine::parseInt(cursor.upTo("<").value_or(""));
    if (!number) return std::nullopt;

    UpdateText update{.number = *number, .renewsNations = engine::contains(text, "[nations.txt")};
    for (UpdateText::Entry& entry : update.entries) {
        if (!cursor.upTo(">")) return std::nullopt;
        const auto name = cursor.upTo(",");
        const auto tag = cursor.upTo("<");
        if (!name || !tag) return std::nullopt;
        // An unknown package leaves its slot empty and the parse goes on, so the other entries
        // keep their positions.
        if (isPackage(*name)) {
            entry = {std::string(*name), std::string(*tag)};
        } else {
            logSkipped("package", *name);
        }
    }
    return update;
}

bool isNationCode(std::string_view code) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return code.size() == 2 && std::ranges::all_of(code, isLetter);
}

std::vector<Nation> parseNationList(std::string_view text) {
    std::vector<Nation> nations;
    Cursor cursor(text);
    for (std::size_t count = 0; count < kMostNations && cursor.upTo("{"); ++count) {
        const auto object = cursor.upTo("}");
        if (!object) break;
        if (auto nation = parseNation(*object)) {
            // The cursor stands just behind the brace, hence the minus one. For a text of 33
            // characters that ends with the brace, nothing remains and the result is 32.
            nation->end = text.size() - cursor.rest().size() - 1;
            nations.push_back(std::move(*nation));
            // This is the only way to return a list, so one that was cut off during the download
            // comes out empty and not partly filled.
            if (nations.back().code == kLastNation) return nations;
        } else {
            logSkipped("nation", *object);
        }
    }
    return {};
}

std::vector<LanguageEntry> parseLanguageFile(std::string_view text, std::string_view nation) {
    Cursor file(text);
    // If the nation is missing the cursor stays put, and the first section is read. For DE in
    // "[DE][AT] #Wait{Warten}" it stops before "[AT]", which the search for "#" then passes over,
    // so nations can share a section.
    file.upTo(fmt::format("[{}]", nation));
    Cursor section(file.upTo("#finish").value_or(""));

    std::vector<LanguageEntry> entries;
    for (int count = 0; count < kMostLanguageEntries && section.upTo("#"); ++count) {
        // The entry ends at the next "#", so a missing brace spoils that entry alone and cannot
        // swallow the following one. A text therefore cannot contain "#" itself.
        Cursor entry(section.rest().substr(0, section.rest().find('#')));
        const auto key = entry.upTo("{");
        const auto value = entry.upTo("}");
        if (key && value && !key->empty() && !isOwnKey(*key)) {
            entries.push_back({std::string(*key), std::string(*value)});
        } else {
            logSkipped("language key", key.value_or(""));
        }
    }
    return entries;
}

}  // namespace game
