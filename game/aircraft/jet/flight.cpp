// Thrust, brakes, stall and lift. This is no aerodynamic model: the body is pushed along the jet's own axes,
// with constants tuned by hand, and gravity and drag do the rest.

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// The frame rates for which the thrust was tuned. Outside them a jet would stall at idle or leap forward.
constexpr float kLowestFrameRate = 30, kHighestFrameRate = 60;
/// Above this speed the flaps and the extra lift of slow flight count for nothing.
constexpr float kFastFlight = 500;

// Positive when the marker lies below the jet: at heights of 100 and 98 the result is 2. The
// subtraction is done in double, so that a small difference survives at great height.
void measureAttitude(F16& jet) {
    const double height = jet.object().pose().position.y;
    jet.Ucaklangel = static_cast<float>(height - jet.Leftobj->pose().position.y);
    jet.Ucakbangel = static_cast<float>(height - jet.Forwobj->pose().position.y);
}

// For a jet with neither autopilot nor pilot. The target moves along with the jet, so it is never
// reached and the dive goes on.
void diveAway(F16& jet) {
    jet.navyol = jet.object().position() + Vec3(500, -5000, 5000);
    jet.Autoyonlen();
}

void measureSpeed(F16& jet) {
    // With gaz at 100 and a velocity of 200 this gives 240. gaz is floored here because its own
    // clamp comes later in the step.
    jet.speed = std::max(jet.gaz, 0.0f) + 0.7f * glm::length(jet.rb->velocity());
    jet.Negatifhiz = jet.Ucakbangel < 0.15 && jet.Ealtitude > jet.YAltitude + 6;
    jet.Ealtitude = jet.YAltitude;
}

void moveBrakes(F16& jet) {
    if (jet.frendurum) {
        if (jet.fren > 0.04f) jet.fren -= kStep;
        if (jet.gaz > 0 && jet.speed > 1 && jet.speed < 20) jet.gaz -= kStep;
    } else if (jet.fren < 1) {
        jet.fren += kStep;
    }
    // The angle follows fren: 0 degrees at 1, -20 at 0.5 and -40 at 0.
    poseFrom(jet.part("frenkanat"), jet.part("frenkanatorj"), -40 * (1 - jet.fren), 0, 0);
}

/// Thrust falls with the brakes, with height and with the frame rate.
void workOutThrust(F16& jet) {
    jet.YAltitude = (jet.object().position().y - jet.find(names::kWorldRoot)->position().y) / 10000;
    const float measured = jet.fpsc->fps;
    const float frameRate =
        measured == 0 ? kHighestFrameRate : std::clamp(measured, kLowestFrameRate, kHighestFrameRate);
    // At 5000 units up YAltitude is 0.5 and the height factor 1.5; above 10000 units it turns
    // negative, and the cut below makes that zero. The frame rate factor is about 1 at 30 frames
    // and 0.67 at 60.
    jet.ilericarpan = (jet.fren / 10 + 0.8f) * (3 - 3 * jet.YAltitude) * jet.Speedgucu *
                      (kStep * jet.gaz / 10) * 2 * 30 / (frameRate - 0.001f + 30);
    if (jet.ilericarpan < 0.02f) jet.ilericarpan = 0;
}

// In the air Stal grows by 0.25 a second when too slow, so it is full after four seconds, and it
// fades twice as fast once the speed is back. The fading has no floor of its own, hence the clamp
// at the end.
void stall(F16& jet) {
    const bool tooSlow = jet.speed < jet.kalkishizi - 20;
    if (jet.airborne()) jet.Stal = std::min(jet.Stal + (tooSlow ? 0.25f * kStep : 0), 1.0f);
    if (!tooSlow) jet.Stal -= 0.5f * kStep;
    if (jet.airborne() && jet.Stal > 0 && jet.Ucaklangel > -0.5f) {
        jet.object().turn(-jet.Stal * jet.Ucaklangel / 10, 0, 0);
        jet.object().turn(0, 0, -jet.Stal * jet.Ucakbangel / 10);
    }
    jet.Stal = std::max(jet.Stal, 0.0f);
}

