/*
 * Feeds small hand-written texts to the parsers of downloaded content and of score records, and
 * checks what they accept, skip and refuse. No game or server runs here. The last test instead
 * reads the served language file through served() and compares the keys of its sections.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/files.h"
#include "game/online/content_formats.h"
#include "game/online/score_records.h"

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string served(const std::string& file) {
    return engine::readFile(engine::bakedDataFolder() + "/served/Pellmora/trevanko01/nations/" + file)
        .value();
}

std::set<std::string> keysOf(const std::vector<LanguageEntry>& entries) {
    std::set<std::string> keys;
    for (const LanguageEntry& entry : entries) keys.insert(entry.key);
    return keys;
}

}  // namespace

TEST(UpdateText, NeedsANumberAndThreeEntriesAndNamesOnlyOurPackages) {
    // Only the first comma splits an entry, so f16 gets the tag "a,b". The unknown package ../pin
    // leaves an empty name but keeps its place, which is why su27 is still the third entry.
    const auto update = parseUpdateText(" 12<[nations.txt >f16,a,b< >../pin,c< >su27,< Hello > you");
    ASSERT_TRUE(update);
    EXPECT_EQ(update->number, 12);
    EXPECT_TRUE(update->renewsNations);
    EXPECT_EQ(update->entries[0].tag, "a,b");
    EXPECT_EQ(update->entries[1].package, "");
    EXPECT_EQ(update->entries[2].package, "su27");

    // In turn: nothing at all, a web page without a number, a number too large for an int, and a
    // text whose third entry lacks its closing <, as when a download is cut short.
    for (const char* faulty :
         {"", "<html>a,b<c>d,e<f>g,h<", "99999999999<>f16,a<>su27,b<>ah64d,c<", "1<>f16,a<>su27,b<>ah64d,c"})
        EXPECT_FALSE(parseUpdateText(faulty)) << faulty;
}

TEST(NationList, SkipsBadCodesIgnoresWhatFollowsAndMustBeWhole) {
    const std::string list = R"([{"n": "Korea, South", "c": "KOR"}, {"n": "Up", "c": "../x"}, {"n": "None"},
                                 {"n": "Zimbabwe", "c": "ZW"}] {"n": )";
    const std::vector<Nation> nations = parseNationList(list);
    ASSERT_EQ(nations.size(), 2);
    EXPECT_EQ(nations[0].name, "Korea, South");
    EXPECT_EQ(nations[0].code, "KO");
    // Cut where the second nation ends, the text lacks its closing bracket, and not even the two
    // complete nations are returned.
    EXPECT_THAT(parseNationList(list.substr(0, nations[1].end)), IsEmpty());
}

TEST(NationList, AnEntryThatIsNotUtf8IsSkipped) {
    const std::string list = "{" + std::string(60, '\xca') + R"(}{"n": "Zimbabwe", "c": "ZW"})";
    EXPECT_EQ(parseNationList(list).size(), 1);
}

TEST(LanguageFile, GivesTheNationsSectionOrElseTheFirst) {
    const std::string file = "[GB]#a{one}\n#finish\n[DE][AT]#a{eins} note #b{}\n[FR]#c{un}#finish[ES]#a{uno}";
    const LanguageEntry french{"c", "un"};
    EXPECT_THAT(parseLanguageFile(file, "JP"), ElementsAre(LanguageEntry{"a", "one"}));
    EXPECT_THAT(parseLanguageFile(file, "FR"), ElementsAre(french));
    // A section that lacks its end runs on into the next, or gives nothing if it is the last.
    EXPECT_THAT(parseLanguageFile(file, "AT"),
                ElementsAre(LanguageEntry{"a", "eins"}, LanguageEntry{"b", ""}, french));
    EXPECT_THAT(parseLanguageFile(file, "ES"), IsEmpty());
}

TEST(LanguageFile, CannotSetAValueOfTheGamesOwn) {
    // Language texts go into the same store as the PIN and the scores, so a key such as pin would
    // overwrite the player's own value.
    const std::string file =
        "[GB]#pin{0}#adsoy{x}#ulke{x}#skor{9}#scorem{9}#levp3{9}#f16{x}#UpdNo{1}#{x}#open{#Level{L}#finish";
    EXPECT_THAT(parseLanguageFile(file, "GB"), ElementsAre(LanguageEntry{"Level", "L"}));
}

TEST(ScoreRecords, MalformedOnesAreRefused) {
    for (const char* row : {"", "12*Ada", "x*Ada*TR", "12**TR", "12*Ada*..", "99999999999*Ada*TR"})
        EXPECT_FALSE(ScoreRow::parse(row)) << row;
    for (const char* record : {"", "TR_1234", "TR*5", "TR_1234*x"})
        EXPECT_FALSE(PlayerRecord::parse(record)) << record;
    // Keys run from S1 to S12. S01 is refused too, so a row has just one spelling.
    for (const char* key : {"S0", "S13", "S01", "s1"}) EXPECT_FALSE(rowNumber(key)) << key;
}

TEST(ServedLanguages, AllHaveTheSameKeys) {
    const std::string file = served("lang.txt");
    const std::vector<LanguageEntry> english = parseLanguageFile(file, "JP");
    EXPECT_THAT(english, testing::Contains(LanguageEntry{"quitbtn", "Quit"}));
    const std::set<std::string> keys = keysOf(english);
    for (const char* nation : {"TR", "DE", "FR", "ES"}) {
        const std::vector<LanguageEntry> translated = parseLanguageFile(file, nation);
        // A nation without a section gets the first one, whose keys would match trivially, so the
        // texts must differ from the English.
        EXPECT_NE(translated, english) << nation;
        EXPECT_EQ(keysOf(translated), keys) << nation;
    }
}
