// The AI pilot's airfield procedure: approach, landing, stand, queue and take-off. `havsıra` is the step, and
// several steps can pass in one call.

#include "game/aircraft/cockpit/vehicle_buttons.h"
#include "game/aircraft/jet/steps.h"
#include "game/aircraft/jet/tower.h"

namespace game {

namespace {

using namespace airfield;

/// A waypoint counts as reached within this distance, unless its step says otherwise.
constexpr float kWaypointRadius = 30;
/// A taxiing jet creeps while another is this close ahead.
constexpr float kSpacing = 30;
constexpr float kBrakeHoldSeconds = 3;
/// Waypoints are numbered below this.
constexpr int kWaypointLimit = 300;
/// Steps from here on are not steered.
constexpr int kUnsteered = 140;

/// Whether the jet's step is `first` or later, and earlier than `end`.
bool between(const F16& jet, int first, int end) {
    return jet.havsıra >= first && jet.havsıra < end;
}

bool nearWaypoint(const F16& jet, float radius) {
    return jet.object().distanceTo(*jet.waypoint(jet.havsıra)) < radius;
}

void beginStep(F16& jet) {
    // The autopilot was switched on with the airfield chosen, but no procedure under way.
    if (jet.havsıra == kNone) jet.havsıra = kLongFinal;
    if (jet.havsıra == kLineUp) jet.thv = 70;
    if (jet.havsıra == kFerry) jet.thv = 700;
    if (jet.havsıra == kParkingEntry || jet.havsıra == kTaxiOut || jet.havsıra == kTakeOffRun)
        jet.navbekleme = 0;
    jet.AirBorned = between(jet, kRollOut, kTakeOffRun) ? 0 : 1;
    if (between(jet, kRollOut, kDeparted + 10)) settleAbove(jet.speed, jet.thv, 100 * kStep);
}

// On the ground

bool inTheWay(const F16& jet, const F16& other) {
    return other.navsıra == route::kAirfield && jet.object().distanceTo(other.object()) < kSpacing &&
           glm::dot(jet.object().forward(), jet.object().toLocal(other.object().position())) < 0;
}

float taxiThrottle(const F16& jet) {
    float throttle = 40;
    for (const F16* other : jet.scene().all<F16>()) {
        if (other == &jet) continue;
        if (inTheWay(jet, *other)) return 200 * kStep;
        throttle = 50;
    }
    return throttle;
}

/// The jet at the head of the queue is too close to the runway to wait.
bool holdsShortOfRunway(const F16& jet) {
    return jet.havsıra == kTaxiOut || between(jet, kQueueEntry, kQueueHead) || jet.havsıra == kLineUp;
}

void taxi(F16& jet) {
    if (jet.havsıra == kRollOut) towerOf(jet).release(Tower::kRunway, Tower::kRunway, jet.object());
    jet.thv = taxiThrottle(jet);
    jet.frendurum = false;
    if (jet.havsıra == kService) serveOnStand(jet);
    if (holdsShortOfRunway(jet) && towerOf(jet).runwayOccupied()) jet.thv = 0;
}

void holdBrakes(F16& jet) {
    jet.frendurum = jet.navbekleme <= kBrakeHoldSeconds;
    if (jet.frendurum) {
        jet.thv = 0;
        jet.navbekleme += kStep;
    } else {
        jet.thv = jet.kalkishizi + 20;
        jet.havsıra = kTakeOffRoll;
    }
}

void runUpToSpeed(F16& jet) {
    if (jet.speed < 2 * jet.kalkishizi) {
        jet.fren = 1;
        jet.frendurum = false;
        jet.thv = 2 * jet.kalkishizi;
    }
    if (jet.speed >= 1.5f * jet.kalkishizi) jet.AirBorned = 1;
}

void takeOff(F16& jet) {
    if (jet.havsıra == kLineUp) {
        jet.navbekleme = 0;
        showMessage(jet, "");
        jet.havsıra = kBrakeHold;
    }
    if (jet.havsıra == kBrakeHold) holdBrakes(jet);
    if (jet.havsıra == kTakeOffRoll && nearWaypoint(jet, 100)) jet.havsıra = kTakeOffRun;
    if (jet.havsıra == kTakeOffRun && nearWaypoint(jet, 150)) jet.havsıra = kDeparted;
    if (between(jet, kTakeOffRoll + 1, kUnsteered)) runUpToSpeed(jet);
}

void depart(F16& jet) {
    joinRoute(jet);
    towerOf(jet).release(Tower::kQueueTail, Tower::kQueueHead, jet.object());
}

// Waypoints

void joinQueue(F16& jet) {
    if (const auto slot = towerOf(jet).claim(Tower::kQueueHead, Tower::kQueueTail, jet.object()))
        jet.havsıra = kQueueHead - (Tower::kQueueHead - *slot);
}

void takeStand(F16& jet) {
    if (const auto slot = towerOf(jet).claim(Tower::kFirstStand, Tower::kLastStand, jet.object()))
        jet.havsıra = kParkingEntry + *slot;
}

void goOnToNextWaypoint(F16& jet) {
    for (int next = jet.havsıra + 1; next < kWaypointLimit; ++next) {
        if (!jet.waypoint(next)) continue;
        jet.havsıra = next;
        return;
    }
}

void followWaypoints(F16& jet) {
    jet.navyol = jet.waypoint(jet.havsıra)->position();
    if (jet.havsıra < kUnsteered) jet.Autoyonlen();

    const float distance = glm::distance(jet.object().position(), jet.navyol);
    if (jet.havsıra == kQueueEntry) {
        joinQueue(jet);
    } else if (jet.havsıra == kParkingEntry) {
        if (distance < 80) takeStand(jet);
    } else if (distance >= kWaypointRadius) {
        return;
    } else if (between(jet, kParkingEntry, kService)) {
        jet.havsıra = kService;
    } else {
        goOnToNextWaypoint(jet);
    }
}

// In the air

/// Flies this leg at `throttle`, and goes on to `next` within `radius` of its waypoint.
void flyLeg(F16& jet, int leg, float throttle, float radius, int next) {
    if (jet.havsıra != leg) return;
    jet.thv = throttle;
    if (nearWaypoint(jet, radius)) jet.havsıra = next;
}

void flare(F16& jet) {
    jet.object().turn(jet.Ucakbangel, 0, 0);
    if (jet.speed > jet.thv) {
        flightButtons(jet).airbreakOn(jet);
    } else {
        flightButtons(jet).airbreakOff(jet);
    }
    if (!nearWaypoint(jet, 80)) return;
    jet.thv = jet.kalkishizi / 4;
    jet.havsıra = kTouchDown;
}

void land(F16& jet) {
    const float takeOffSpeed = jet.kalkishizi;
    flyLeg(jet, kApproachStart, 3 * takeOffSpeed, 400, kApproach);
    flyLeg(jet, kApproach, 3 * takeOffSpeed, 80, kFinal);
    flyLeg(jet, kLongFinal, (jet.isF16() ? 4 : 3) * takeOffSpeed, 100, kFinal);
    if (jet.havsıra == kFinal) {
        flyLeg(jet, kFinal, takeOffSpeed, 50, kShortFinal);
        if (jet.havsıra == kShortFinal) jet.thv = takeOffSpeed - 40;
    }
    if (jet.havsıra == kShortFinal) flare(jet);
    if (jet.havsıra == kFinal || jet.havsıra == kShortFinal) towerOf(jet).a[Tower::kRunway] = jet.object();
    if (jet.havsıra == kTouchDown && nearWaypoint(jet, 200)) {
        jet.thv = takeOffSpeed / 8;
        jet.havsıra = kRollOut;
    }
}

}  // namespace

void flyAirfieldProcedure(F16& jet) {
    beginStep(jet);
    if (between(jet, kRollOut, kBrakeHold)) taxi(jet);
    takeOff(jet);
    followWaypoints(jet);
    land(jet);
    if (jet.havsıra == kDeparted) depart(jet);
    jet.gear = between(jet, kFinal, kDeparted) ? kGearDown : kGearUp;
}

}  // namespace game
