/*
 * Checks the score table that players share: which row an upload takes, when it is refused and how
 * the panel shows the result. The table holds rows under the keys S1 to S12, each reading
 * score*nickname*nation, and an upload also puts the total into the player's own record.
 * openScoresAs() stores a level score, signs the player up and opens the panel; upload() then
 * presses the button. Tests compare the server's rows, through row(), with the lines on screen,
 * through panelRow(). The panel sorts by score, so a line's place says nothing about its key.
 */
#include <fmt/format.h>

#include <thread>

#include "game/online/profile.h"
#include "server/service.h"
#include "tests/game/online/online_game.h"
#include "tests/player/level_pilots.h"

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string kTable = "trevanko01/Scores/Score/";

void openScoresAs(Device& device, const std::string& nickname, int total) {
    // The total is the sum of the level scores, so one level can carry all of it. Level 24 is
    // used, which leaves level 1 free for tests that raise the total later.
    device.storeLevelScore(24, total);
    device.start().signUp(nickname).tap("Scores button");
}

void upload(Device& device) {
    device->tap("skorguncellebtn").wait(0.3);
}

std::string panelRow(Device& device, int place) {
    const auto cell = [&](const char* name) {
        return device->text(fmt::format("skorpanel/satir{}/{}", place, name));
    };
    // A line whose cells are all blank would leave three spaces; trimmed, it compares equal to "".
    return std::string(
        trimmed(fmt::format("{} {} {} {}", cell("sira"), cell("nat"), cell("ad"), cell("puan"))));
}

class Scores : public OnlineGame {
protected:
    // Pilot 3, for example, is "10003*P3*TR", with the quotes because the server stores JSON. A
    // higher number means a higher score, and all of them beat the 1500 that Ada usually brings.
    static std::string rowOfPilot(int number) { return fmt::format("\"{}*P{}*TR\"", 10000 + number, number); }

    void addPilots(std::initializer_list<int> numbers) {
        for (const int number : numbers) server.write(kTable + rowKey(number), rowOfPilot(number));
    }
    std::string row(int number) { return server.read(kTable + rowKey(number)); }
    /// The rows that are not as addPilots() would write them.
    std::vector<int> otherRows() {
        std::vector<int> numbers;
        for (int number = 1; number <= kScoreRows; ++number)
            if (row(number) != rowOfPilot(number)) numbers.push_back(number);
        return numbers;
    }
};

}  // namespace

TEST(TwoGames, SeeEachOthersUploads) {
    const TempFolder folder;
    const server::Service service({bakedDataFolder() + "/served", folder.path()});
    Device ada(service.url()), bob(service.url());
    openScoresAs(ada, "Ada", 1500);
    openScoresAs(bob, "Bob", 1900);
    // Ada's panel is opened while the table is still empty, so the rows that appear in it later
    // come without reopening it.
    EXPECT_EQ(panelRow(ada, 1), "");

    upload(ada);
    EXPECT_EQ(ada->text("Skorgonderdurumtxt"), "Score Recorded");
    EXPECT_EQ(ada.storedInt("scorem"), 1500);
    upload(bob);
    for (Device* device : {&ada, &bob}) {
        // The other's row comes in real time, which the simulated clock outruns.
        (*device)->meanwhile = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
        (*device)->waitUntil("both rows", 300, [&] { return !panelRow(*device, 2).empty(); });
        EXPECT_EQ(panelRow(*device, 1), "1 AD Bob 1900");
        EXPECT_EQ(panelRow(*device, 2), "2 AD Ada 1500");
    }
}

