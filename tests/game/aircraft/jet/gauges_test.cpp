// What the dials, figures and lamps of a cockpit show for a given state.

#include "engine/render/light.h"
#include "engine/store/store.h"
#include "game/aircraft/jet/labels.h"
#include "game/missions/mission_controller.h"
#include "game/shared/names.h"
#include "tests/game/aircraft/jet/sortie.h"

using namespace game;

namespace {

/// Degrees by which a needle stands away from its rest pose, 0 to 360.
float reading(const Object& needle, const Object& rest) {
    // Brings the needle's pointer into the frame of its rest pose, so the reading does not depend
    // on the jet's attitude.
    const Vec3 pointer = glm::inverse(rest.rotation()) * needle.right();
    // The added turn makes negative angles positive: -10 reads as 350. The extra 0.001 keeps a
    // resting needle that comes out at -0.0005 from reading almost 360, and is far below the
    // tolerance of 0.05.
    return std::fmod(glm::degrees(std::atan2(pointer.y, pointer.x)) + 360.001f, 360.0f);
}

void refreshGauges(F16& jet) {
    // Cleared before each refresh, so that a row does not depend on what the last one left in the
    // timer.
    jet.stimer = 0;
    jet.Motorcalisiyorken();
}

TEST(JetGauges, NeedlesAndFiguresFollowSpeedAndAltitude) {
    struct Case {
        bool su27;
        float speed, altitude;
        float speedNeedle, altitudeNeedle;
        const char *mach, *speedFigure, *altitudeFigure;
    };
    // The altitude figure is a quarter of the altitude, cut to a whole number: 850 gives 212.5 and
    // shows 212. The altitude needle moves one degree for each 85 in the F-16 and for each 90 in
    // the Su-27, so 8500 and 9000 both stand at 100.
    const Case cases[] = {
        {false, 50, 0, 13, 0, " 1\r\n/0\\\r\n 0", "50m", "0f"},
        {false, 200, 850, 119, 10, " 1\r\n/0\\\r\n 0", "200m", "212f"},
        {false, 300, 8500, 179.2f, 100, " 1\r\n/0\\\r\n 0", "300m", "2125f"},
        {false, 662, 0, 301.81f, 0, " 2\r\n/1\\\r\n 0", "662m", "0f"},
        {false, 900, 0, 349.5f, 0, " 2\r\n/1\\\r\n 0", "900m", "0f"},
        // The needle goes round a second time, and then gives up.
        {false, 1001, 0, 14.56f, 0, " 2\r\n/1\\\r\n 0", "1001m", "0f"},
        {false, 2000, 0, 0, 0, " 4\r\n/3\\\r\n 2", "2000m", "0f"},
        {true, 50, 900, 6.2f, 10, "1 /0\\ 0", "50c", "225p"},
        {true, 700, 9000, 189, 100, "2 /1\\ 0", "700c", "2250p"},
    };
    Sortie sortie;
    sortie.player.driver().engine().store().setInt(keys::kWorldDetail, 1);
    for (const bool su27 : {false, true}) {
        sortie.startLevel(su27 ? 12 : 2);
        F16& jet = sortie.jet();
        for (const Case& row : cases) {
            if (row.su27 != su27) continue;
            SCOPED_TRACE(&row - cases);
            jet.speed = row.speed;
            jet.Altitude = row.altitude;
            refreshGauges(jet);
            EXPECT_NEAR(reading(*jet.speedibre, *jet.speedibreorj), row.speedNeedle, 0.05f);
            EXPECT_NEAR(reading(*jet.altibre, *jet.altibreorj), row.altitudeNeedle, 0.05f);
            EXPECT_EQ(sortie.text3d(jet.name() + "/konsol/Airspdfon/machtxt"), row.mach);
            EXPECT_EQ(sortie.text3d("speedUcak"), row.speedFigure);
            EXPECT_EQ(sortie.text3d("feetUcak"), row.altitudeFigure);
        }
        // A positive `Stal` adds the warning to the head-up speed. The speed of 199.9 must show as
        // 199, which tells cutting from rounding.
        jet.Stal = 0.1f;
        jet.speed = 199.9f;
        refreshGauges(jet);
        EXPECT_EQ(sortie.player.text("kafaspeed"), "199 -Stal");
    }
}

TEST(JetGear, RetractsAtItsTypesPaceAndThenShutsItsDoors) {
    // The step counts are exact, so a change to either jet's gear speed has to be matched here.
    for (const auto& [su27, steps] : {std::pair(false, 49), std::pair(true, 25)}) {
        Sortie sortie;
        sortie.startFreeFlight(su27);
        F16& jet = sortie.jet();
        const Light& lamp = jet.part("Gearligtt/gearlight").get<Light>();
        sortie.command(commands::kGearUp);
        EXPECT_GT(lamp.intensity, 1000);

        // The count starts at one, so the F-16's 49 means 48 calls of the physics step after the
        // command. The doors must stay open until the gear is in, and the limit of 100 ends the
        // loop if it never gets there.
        int taken = 1;
        for (; jet.gearstate > 0.021f && taken < 100; ++taken) {
            EXPECT_GT(jet.Tekerkapakstate, 0.9f);
            jet.physicsStep();
        }
        EXPECT_EQ(taken, steps);
        EXPECT_LT(lamp.intensity, 0.1f);
        // The doors are given 55 more steps and must then be at exactly 0.
        for (int step = 0; step < 55; ++step) jet.physicsStep();
        EXPECT_EQ(jet.Tekerkapakstate, 0);
    }
}

TEST(JetFireCue, NeedsATargetInRangeAndAhead) {
    struct Case {
        /// From the jet, in its own frame: -z is ahead.
        Vec3 offset;
        bool cue;
    };
    // The rows bracket two limits. Range ends between 19,900 and 20,100. To the side, 1700 over
    // 1000 is 59.5 degrees off the nose and gives the cue, while 1800 over 1000 is 60.9 and does
    // not.
    const Case cases[] = {
        {{0, 0, -19900}, true},    {{0, 0, -20100}, false}, {{1700, 0, -1000}, true},
        {{1800, 0, -1000}, false}, {{0, 0, -500}, true},    {{0, 0, 500}, false},
    };
    Sortie sortie;
    sortie.startLevel(3);
    F16& jet = sortie.jet();
    Object& enemy = sortie.jet("Su27-01").object();
    sortie.command(commands::kAirToAirMode);
    jet.Targetname = enemy.name();
    for (const Case& row : cases) {
        enemy.setPosition(jet.object().position() + jet.object().rotation() * row.offset);
        jet.physicsStep();
        EXPECT_EQ(shown(sortie.player["Firemisile"]), row.cue) << &row - cases;
    }
    // The read-out marks the highest station, but the lowest is fired.
    EXPECT_EQ(jet.p[8], "<x>");
    EXPECT_EQ(jet.misilename, "F16-01/pilon/p1/AIM");
}

TEST(JetAirRadar, DesignatesAHelicopterUnderItsCursor) {
    Sortie sortie;
    sortie.startLevel(2);
    F16& jet = sortie.jet();
    Object& helicopter =
        jet.scene().copy(*sortie.player.missions().Ah64prefab, jet.find(names::kWorldRoot).get());
    const Vec3 cursor = sortie.player["TDCursor"].position();
    // The helicopter stands 100 off the cursor along both ground axes, about 141 in all, so the
    // radar must accept a near miss. Its height is set without regard to the cursor's.
    helicopter.setPosition({cursor.x + 100, 500, cursor.z + 100});
    sortie.command(commands::kAirToAirMode);
    sortie.command("");
    EXPECT_EQ(jet.Targetdesingname, helicopter.name());
}

}  // namespace
