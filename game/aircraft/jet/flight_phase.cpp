// Whether a jet counts as flying, and how its physics body behaves on the ground, in the air and in between.

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// The route button only shows in the air, at this scale.
constexpr float kRouteButtonScale = 0.9825079f;

bool taxiing(const F16& jet) {
    return jet.havsıra >= airfield::kRollOut && jet.havsıra < airfield::kBrakeHold;
}

// Between these limits no branch applies and `AirBorned` keeps its value, so the jet does not
// flicker between phases. With a read-out of 10 and a speed of 100, for example, it stays as it
// was.
void decideByHeight(F16& jet) {
    if (jet.Altitude < jet.ucakyukseklik && jet.gearstate > 0.9f) {
        jet.AirBorned = 0;
    } else if (jet.readOutAltitude() >= 0 && jet.speed > 150) {
        jet.AirBorned = 1;
    } else if (jet.readOutAltitude() < 3 && jet.speed < 70) {
        jet.AirBorned = 0;
    }
}

// At 0.5 per second `airbornstated` crosses the band from 0.02 to 0.6 in about 1.2 seconds, in
// either direction.
Freeze constraintsFor(const F16& jet) {
    // The jet keeps its attitude while it lifts off and touches down.
    if (jet.airbornstated > 0.02 && jet.airbornstated < 0.6f) return Freeze::Rotation;
    // Any engine output at all releases a standing jet, since `gaz` has to be exactly 0.
    return jet.speed < 3 && jet.gaz == 0 ? Freeze::Horizontal : Freeze::None;
}

void tuneForGround(F16& jet, RigidBody& body) {
    jet.Speedgucu = 6;
    body.useGravity = true;
    body.maxAngularSpeed = 8;
    body.drag = jet.speed < 90 ? 2 : 1;
    body.angularDrag = 10;
}

// The turn shrinks as the zoom value grows: at 95 it is half of `kaymay` and a quarter of
// `kaymax`. The limit of 50 also keeps the divisors away from zero.
void shakeHead(F16& jet) {
    const float zoom = jet.find(names::kZoom)->get<Slider>().value();
    if (zoom > 50) jet.Oyuncukafa->turn(jet.kaymay / (zoom / 95 * -2), jet.kaymax / (zoom / 95 * 4), 0);
}

void tuneForFall(F16& jet, RigidBody& body) {
    shakeHead(jet);
    forgetRoute(jet);
    // `carptin` counts seconds, so two seconds into the crash the drag all but vanishes and the
    // jet may spin five times as fast.
    const bool tumbling = jet.carptin >= 2;
    body.angularDrag = 1;
    body.maxAngularSpeed = tumbling ? 50 : 10;
    body.drag = tumbling ? 0.01f : 1;
}

void tuneForAir(F16& jet, RigidBody& body) {
    jet.Speedgucu = 8;
    if (jet.carptin > 0) return tuneForFall(jet, body);
    body.drag = 2;
    body.angularDrag = 10;
}

}  // namespace

// Above 1.3 times the take-off speed, speed alone decides, even on a taxiing jet. With a take-off
// speed of 200 that is 260; between the two it takes a pulled stick or the autopilot.
void decideFlightPhase(F16& jet) {
    const bool fastEnough = jet.speed > jet.kalkishizi;
    const bool pullingUp = jet.joy1yorj < -40;
    if (jet.speed > 1.3f * jet.kalkishizi || (fastEnough && pullingUp)) {
        jet.AirBorned = 1;
    } else if (fastEnough && jet.Autopilot) {
        jet.AirBorned = taxiing(jet) ? 0 : 1;
    } else {
        decideByHeight(jet);
    }
}

void tuneBodyForPhase(F16& jet) {
    const float blendStep = jet.airborne() ? 0.5f * kStep : -0.5f * kStep;
    jet.airbornstated = std::clamp(jet.airbornstated + blendStep, 0.0f, 1.0f);

    RigidBody& body = *jet.rb;
    body.constraints = constraintsFor(jet);
    jet.part("Navdugme").setLocalScale(jet.airborne() ? kRouteButtonScale : 0);
    if (jet.airborne()) {
        tuneForAir(jet, body);
    } else {
        tuneForGround(jet, body);
    }
}

}  // namespace game
