// The campaign from end to end, in the shipped scenes.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/store/store.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "tests/player/level_pilots.h"
#include "tests/player/player.h"
#include "tests/player/random_play.h"

namespace {

using namespace game;

// Sets the upper end both of the parameterised levels and of the pairs in
// AnyLevelStartsAfterAnyOther.
constexpr int kLevels = 24;

// The parameter is the level number.
class Level : public testing::TestWithParam<int> {};

TEST_P(Level, IsWonFromAFirstStart) {
    constexpr int kRates[] = {60, 30, 160};
    const int level = GetParam();
    // Spreads three frame rates over the levels without tripling the runs: level 1 plays at 30,
    // level 2 at 160 and level 3 at 60.
    Player player({.fps = kRates[level % 3]});
    player.signUp("Ada");
    winLevel(player, level);

    const Store& store = player.driver().engine().store();
    EXPECT_EQ(store.getInt("Level"), level + 1);
    // The cast drops the fraction before the subtraction, so a levelpoint of 12.7 gives 1988 and
    // not 1987.
    EXPECT_EQ(player.levelScore(level), 2000 - static_cast<int>(player.missions().levelpoint));
    // The total equals this one score because the player has won nothing else.
    EXPECT_EQ(store.getInt("scoremtmp"), player.levelScore(level));
    EXPECT_EQ(player.text("Msgtxt"),
              store.getString("Level") + std::to_string(level) + store.getString("miscomp"));
}

TEST_P(Level, IsNotWonWithNobodyAtTheControls) {
    Player player({.fps = 30});
    player.signUp("Ada").startLevel(GetParam());
    // Fifteen minutes of game time at most; the loop ends sooner if the controller leaves the
    // level, as it does after a crash.
    const double end = player.time() + 15 * 60;
    while (player.time() < end && player.missions().Gamelevel == GetParam()) player.tick();
    EXPECT_FALSE(player.missions().oyunbitti);
    EXPECT_EQ(player.levelScore(GetParam()), 0);
    EXPECT_EQ(player.handlerErrors(), 0);
}

// Range leaves out its end, hence the added 1 to include level 24.
INSTANTIATE_TEST_SUITE_P(Campaign, Level, testing::Range(1, kLevels + 1), testing::PrintToStringParamName());

class Campaign : public testing::Test {
protected:
    Campaign() { player.signUp("Ada"); }
    ~Campaign() override { EXPECT_EQ(player.handlerErrors(), 0); }

    int objects() { return player.driver().engine().scene().objectCount(); }

    Player player;
};

TEST(Recording, WinsAgainThroughTheDriver) {
    Player player({.record = true});
    winLevel(player.signUp("Ada"), 3);
    Player replay;
    std::istringstream lines(player.driver().recording());
    // Feeds the recorded lines one by one to a new player's driver, which has seen nothing of the
    // first run.
    for (std::string line; std::getline(lines, line);) answer(replay.driver(), line);
    EXPECT_EQ(replay.levelScore(3), player.levelScore(3));
    // Compared without a tolerance: the replay has to repeat the flight exactly, not just win it.
    EXPECT_EQ(replay["WORLD_DUZELT"].position(), player["WORLD_DUZELT"].position());
}

TEST_F(Campaign, AnyLevelStartsAfterAnyOther) {
    for (int first = 1; first <= kLevels; ++first) {
        // Starting at first covers 300 pairs, a level after itself included. Going back is covered
        // as well, because the next pair begins with first again: after 1 and 2 comes 1, then 3.
        for (int second = first; second <= kLevels; ++second) {
            for (const int level : {first, second}) {
                player.startLevel(level).tick();
                const char* const aircraft = level <= 10 ? "F16-01" : level <= 20 ? "Su27-01" : "Ah64D-01";
                // Only these two levels have trucks, so a truck seen in another one was left
                // behind by an earlier start.
                const bool convoy = level == 22 || level == 23;
                ASSERT_EQ(player.pilot().parent, aircraft) << first << " and " << second;
                ASSERT_EQ(player.missions().Gamelevel, level) << first << " and " << second;
                ASSERT_EQ(bool(player.find("Truck-1")), convoy) << first << " and " << second;
                ASSERT_EQ(bool(player.find("Truck-enemy")), convoy) << first << " and " << second;
            }
        }
    }
}

TEST_F(Campaign, FiftyStartsLeaveObjectsAndMemoryWhereTheyWere) {
    const auto round = [&] {
        for (const int level : {22, 6, 13, 21, 1}) player.startLevel(level).wait(1);
    };
    // The first round is not measured, so whatever is created once and then kept is already there
    // when the counts are taken.
    round();
    const int objectsAtFirst = objects();
    const double bytesAtFirst = heapBytesInUse();
    // Ten rounds of five levels make the fifty starts.
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(objects(), objectsAtFirst);
    // The margin is for all fifty starts together, about 1000 bytes a start.
    EXPECT_NEAR(heapBytesInUse(), bytesAtFirst, 50'000);
}

TEST_F(Campaign, AnEarlierKillDoesNotWinALevelAgain) {
    winLevel(player, 3);
    // The target was destroyed in the won run; if that kill were still on record, the new start
    // would be complete without a shot.
    player.startLevel(3).wait(8);
    EXPECT_FALSE(player.missions().oyunbitti);
}

TEST_F(Campaign, TheEscortCannotFailOnceItIsComplete) {
    winLevel(player, 22);
    const std::string closingText = player.text("Msgtxt");
    player.driver().engine().scene().destroy(player.find("Truck-1"));
    player.wait(1);
    EXPECT_EQ(player.text("Msgtxt"), closingText);
}

// Begins each test just after a crash, with the ad panel open and its countdown running. The base
// constructor has signed the player up by then, and its destructor still checks for handler
// errors.
class AfterACrash : public Campaign {
protected:
    AfterACrash() {
        player.startLevel(2).wait(3);
        player.stick({0, -0.25f});
        player.waitUntil("the crash", 60, [&] { return player.missions().Gamelevel == levels::kAborted; });
        // Centres the stick, so that the dive is not still being steered when a test starts
        // something new.
        player.stick({});
        player.waitUntil("the ad panel", 3, [&] { return shown(player["rekpan"]); });
    }
};

TEST_F(AfterACrash, TheCountdownLeadsToFreeFlight) {
    player.waitUntil("free flight", 6, [&] { return player.missions().Gamelevel == levels::kFreeFlight; });
    EXPECT_FALSE(shown(player["rekpan"]));
    EXPECT_FALSE(player.pilot().vehicle());
}

TEST_F(AfterACrash, StartingALevelEndsTheCountdown) {
    player.startLevel(1);
    EXPECT_FALSE(shown(player["rekpan"]));
    // Seven seconds is longer than the six in which the countdown must reach free flight, so one
    // that was still running would have changed the level by now.
    EXPECT_EQ(player.wait(7).missions().Gamelevel, 1);
}

TEST_F(AfterACrash, StartingFreeFlightEndsTheCountdown) {
    player.startFreeFlight("freerunone");
    EXPECT_FALSE(shown(player["rekpan"]));
    EXPECT_EQ(player.missions().sayac, 0);
}

}  // namespace
