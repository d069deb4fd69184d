/*
 * Plays helicopter levels 21 to 24 through a scripted player at 30 frames a second and checks how
 * they are lost, kept won and cleaned up. A test starts a level, lets game time pass or hands the
 * flying to a pilot helper, then reads the outcome from the mission controller, the message text,
 * the level score or the trucks in the scene. The tests share no state, because gtest builds a
 * fresh fixture, and so a fresh signed-up player, for each one.
 */
#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/store/store.h"
#include "game/combat/truck.h"
#include "game/missions/mission_controller.h"
#include "game/shared/names.h"
#include "tests/player/helicopter_pilot.h"
#include "tests/player/level_pilots.h"

namespace game {
namespace {

class HelicopterLevels : public testing::Test {
protected:
    HelicopterLevels() { player.signUp("Ada"); }
    void TearDown() override { EXPECT_EQ(player.handlerErrors(), 0); }

    std::vector<Truck*> trucks() { return player.driver().engine().scene().all<Truck>(); }
    // An empty stored text counts as not announced, because an empty string would be found in
    // every message.
    bool announces(const char* key) {
        const std::string words = player.driver().engine().store().getString(key);
        return !words.empty() && contains(player.text(names::kMissionMessage), words);
    }

    Player player{{.fps = 30}};
};

TEST_F(HelicopterLevels, NoneIsWonLeftAlone) {
    for (int level : {21, 23, 24}) {
        player.startLevel(level).wait(300);
        EXPECT_FALSE(player.missions().oyunbitti) << level;
        EXPECT_EQ(player.levelScore(level), 0) << level;
    }
}

TEST_F(HelicopterLevels, TheEscortFailsWhenTheEnemyReachesTheConvoy) {
    player.startLevel(22).wait(90);
    EXPECT_TRUE(announces("ahescorttruk"));
    player.waitUntil("the lead truck's end", 60, [&] { return !player.find("Truck-1"); }).wait(120);
    EXPECT_TRUE(announces("ahmisfailtruck"));
    EXPECT_EQ(player.levelScore(22), 0);
}

TEST_F(HelicopterLevels, ACompletedEscortCannotFail) {
    winLevel(player, 22);
    // Losing the lead truck is what fails a running escort, so destroying it after the win is the
    // hardest case for the closing message.
    player.driver().engine().scene().destroy(player.find("Truck-1"));
    player.wait(2);
    EXPECT_TRUE(announces("miscomp"));
}

TEST_F(HelicopterLevels, NoTruckOutlivesItsLevel) {
    player.startLevel(22).wait(6).startLevel(22).wait(6);
    // Six and not twelve: the second start has to remove the trucks of the first.
    EXPECT_EQ(trucks().size(), 6);
    player.startLevel(24).wait(1);
    EXPECT_THAT(trucks(), testing::IsEmpty());
    player.startLevel(23).wait(1).startLevel(1).wait(1);
    EXPECT_THAT(trucks(), testing::IsEmpty());
    player.startLevel(23).wait(1).startFreeFlight("Freeruntree");
    EXPECT_THAT(trucks(), testing::IsEmpty());
}

TEST_F(HelicopterLevels, AllFiveTrucksDriveTheirLoopWithBothStops) {
    player.startLevel(22);
    HelicopterPilot pilot(player);
    // Left alone, the enemy costs the convoy its lead truck, so it must be gone before the loop
    // can be watched to its end.
    pilot.takeOff(45).shoot("Truck-enemy");

    // Maps a truck's number to the navigation points where it waited, in order. A stop lasts many
    // frames, so a point is added only when it differs from the last one noted.
    std::map<int, std::vector<int>> stops;
    player.waitUntil("all to load again", 600, [&] {
        for (const Truck* truck : trucks()) {
            auto& own = stops[truck->mynumber];
            if (truck->waittime > 0 && (own.empty() || own.back() != truck->trucknavpoint))
                own.push_back(truck->trucknavpoint);
        }
        // A truck that has not stopped yet has an empty entry, which does not count towards the
        // five.
        return std::ranges::count_if(stops, [](const auto& entry) { return entry.second.size() == 2; }) == 5;
    });
    // Truck 3, for example, must wait at point 13 first and then at point 3.
    for (int number = 1; number <= 5; ++number)
        EXPECT_THAT(stops[number], testing::ElementsAre(number + 10, number));
}

}  // namespace
}  // namespace game
