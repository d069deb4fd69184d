// Refuelling and rearming: on the pad for the player, on a stand for the AI pilot. `navbekleme` is the clock.

#include <algorithm>

#include "engine/ui/text.h"
#include "game/aircraft/cockpit/vehicle_buttons.h"
#include "game/aircraft/jet/steps.h"
#include "game/aircraft/jet/tower.h"

namespace game {

namespace {

constexpr float kPadRadius = 28;
constexpr float kFullTank = 990;
constexpr float kFuelPerSecond = 200;
constexpr int kFullGun = 2000;

/// Seconds on the service clock.
constexpr float kRefuelledAt = 5;
constexpr float kGunLoadedAt = 6;
constexpr float kDoneAt = 6.5f;
constexpr float kRearmedAt = 7;
constexpr float kStandLeftAt = 8;

// Tests before adding, so the tank may end up to one step's fuel above kFullTank. Filling from
// empty takes 990 / 200 = 4.95 seconds, just inside the five before kRefuelledAt.
void pumpFuel(F16& jet) {
    if (jet.fuel < kFullTank) jet.fuel += kFuelPerSecond * kStep;
}

bool rearming(float clock) {
    return clock > kRefuelledAt && clock <= kRearmedAt;
}

/// One step of the rearming. Returns whether it has reached "Done".
bool rearm(F16& jet) {
    // A copy, so moving navbekleme on below does not affect the tests of this step.
    const float clock = jet.navbekleme;
    if (clock < 6.4) showMessage(jet, "Misile Loading...");
    if (clock <= kGunLoadedAt) {
        jet.mermi = std::max(jet.mermi, kFullGun);
        jet.find("Fireguntxtobj")->get<Text>().text = "GUNF \n" + std::to_string(jet.mermi);
    } else if (clock < 6.1) {
        jet.LoadMisille();
        // Past the window, so that this happens once.
        jet.navbekleme = 6.12f;
    } else if (clock > kDoneAt) {
        showMessage(jet, "Done ...");
        // Returned on each step from kDoneAt to kRearmedAt, so what the callers do on it is
        // repeated and must bear that.
        return true;
    }
    return false;
}

void refuelOnPad(F16& jet) {
    // The clock runs on while the jet still rolls, so only time spent below speed 1 fills the
    // tank.
    if (jet.speed < 1) pumpFuel(jet);
    showMessage(jet, "Fuel : " + floorText(jet.fuel));
    jet.gaz = 0;
    flightButtons(jet).airbreakOnbenim();
}

void refuelOnStand(F16& jet) {
    // Pumping lasts from second 1 to second 5, about 800 units. A jet arriving with 100 therefore
    // leaves with about 900.
    if (jet.navbekleme > 1) pumpFuel(jet);
    showMessage(jet, "Fuel: " + floorText(jet.fuel));
    jet.thv = 0;
    if (jet.gaz > 0.1f) jet.gaz = std::max(jet.gaz - 20 * kStep, 0.0f);
}

void leaveStand(F16& jet) {
    jet.frendurum = false;
    jet.navbekleme = 0;
    showMessage(jet, "");
    towerOf(jet).release(Tower::kFirstStand, Tower::kLastStand, jet.object());
    jet.havsıra = airfield::kTaxiOut;
}

}  // namespace

void serveOnPad(F16& jet) {
    jet.fuelammoarea = jet.waypoint(airfield::kParkingEntry);
    if (jet.object().distanceTo(*jet.fuelammoarea) >= kPadRadius) {
        // Leaving the pad is the only way to a new service: past kRearmedAt the clock stands
        // still.
        jet.navbekleme = 0;
        return;
    }
    if (jet.navbekleme > kRearmedAt) return showMessage(jet, "");

    if (!rearming(jet.navbekleme)) {
        refuelOnPad(jet);
    } else if (rearm(jet)) {
        flightButtons(jet).airbreakOffbenim();
    }
    jet.navbekleme += kStep;
}

void serveOnStand(F16& jet) {
    if (jet.navbekleme > kRearmedAt) showMessage(jet, "");
    if (rearming(jet.navbekleme) && rearm(jet)) jet.Misilesay();
    jet.navbekleme += kStep;
    // Between kRefuelledAt and kStandLeftAt neither branch runs, which leaves the time to the
    // rearming and a last second of waiting.
    if (jet.navbekleme >= kStandLeftAt) {
        leaveStand(jet);
    } else if (jet.navbekleme < kRefuelledAt) {
        refuelOnStand(jet);
    }
}

}  // namespace game
