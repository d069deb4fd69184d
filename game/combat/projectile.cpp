/*
 * Runs a round by its clock: fire() in the first step, fly() until flightUntil, then the end. In
 * flight a ray finds the first thing ahead and impact() takes effect at once, after which only the
 * tracer moves. The round deletes itself once the clock is past spentFrom and its sound has ended.
 */
#include "game/combat/projectile.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "game/combat/effects.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// The clock's reading once the round has been fired.
constexpr float kFlightFrom = 0.04f;
/// Speed gained in a second.
constexpr float kBoost = 10;
/// Units per step; the eye could not follow a faster streak.
constexpr float kTracerStride = 40;

}  // namespace

void Projectile::describe(Fields& fields) {
    fields.add("Arac", Arac);
    fields.add("CarptimBirSeye", CarptimBirSeye);
    fields.add("speed", speed);
    fields.add("zaman", zaman);
    fields.add("paat", paat);
    fields.add("tozkaldir", tozkaldir);
    fields.add("Aus1", Aus1);
    fields.add("sesim", sesim);
    fields.add("gelensesim", gelensesim);
}

void Projectile::start() {
    pilot_ = find(names::kPilot);
    // The streak is sized in world units, whatever scale the gun gave the round.
    tracer_ = object().child("tracer");
    tracer_->setLocalScale(tracer_->localScale() / object().worldScale());
}

void Projectile::physicsStep() {
    if (CarptimBirSeye) {
        advanceTracer(0);
    } else {
        zaman += kStep;
        if (zaman <= kFlightFrom) {
            fire();
            // Holds the clock at the end of the muzzle phase, so the next addition passes it and
            // fire() cannot run twice.
            zaman = kFlightFrom;
        } else if (zaman < timeline_.flightUntil) {
            fly();
            if (deleted()) return;
        } else {
            scene().destroy(tracer_);
        }
    }
    if (zaman < timeline_.boostUntil) {
        zaman += kStep;
        speed += kBoost * kStep;
    }
    if (zaman > timeline_.spentFrom && !Aus1->isPlaying()) scene().destroy(object());
}

void Projectile::fly() {
    Object& world = *find(names::kWorldRoot);
    if (object().parentOrNull() != &world) object().setParent(world);

    const std::optional<RayHit> hit = engine().physics().raycast(object().position(), object().forward());
    if (hit && hits(*hit)) {
        CarptimBirSeye = true;
        // With 100 to go and steps of 40 this falls to 60, 20 and -20, so the tracer goes in the
        // third step, counting this one.
        wayLeft_ = glm::distance(tracer_->position(), hit->point);
        impact(*hit);
        if (deleted()) return;
    }
    object().move(0, 0, stride());
    advanceTracer(stride());
}

void Projectile::advanceTracer(float roundMoved) {
    const float distance = std::min(stride(), kTracerStride);
    wayLeft_ -= distance;
    if (wayLeft_ <= 0) scene().destroy(tracer_);
    // The tracer is the round's child and was carried along already. If the round moved 100, this
    // moves it by 40 - 100 = -60, a net gain of 40.
    if (tracer_) tracer_->move(0, 0, distance - roundMoved);
}

Object& Projectile::raiseDust(Vec3 point) const {
    Object& dust = leaveInWorld(*tozkaldir, point);
    dust.lookAt(pilot_->position());
    return dust;
}

}  // namespace game
