/*
 * Renames a single collider for each row, hands it to a jet's crash trigger, and reads the verdict
 * from `carptin`, which is zeroed first and must rise above zero for a crash and for nothing else.
 * The rows vary the jet, the other object's name, the speed, the airborne value and the
 * autopilot's step. The trigger is called directly, so no simulation step can alter those values
 * between setting and checking them.
 */
#include "game/aircraft/jet/crash_trigger.h"

#include "engine/physics/collider.h"
#include "tests/game/aircraft/jet/sortie.h"

using namespace game;

namespace {

TEST(JetCrashTrigger, TellsCrashesFromHarmlessContacts) {
    // Marks a row flown without the autopilot; the same number is also written to `havsıra`.
    constexpr int kByHand = -100;
    struct Case {
        const char *jet, *other;
        /// The AI pilot's step in the airfield procedure.
        int step;
        float speed, airborne;
        bool crash;
    };
    // Neighbouring rows differ in little: at speed 3 the hill spares the F-16 but not the Su-27.
    const Case cases[] = {
        {"F16-01", "hill", kByHand, 300, 1, true},
        {"F16-01", "hill", kByHand, 300, 0.06f, false},
        {"F16-01", "hill", kByHand, 3, 0.5f, false},
        {"Su27-01", "hill", kByHand, 3, 0.5f, true},
        {"F16-01", "FPSvucut", kByHand, 300, 1, false},
        {"F16-01", "tdy_carpmayacaksin", kByHand, 300, 1, false},
        {"F16-01", "F16-01_Ucakmermi", kByHand, 300, 1, false},
        {"F16-01", "Su27-01_Ucakmermi", kByHand, 300, 1, true},
        {"F16-01", "AIM_F16-01", kByHand, 300, 1, true},
        {"F16-01", "AIM_F16-01", airfield::kNone, 300, 1, false},
        {"F16-01", "hangar", airfield::kRollOut, 40, 0, true},
        {"Su27-01", "hangar", airfield::kRollOut, 3, 0, false},
        {"F16-01", "hangar", airfield::kParkingEntry, 300, 1, false},
        {"F16-01", "hangar", airfield::kTakeOffRoll, 300, 0, false},
        {"F16-01", "hangar", airfield::kTakeOffRun, 300, 0.5f, true},
    };
    Sortie sortie;
    sortie.startLevel(3);
    // Any collider will do, as the trigger goes by its name alone.
    Object& other = *sortie.player.find("water_zemin");
    for (const Case& row : cases) {
        F16& jet = sortie.jet(row.jet);
        jet.carptin = 0;
        jet.Autopilot = row.step != kByHand;
        jet.havsıra = row.step;
        jet.speed = row.speed;
        jet.airbornstated = row.airborne;
        other.setName(row.other);
        jet.part("Meshtrigger").get<F16Meshtrigger>().triggerStay(other.get<Collider>());
        EXPECT_EQ(jet.carptin > 0, row.crash) << &row - cases;
    }
}

}  // namespace