TEST_F(Scores, TwoGamesThatUploadInTheSameFrameBothKeepTheirRows) {
    Device other(server.url());
    Device* games[] = {&device, &other};
    const std::string nicknames[] = {"Ada", "Bob"};
    // Level 1 scores 10 × round + the player's number, so that each round brings a new total to upload.
    const auto total = [](int round, int player) { return 1000 + 10 * round + player; };
    for (const int player : {0, 1}) {
        // Level 24 supplies the fixed 1000 and level 1 the rest. Bob's total in round 3, for
        // example, is 1000 + 30 + 1 = 1031, so levp1 has to hold 31.
        games[player]->storeLevelScore(1, total(1, player) - 1000);
        openScoresAs(*games[player], nicknames[player], 1000);
    }

    for (int round = 1; round <= 20; ++round) {
        // With the table empty, both games find the same lowest key free and compete for it.
        server.write("trevanko01/Scores", "null");
        // Pressing, ticking and releasing are separate loops, so that both buttons are let go
        // before either game runs its next frame. inStep() then keeps the requests of both in the
        // same frames.
        for (Device* game : games) (*game)->hold("skorguncellebtn");
        for (Device* game : games) (*game)->tick();
        for (Device* game : games) (*game)->release("skorguncellebtn");
        inStep({&device, &other}, 30);

        const std::string table = server.read(kTable);
        for (const int player : {0, 1}) {
            Device& game = *games[player];
            EXPECT_EQ(game->text("Skorgonderdurumtxt"), "Score Recorded")
                << nicknames[player] << " " << round;
            EXPECT_THAT(table,
                        HasSubstr(fmt::format("\"{}*{}*AD\"", total(round, player), nicknames[player])))
                << round;
            // Closing the sent panel counts the level scores again.
            game.engine().store().setInt("levp1", total(round + 1, player) - 1000);
            game->tap("Close sent button").closeAd().wait(0.2);
        }
    }
}

TEST_F(Scores, ALevelThatIsWonCanBeUploaded) {
    Player& player = device.start().signUp("Ada");
    EXPECT_FALSE(player.tap("Scores button").canTouch("skorguncellebtn"));
    winLevel(player.tap("Close scores button"), 1);
    player.openMainMenu().tap("Scores button").wait(2);
    upload(device);
    EXPECT_EQ(row(1), fmt::format("\"{}*Ada*AD\"", player.levelScore(1)));
    player.tap("Close sent button").closeAd().tap("Close scores button").startLevel(2);
}

