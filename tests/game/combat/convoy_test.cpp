#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/store/store.h"
#include "game/combat/truck.h"
#include "game/missions/mission_controller.h"
#include "game/shared/names.h"
#include "tests/player/helicopter_pilot.h"

namespace game {
namespace {

class Convoy : public testing::Test {
protected:
    Convoy() { player.signUp("Ada"); }
    void TearDown() override { EXPECT_EQ(player.handlerErrors(), 0); }

    std::vector<Truck*> trucks() { return player.driver().engine().scene().all<Truck>(); }
    bool announces(const char* key) {
        const std::string words = player.driver().engine().store().getString(key);
        return !words.empty() && contains(player.text(names::kMissionMessage), words);
    }

    Player player{{.fps = 30}};
};

TEST_F(Convoy, TheEscortFailsWhenTheEnemyReachesTheConvoy) {
    player.startLevel(22).wait(90);
    EXPECT_TRUE(announces("ahescorttruk"));
    player.waitUntil("the lead truck's end", 60, [&] { return !player.find("Truck-1"); }).wait(120);
    EXPECT_TRUE(announces("ahmisfailtruck"));
    EXPECT_EQ(player.levelScore(22), 0);
}

TEST_F(Convoy, ANewSortieShowsNothingOfTheLastOne) {
    player.startLevel(23).wait(6).tap("Fire button");
    ASSERT_NE(player.text("Fireguntxtobj"), "GUNF \n2000");
    ASSERT_EQ(player.text("kafaspeed"), "Spd:0");
    player.startLevel(21).wait(1);
    EXPECT_EQ(player.text("Fireguntxtobj"), "GUNF \n2000");
    EXPECT_EQ(player.text("kafaspeed"), "");
}

TEST_F(Convoy, AllFiveTrucksDriveTheirLoopWithBothStops) {
    player.startLevel(22);
    HelicopterPilot pilot(player);
    pilot.takeOff(45).shoot("Truck-enemy");

    std::map<int, std::vector<int>> stops;
    player.waitUntil("all to load again", 600, [&] {
        for (const Truck* truck : trucks()) {
            auto& own = stops[truck->mynumber];
            if (truck->waittime > 0 && (own.empty() || own.back() != truck->trucknavpoint))
                own.push_back(truck->trucknavpoint);
        }
        return std::ranges::count_if(stops, [](const auto& entry) { return entry.second.size() == 2; }) == 5;
    });
    for (int number = 1; number <= 5; ++number)
        EXPECT_THAT(stops[number], testing::ElementsAre(number + 10, number));
}

}  // namespace
}  // namespace game
