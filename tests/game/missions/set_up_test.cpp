// What the buttons of the levels and free flights put into the world.

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/assembler.h"
#include "game/missions/campaign_list.h"
#include "game/missions/mission_controller.h"
#include "game/online/package_store.h"
#include "game/pilot/pilot.h"
#include "tests/player/player.h"

namespace {

using namespace game;
using Names = std::vector<std::string>;

// Builds the world by pressing the real buttons, then compares what stands in it with tables of
// expected names and values.
class SetUps : public testing::Test {
protected:
    SetUps() { player.signUp("Ada"); }

    /// Without a frame after it, so that nothing has moved yet.
    void pressLevelButton(int level) {
        player.find("missiontutucu/Button " + std::to_string(level))->get<campbuttonsc>().CampButtonact();
    }

    /// The aircraft, targets and enemies that are in the world.
    Names cast() {
        Names names;
        for (const char* tag : {"Ucak", "Heli"}) {
            for (const Ref<Object>& aircraft : engine.scene().findTagged(tag))
                names.push_back(aircraft->name());
        }
        // A single member stands for its group here, such as Truck-1 for the convoy. The fixed
        // order, tagged aircraft first, matters to the free flight test, which compares whole
        // lists.
        for (const char* name : {"tank", "hedeftahtasi", "Truck-1", "hedefpoint1", "checkpoint (1)"})
            if (player.find(name)) names.push_back(name);
        return names;
    }

    int armedStations(const std::string& jet) {
        int count = 0;
        for (int station = 1; station <= 14; ++station) {
            const std::string path = jet + "/pilon/p" + std::to_string(station);
            // The || makes a station count once, whichever of the two it carries.
            count += player.find(path + "/AIM") || player.find(path + "/AGM");
        }
        return count;
    }

    Player player;
    Engine& engine = player.driver().engine();
};

TEST_F(SetUps, EachJetLevelStagesItsExerciseForEitherType) {
    // Stands for "more than one station armed", so the table need not give exact numbers; a real
    // count is never negative.
    constexpr int kAll = -1;
    const struct {
        const char* anchor;
        float offset;
        bool inAir;
        int navsıra, havsıra, armed;
        /// "enemy" stands for the jet of the other type.
        std::string other;
        float sunlight;
    } exercises[] = {{"pistbasi02", 0, false, 0, 90, kAll, "", 1.4f},
                     {"havadabaslamayeri01", 0, true, -1, -1, kAll, "", 1.4f},
                     {"navpointobj5", 0, true, 6, -1, kAll, "enemy", 1.4f},
                     {"navpointobj5", 0, true, 6, -1, kAll, "tank", 1.4f},
                     {"pistbasi02", 0, false, -1, -1, kAll, "", 1.4f},
                     {"navpointobj7", 0, true, -1, -1, 1, "hedefpoint1", 1.4f},
                     {"navpointobj5", 1000, true, -1, -1, 0, "enemy", 1.4f},
                     {"navpointobj7", 0, true, -1, -1, 1, "checkpoint (1)", 1.4f},
                     {"havadabaslamayeri01", 0, true, -1, -1, kAll, "", 0.7f},
                     {"havadabaslamayeri01", 0, true, -1, -1, kAll, "", 0.1f}};
    // Levels 11 to 20 repeat the ten exercises with the aircraft swapped: level 13 uses row 2,
    // like level 3, but flies the Su27 against an F16.
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        const auto& row = exercises[(level - 1) % 10];
        const std::string own = level <= 10 ? "F16-01" : "Su27-01",
                          enemy = level <= 10 ? "Su27-01" : "F16-01";
        pressLevelButton(level);

        Names expected{own};
        if (!row.other.empty()) expected.push_back(row.other == "enemy" ? enemy : row.other);
        // Any extra name fails too, so this also shows that the previous level's cast was cleared
        // away.
        ASSERT_THAT(cast(), testing::UnorderedElementsAreArray(expected));
        // The offset moves the start sideways from the anchor, by 1000 units in the seventh
        // exercise and not at all in the others.
        const Vec3 start = player[std::string("blue/") + row.anchor].position() + kRight * row.offset;
        EXPECT_LT(glm::distance(player[own].position(), start), 0.01f);

        const F16& jet = player.get<F16>(own);
        EXPECT_EQ(jet.Activate, JetControl::Player);
        EXPECT_EQ(jet.Passtart, row.inAir);
        EXPECT_EQ(jet.navsıra, row.navsıra);
        EXPECT_EQ(jet.havsıra, row.havsıra);
        // A start in the air needs thrust from the first moment; one on the runway begins with the
        // throttle at 0.
        EXPECT_EQ(player.get<Slider>("Thorle").value(), row.inAir ? 400 : 0);
        // Folds counts above 1 into kAll, while 0 and 1 are compared as they are.
        EXPECT_EQ(armedStations(own) > 1 ? kAll : armedStations(own), row.armed);
        // Goes by level number and not by row, so it cannot be a column of the table: level 18
        // shares its row with level 8 but keeps the collider on.
        EXPECT_EQ(player.get<BoxCollider>(own + "/td_carpmayacaksin").enabled(), level != 8 && level != 16);
        EXPECT_FLOAT_EQ(player.get<Light>("Sun").intensity, row.sunlight);
        if (row.other != "enemy") continue;
        EXPECT_EQ(player.get<F16>(enemy).team, "red");
        EXPECT_TRUE(player.get<F16>(enemy).Autopilot);
        // The enemy is armed exactly when the player is; in the seventh exercise neither carries
        // anything.
        EXPECT_EQ(armedStations(enemy) == 0, row.armed == 0);
    }
}

