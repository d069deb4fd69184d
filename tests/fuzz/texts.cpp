// The update text, the nation list, the language file, and the records and rows of the score database.

#include "game/online/content_formats.h"
#include "game/online/score_records.h"
#include "tests/fuzz/fuzz.h"

using namespace game;

void fuzz(std::string_view input) {
    if (const auto update = parseUpdateText(input)) {
        for (const auto& [package, tag] : update->entries) {
            // Whatever the text says, only these names may come through.
            require(package.empty() || package == "f16" || package == "su27" || package == "ah64d");
        }
    }
    for (const Nation& nation : parseNationList(input))
        require(isNationCode(nation.code) && nation.end < input.size());
    for (const LanguageEntry& entry : parseLanguageFile(input, "DE"))
        require(entry.key != "pin" && entry.key != "f16");

    // What was accepted must still be accepted after being written out again; the two texts need
    // not be equal.
    if (const auto record = PlayerRecord::parse(input))
        require(PlayerRecord::parse(record->text()).has_value());
    if (const auto row = ScoreRow::parse(input))
        require(isNationCode(row->nation) && ScoreRow::parse(row->text()).has_value());
    // Stricter than a round trip: the key must equal the input, so no number can be accepted in
    // two spellings.
    if (const auto number = rowNumber(input)) require(rowKey(*number) == input);
}
