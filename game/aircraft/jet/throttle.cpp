// From the throttle slider to the engine's output, and the fuel that costs.

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"

namespace game {

namespace {

/// Above this throttle target the jet bleeds thrust by itself.
constexpr float kCruiseLimit = 1200;
/// In the unit of the read-outs.
constexpr float kCeiling = 8000;
/// Below this setting the slider acts on a square curve, for taxiing.
constexpr float kTaxiRange = 400;

void holdSpeed(F16& jet) {
    if (jet.speedV == jet.sabithiz) return;
    jet.thv = 2 * jet.sabithiz - jet.speedV;
    const float lever = jet.speedV < jet.sabithiz ? 200 : -200;
    jet.thorlesl->setValue(jet.thorlesl->value() + lever * kStep);
}

void sink(F16& jet, float acceleration) {
    if (jet.Altitude > 20) jet.rb->addAcceleration(-kUp * acceleration);
    if (jet.speed < 200) jet.Stal += kStep;
}

bool withinCruise(const F16& jet) {
    return jet.thv > 0 && jet.thv < kCruiseLimit;
}

void climbSteeply(F16& jet, float slider) {
    sink(jet, kStep);
    if (!withinCruise(jet)) return;
    const float steepness = 1.1f - (1.2f + 1.3f * jet.Ucakbangel);
    jet.thv += steepness * slider * kStep * 0.1f;
    jet.thv -= 0.2f * kStep * jet.thv2 * steepness;
}

void diveSteeply(F16& jet, float slider) {
    if (jet.Stal > 0.02f && jet.speed < jet.kalkishizi + 20) jet.Stal = 0;
    if (jet.thv < jet.kalkishizi) jet.thv = jet.kalkishizi + 10;
    if (!withinCruise(jet)) return;
    const float steepness = jet.Ucakbangel + 1.2f - 1.1f;
    jet.thv += steepness * slider * kStep;
    jet.thv += kStep * jet.thv2 * steepness;
}

void cruise(F16& jet, float slider) {
    if (jet.readOutAltitude() > kCeiling) {
        jet.thv = jet.kalkishizi - 1000 / (jet.Altitude - (jet.ucakyukseklik - 4));
    } else {
        jet.thv = (slider + 99 * jet.thv) / 100;
    }
}

void followThrottleInTheAir(F16& jet) {
    const float slider = jet.thorlesl->value();
    jet.thv = std::max(jet.thv, jet.kalkishizi - 60);
    if (jet.speed < jet.kalkishizi - 30 && jet.Stal > 0.02f) sink(jet, jet.speed * 0.25f);

    if (std::abs(jet.Ucakbangel) > 0.9) {
        jet.thv2 = (slider + jet.thv) / 2;
        if (jet.Ucakbangel < 0) {
            climbSteeply(jet, slider);
        } else {
            diveSteeply(jet, slider);
        }
    } else if (jet.carptin == 0) {
        cruise(jet, slider);
    }
    if (jet.thv > kCruiseLimit || jet.fren < 0.5f) jet.thv -= 100 * kStep;
}

/// The change of the output in one step on its way from `from` to `to`: quick while far off, then slow.
float spoolStep(float from, float to) {
    if (from == to) return 0;
    return signOf(to - from) * (std::abs(to - from) > 10 ? 30 : 1) * kStep;
}

}  // namespace

void followThrottle(F16& jet) {
    if (jet.sabithiz != kHoldOff) {
        holdSpeed(jet);
    } else if (jet.airborne()) {
        followThrottleInTheAir(jet);
    }
    if (!jet.airborne()) {
        const float slider = jet.thorlesl->value();
        jet.thv = slider < kTaxiRange ? slider * slider / kTaxiRange : slider;
    }
}

void spoolEngine(F16& jet) {
    if (jet.fuel <= 1) {
        jet.gaz = jet.thv2;
    } else if (jet.eStart != EngineState::Running) {
        return;
    } else if (jet.Activate == JetControl::Player) {
        jet.gaz += spoolStep(jet.gaz, jet.thv);
    } else {
        jet.gaz = jet.thv + spoolStep(jet.thv, jet.thv2);
    }
}

void burnFuel(F16& jet) {
    if (!jet.engineLit()) return;
    const float economy = jet.isF16() ? 56000 : 64000;
    jet.fuel -= (5 + (jet.gaz + jet.thv) * 0.25f) / economy;
}

}  // namespace game