TEST_F(SetUps, EachFreeFlightReplacesWhatWasThere) {
    const struct {
        const char *operation, *startPoint;
        Names cast;
    } flights[] = {{"freerunone", "fp2", {"F16-10", "hedeftahtasi"}},
                   {"freeruntwo", "fp1", {"Su27-10", "tank"}},
                   {"Freeruntree", "fp2", {"Ah64d-10", "tank", "hedeftahtasi"}},
                   {"freerunfour", "fp3", {"F16-10", "Ah64d-10", "hedeftahtasi"}}};
    for (const auto& flight : flights) {
        SCOPED_TRACE(flight.operation);
        // Level 23 comes first each time, so that there are trucks and a helicopter for the free
        // flight to clear away.
        player.startLevel(23).wait(1).startFreeFlight(flight.operation);
        EXPECT_EQ(cast(), flight.cast);
        EXPECT_EQ(player.missions().Gamelevel, levels::kFreeFlight);
        // The pilot starts on foot, within a unit of the start point and with no aircraft of his
        // own.
        EXPECT_LT(player["FPSvucut"].distanceTo(player[flight.startPoint]), 1);
        EXPECT_FALSE(player.pilot().vehicle());
        EXPECT_FALSE(shown(player["Ucakgampan"]));
    }
    // Looks at the jet of the last flight in the table, the one still in the world.
    EXPECT_TRUE(player.get<F16>("F16-10").Autopilot);
    EXPECT_EQ(player.handlerErrors(), 0);
}

TEST_F(SetUps, ALevelWithoutItsPackageEndsInFreeFlightAndTheOthersStillWork) {
    // Drops the loaded F16 package, which level 1 needs and level 11 does not.
    player.find("bundleislemler")->get<Bundleformdisk>().myobjf16.reset();
    player.startLevel(1).wait(2);
    // One error is expected here, and the same count at the end shows that neither the countdown
    // nor level 11 added another.
    EXPECT_EQ(player.handlerErrors(), 1);
    EXPECT_FALSE(player.get<GOolustur>("bundleislemler").F16pref);
    EXPECT_TRUE(shown(player["rekpan"]));

    // The way out is the same as after a crash: the ad panel, its countdown, then free flight.
    player.waitUntil("free flight", 6, [&] { return player.missions().Gamelevel == levels::kFreeFlight; });
    EXPECT_EQ(player.startLevel(11).wait(1).pilot().parent, "Su27-01");
    EXPECT_EQ(player.handlerErrors(), 1);
}

}  // namespace
