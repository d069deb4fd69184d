// The AI pilot, which is also the player's autopilot: its order of work, the route and the engine start.

#include "engine/engine.h"
#include "game/aircraft/jet/steps.h"

namespace game {

namespace {

/// Seconds after the scene has loaded before the AI pilot starts to fly.
constexpr double kSettlingTime = 5;
constexpr float kRoutePointRadius = 200;
/// With less fuel than this the jet goes home from the next route point.
constexpr float kReserveFuel = 500;

void startOwnEngine(F16& jet) {
    if (jet.eStart == EngineState::Cold || jet.eStart == EngineState::PowerOff)
        jet.eStart = EngineState::PowerOn;
    if (jet.eStart == EngineState::PowerOn && jet.gaznegatif > spool::kPowered - 1)
        jet.eStart = EngineState::Starting;
    if (jet.engineLit()) {
        showMessage(jet, "");
    } else {
        refuseEngineStart(jet);
    }
}

void setRouteThrottle(F16& jet) {
    if (jet.navsıra >= route::kArmedAttack && jet.thv < jet.Maxtork) {
        setAttackThrottle(jet);
    } else if (jet.navsıra >= route::kFirstPoint) {
        const bool fastLeg = jet.navsıra == 2 || jet.navsıra >= route::kLastPoint;
        jet.thv = fastLeg ? 400 : 300;
    }
}

void passRoutePoint(F16& jet) {
    // Sent home: the airfield procedure takes over at the next step.
    if (jet.navsıra == route::kAirfield) return;
    const Ref<Object> point = jet.routePoint(jet.navsıra);
    if (point && jet.object().distanceTo(*point) >= kRoutePointRadius) return;
    if (jet.fuel < kReserveFuel) {
        headHome(jet, jet.navsıra);
    } else {
        jet.navsıra = point && jet.navsıra < route::kLastPoint ? jet.navsıra + 1 : route::kFirstPoint;
    }
}

void followRoute(F16& jet) {
    const bool attackedOnTakeOff = jet.navsıra == route::kAirfield && jet.havsıra > airfield::kBrakeHold;
    if (attackedOnTakeOff && jet.fuel > kReserveFuel) {
        joinRoute(jet);
        jet.navsıraorj = route::kNone;
    }
    jet.frendurum = jet.gaz > jet.thv + 5;
    passRoutePoint(jet);
    jet.soabityukseklik = jet.navyol.y;
}

void flyRoute(F16& jet) {
    fight(jet);
    const bool attacking = jet.navsıra >= route::kAttack;
    if (!attacking) {
        if (const auto point = jet.routePoint(jet.navsıra)) jet.navyol = point->position();
    }
    jet.gear = kGearUp;
    setRouteThrottle(jet);
    jet.Autoyonlen();
    const Object& nose = jet.part("BurunR");
    jet.burunraymesafe = distanceToObstacle(jet, nose.position(), -nose.forward()).value_or(0);
    jet.sabityükseklik = jet.soabityukseklik = kHoldOff;
    if (!attacking) followRoute(jet);
}

}  // namespace

void forgetRoute(F16& jet) {
    jet.navsıra = route::kNone;
    jet.havsıra = airfield::kNone;
}

void joinRoute(F16& jet) {
    jet.navsıra = route::kFirstPoint;
    jet.havsıra = airfield::kNone;
}

void headHome(F16& jet, int routePoint) {
    constexpr int kLastPointOutbound = 4;
    jet.havsıra = routePoint <= kLastPointOutbound ? airfield::kApproachStart : airfield::kLongFinal;
    jet.navsıra = route::kAirfield;
}

void F16::engageAutopilot() {
    // After a take-off flown by hand, the airfield procedure still waits where it was left, on the ground.
    const bool onTaxiways = havsıra >= airfield::kRollOut && havsıra < airfield::kTakeOffRoll;
    if (airborne() && navsıra == route::kAirfield && onTaxiways) joinRoute(*this);
    if (navsıraorj != route::kNone && navsıra < route::kAttack) navsıraorj = navsıra;
    if (navsıra == route::kNone) navsıra = route::kLastPoint;
    Autopilot = true;
}

void F16::autopilotvd() {
    if (misilekilit) answerIncomingMissile(*this);
    if (engine().clock().sinceSceneLoad() > kSettlingTime) {
        if (navsıra == route::kAirfield) flyAirfieldProcedure(*this);
        if (navsıra >= route::kFirstPoint) flyRoute(*this);
    }
    if (eStart != EngineState::Running && Activate != JetControl::Parked) startOwnEngine(*this);
}

}  // namespace game