TEST_F(Scores, ANewPlayerTakesTheLowestFreeKeyAndKeepsIt) {
    // S3 is the only free key. At 1500 points Ada's row comes last on the panel, although its key
    // is the third.
    addPilots({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    openScoresAs(device, "Ada", 1500);
    upload(device);
    EXPECT_EQ(row(3), "\"1500*Ada*AD\"");
    EXPECT_EQ(panelRow(device, 12), "12 AD Ada 1500");

    // His row is now the sixth of the twelve that arrive.
    device.storeLevelScore(1, 9000);
    device.start().logIn().tap("Scores button");
    upload(device);
    // 1500 from level 24 and 9000 from level 1 make 10500. The game finds its earlier row by the
    // nickname and overwrites it, where taking a free key would have left Ada in the table twice.
    EXPECT_EQ(row(3), "\"10500*Ada*AD\"");
    EXPECT_THAT(otherRows(), ElementsAre(3));
    EXPECT_EQ(server.read("trevanko01/user/Ada"), "\"AD_1234*10500\"");
    EXPECT_EQ(panelRow(device, 1), "1 AD Ada 10500");
}

TEST_F(Scores, AFullTableShowsTheNewcomerBelowIt) {
    addPilots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    openScoresAs(device, "Ada", 1500);
    upload(device);
    EXPECT_THAT(otherRows(), testing::IsEmpty());
    // No thirteenth key is created. The total appears only on the player's own panel and in his
    // record.
    EXPECT_EQ(row(13), "null");
    EXPECT_EQ(panelRow(device, 13), "8 AD Ada 1500");
    EXPECT_EQ(server.read("trevanko01/user/Ada"), "\"AD_1234*1500\"");
    EXPECT_FALSE(device->canTouch("Close sent button"));
}

TEST_F(Scores, ShowsSoundRowsInOrderAndOverwritesNoOther) {
    // S1 is no row at all, S3 has a negative score, S4 is an object, S5 has no valid nation and
    // S13 lies beyond the last key. The two sound rows tie at 70, and S10 comes before S2, which
    // is the order of the keys as text.
    server.write(kTable, R"({"S1":"junk","S2":"70*Late*FR","S10":"70*Early*DE","S3":"-5*Slow*TR","S4":{"a":1},
                             "S5":"90*Up*..","S13":"99*Beyond*TR"})");
    openScoresAs(device, "Ada", 10);
    EXPECT_EQ(panelRow(device, 1), "1 DE Early 70");
    EXPECT_EQ(panelRow(device, 2), "2 FR Late 70");
    EXPECT_EQ(panelRow(device, 3), "");
    upload(device);
    // Rows that cannot be shown still occupy their keys, so the lowest free one is S6.
    EXPECT_EQ(row(6), "\"10*Ada*AD\"");

    server.write(kTable, "null");
    device->tap("Close sent button").closeAd();
    EXPECT_EQ(panelRow(device, 1), "");
}

TEST_F(Scores, ATotalBelowHisRowIsNotWritten) {
    server.write(kTable + "S1", "\"1600*Ada*AD\"");
    openScoresAs(device, "Ada", 1500);
    upload(device);
    EXPECT_EQ(device->text("Skorgonderdurumtxt"), "Old record Up to New record. Score not upload");
    EXPECT_EQ(row(1), "\"1600*Ada*AD\"");
    // The player's record keeps its 0 as well: a refused total is written neither to the table nor
    // there.
    EXPECT_EQ(server.read("trevanko01/user/Ada"), "\"AD_1234*0\"");
}

TEST_F(Scores, AFailedUploadSaysSoAndCanBeTriedAgain) {
    openScoresAs(device, "Ada", 1500);
    const int objects = device.engine().scene().objectCount();
    // The cases follow an upload through its requests: reading the table, reading the key to be
    // taken, writing the row, then reading and writing the player's record. A failure at the last
    // step comes after the row was written, and must still not count as recorded.
    const std::pair<const char*, Fault> cases[] = {
        {"GET /trevanko01/Scores", Fault::ServerError}, {"GET /trevanko01/Scores/Score/S1", Fault::Garbage},
        {"PUT /trevanko01/Scores", Fault::ServerError}, {"PUT /trevanko01/Scores", Fault::CutOff},
        {"GET /trevanko01/user", Fault::CutOff},        {"PUT /trevanko01/user", Fault::ServerError}};
    for (const auto& [failing, fault] : cases) {
        server.fail(failing, fault);
        upload(device);
        EXPECT_THAT(device->text("networkmessage"), HasSubstr("Internet error")) << failing;
        EXPECT_EQ(device->text("Skorgonderdurumtxt"), "");
        EXPECT_EQ(device.storedInt("scorem"), 0);
        EXPECT_EQ(device.stored("skor"), "0");
        server.recover();
    }
    // A refusal that gives no tag to try again with is a failure too.
    server.answer("PUT /trevanko01/user", R"("AD_1234*0")", 412);
    upload(device);
    EXPECT_THAT(device->text("networkmessage"), HasSubstr("Internet error"));
    EXPECT_EQ(device->text("Skorgonderdurumtxt"), "");
    server.recover();

    upload(device);
    EXPECT_EQ(device->text("Skorgonderdurumtxt"), "Score Recorded");
    // After all the failed tries there is one row and one record: a retry finds the row that an
    // earlier try left behind and does not take a second key.
    EXPECT_EQ(server.read("trevanko01"),
              R"({"Scores":{"Score":{"S1":"1500*Ada*AD"}},"user":{"Ada":"AD_1234*1500"}})");
    // Each request brought a fresh ad holder in place of the last.
    EXPECT_EQ(device.engine().scene().objectCount(), objects);
}

TEST_F(Scores, WithoutANicknameNoRecordIsReadOrWritten) {
    // The failing record makes the registration fail, so the game goes on without a nickname.
    server.fail("/user/Ada", Fault::ServerError);
    device.start().passLoader().submitRegistration("Ada", "1234");
    // Gives the game a total worth uploading, so that only the missing nickname can hold it back.
    device.engine().store().setInt("levp1", 1900);
    server.takeRequests();

    device->tap("Scores button");
    upload(device);
    // Called directly, since this is the other way by which the player's record might be read.
    device->find("userinfo")->get<Userbilgiler>().getmyskor();
    device->tick();
    // Reading the shared table is allowed, any number of times or not at all; any other request
    // would fail the check.
    EXPECT_THAT(server.takeRequests(), testing::Each(std::string("GET /trevanko01/Scores.json")));
    EXPECT_THAT(device->text("Skorgonderdurumtxt"), HasSubstr("not upload"));
}
