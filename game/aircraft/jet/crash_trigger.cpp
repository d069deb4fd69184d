/*
 * Judges each lasting contact of the jet's trigger volume and, if it is a crash, sets the jet's
 * carptin to 1, from which runCrash takes over.
 */
#include "game/aircraft/jet/crash_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "game/aircraft/jet/jet.h"
#include "game/combat/gun_round.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// The approach and the roll-out come before this step of the airfield procedure, the taxiing after it.
constexpr int kTaxiingFrom = 40;

bool harmless(const std::string& other, const F16& jet) {
    return contains(other, names::kHarmless) || other == names::kPilot || other == roundName(jet.object());
}

bool offTheGround(const F16& jet) {
    return jet.airbornstated > 0.06;
}

bool isCrash(const std::string& other, const F16& jet) {
    const bool moving = jet.speed > 3;
    // Flown by hand, a jet must be off the ground to crash; an Su-27 may do so even at a speed of
    // 3 or less.
    if (!jet.Autopilot) return (moving || jet.isSu27()) && offTheGround(jet) && other != jet.name();

    // On autopilot, steps below 40 count as flight even with the wheels down. From 40 to kService
    // no contact is a crash, and after kService only one off the ground.
    const bool inFlight =
        jet.havsıra < kTaxiingFrom || (jet.havsıra > airfield::kService && offTheGround(jet));
    return moving && inFlight && !contains(other, jet.name());
}

}  // namespace

void F16Meshtrigger::describe(Fields& fields) {
    fields.add("Devrede", Devrede);
}

void F16Meshtrigger::triggerStay(Collider& other) {
    const std::string& otherName = other.object().name();
    auto& jet = object().parent()->get<F16>();
    if (!Devrede || harmless(otherName, jet) || !isCrash(otherName, jet)) return;
    jet.carptin = 1;
    log::info(jet.name() + " crashed into " + otherName);
}

}  // namespace game