// The nose points along negative forward(), so the gain is negated to push the jet ahead.
void push(F16& jet, float gain) {
    jet.rb->addAcceleration(jet.object().forward() * jet.ilericarpan * -gain);
}

void applyThrust(F16& jet) {
    if (jet.airborne()) return push(jet, jet.Autopilot ? 20 : 30);
    if (jet.gaz == 0 && jet.speed <= 0) {
        jet.rb->constraints = Freeze::Position;
        return;
    }
    // On the ground the gain is 10, or 15 with the throttle within 100 of its top, or 20 if the
    // speed is also below half of thv.
    const bool fullThrottle = jet.thorlesl->value() > jet.thorlesl->max - 100;
    const bool farTooSlow = jet.speed < jet.thv / 2;
    push(jet, 10 + (fullThrottle ? 5 : 0) + (farTooSlow ? 5 : 0));
    jet.object().move(0, 0, -jet.ilericarpan / 15);
}

void lift(F16& jet, float acceleration) {
    jet.rb->addAcceleration(jet.object().up() * acceleration);
}

// The direct climb helps only in a window: with a kalkishizi of 150, between speeds of 300 and 750
// and close to the ground.
void helpAutopilotUp(F16& jet, float weight) {
    const bool takingOff = jet.speed > 2 * jet.kalkishizi && jet.speed < 5 * jet.kalkishizi;
    if (takingOff && jet.Altitude < 10 * jet.ucakyukseklik) jet.object().move(0, 0.5f * weight, 0);
    if (jet.airborne() && jet.speed < 1000) lift(jet, weight / 3 * 70);
}

void followStickNearGround(F16& jet, float weight) {
    if (jet.speed > 1.5f * jet.kalkishizi && jet.airborne() && jet.Altitude < 20 * jet.ucakyukseklik)
        jet.object().move(0, -weight * jet.joy1y / 100, 0);
}

// Lift shrinks as speed grows. At 210 the first push is 10 times the weight and an F-16 gets 12
// times more on top; from 500 upwards both are left out.
void applyLift(F16& jet) {
    if (jet.speed <= jet.kalkishizi) return;
    const float weight = jet.speed > kFastFlight ? 0.02f : jet.flap + 0.1f;
    if (jet.Autopilot) {
        helpAutopilotUp(jet, weight);
    } else {
        followStickNearGround(jet, weight);
    }
    if (jet.speed >= kFastFlight) return;
    lift(jet, weight * 10 * (710 - jet.speed) / 500);
    if (jet.isF16()) lift(jet, weight * 10 * (810 - jet.speed) / 500);
}

}  // namespace

// The order matters: attitude feeds the speed and the stall, and the brakes must move before the
// thrust is worked out from them. gaz may be negative until its clamp, which workOutThrust turns
// into no thrust.
void F16::Ucakhizhesap() {
    measureAttitude(*this);
    if (Activate == JetControl::Player) thorlesl->max = Maxtork;
    if (!Autopilot && !isFlownByPilot()) diveAway(*this);
    if (!Autopilot && isFlownByPilot()) followThrottle(*this);
    spoolEngine(*this);
    measureSpeed(*this);
    poseWheelGroup(*this);
    moveBrakes(*this);
    workOutThrust(*this);
    stall(*this);
    gaz = std::max(gaz, 0.0f);
    applyThrust(*this);
    applyLift(*this);
}

// Each call starts again from the jet's own AltRay part and casts at most ten rays. If a ray hits
// nothing or the jet itself, or all ten meet designation boxes, Altitude keeps its previous value.
void F16::Altihesap() {
    constexpr int kMostRays = 10;
    AltRay = part("AltRay");
    for (int ray = 0; ray < kMostRays; ++ray) {
        const auto hit = engine().physics().raycast(AltRay->position(), -kUp);
        if (!hit || &hit->object() == &object()) return;
        if (!contains(hit->object().name(), names::kAirDesignationBox)) {
            Altitude = kAltitudeScale * hit->distance;
            return;
        }
        // Go on from inside the box, which the next ray then skips.
        AltRay = hit->object();
    }
}

}  // namespace game
