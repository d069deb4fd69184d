/*
 * Runs explosions up to the removal of what was hit, with their flashes and the fuel barrels that
 * set them off. `Paatsc` moves its clock on in each physics step and triggers sound, flashes and
 * smoke at set points; its parent is the victim. Flashes and smoke hang under the world root, so
 * they outlast the victim, and `Explossc` times each flash by its own clock. `hold` covers a
 * single step, so it must be called again for as long as the victim is to be kept.
 */
#include "game/combat/explosion.h"

#include <algorithm>
#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "game/combat/effects.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {
namespace {

// Points of the timeline. The first three are met only by a clock that equals them exactly, so an explosion
// whose clock was set forward passes them by.
constexpr float kSoundAt = 0.04f, kFirstFlashAt = 0.06f, kFirstSmokeAt = 0.3f, kWitherFrom = 0.6f;

/// Scale lost per second.
constexpr float kShrinkRate = 0.01f;

// `Explossc` goes by this name: the first flash sounds at full strength, any other at 0.3.
constexpr char kFirstFlash[] = "explos1";
constexpr char kSecondFlash[] = "explos2";

bool survivesExplosions(const Object& object) {
    return object.layer() == layers::kScenery || object.layer() == layers::kWater ||
           contains(object.name(), "Terrain") || object.name() == names::kWorldRoot ||
           object.name() == names::kPilot;
}

}  // namespace

void Paatsc::describe(Fields& fields) {
    fields.add("yoket", yoket);
    fields.add("theend", theend);
    fields.add("explos", explos);
    fields.add("karaduman", karaduman);
    fields.add("fireses", fireses);
}

void Paatsc::start() {
    trailInWorld(*object().child("plume"));
}

void Paatsc::physicsStep() {
    sound();
    object().setRotation(find(names::kPilot)->rotation());
    if (!object().parent()) return scene().destroy(object());
    Object& victim = *object().parent();

    const bool held = std::exchange(held_, false);
    if (yoket > kWitherFrom && !held && !survivesExplosions(victim)) wither(victim);
    if (yoket == kFirstFlashAt) {
        flash(victim, kFirstFlash);
        yoket += kStep;
        if (contains(victim.name(), names::kTargetMarker)) return destroyVictim(victim);
    }
    const float middle = theend * 0.5f, afterMiddle = middle + 0.06f;
    if (yoket > middle && yoket < middle + 0.04f) {
        flash(victim, kSecondFlash);
        // Leaving the window at once makes the flash happen only once, and landing exactly on
        // `afterMiddle` triggers the smoke below in the same step. With `theend` at 5, the window
        // is 2.5 to 2.54 and the clock jumps to 2.56.
        yoket = afterMiddle;
    }
    if (yoket == kFirstSmokeAt || yoket == afterMiddle) leaveInWorld(*karaduman, victim.position());
    if (yoket > theend) return finish(victim);
    yoket += kStep;
}

void Paatsc::hold() {
    constexpr float kHeldFor = 3.8f;
    // With `theend` at 5 the clock is kept to 1.2 at most, short of the second flash at 2.5.
    yoket = std::min(yoket, theend - kHeldFor);
    held_ = true;
}

void Paatsc::sound() {
    SoundSource& source = object().get<SoundSource>();
    source.volume =
        (3 - yoket) * explosionVolume(engine()) * (200 / distanceToPilot(object()) - 0.25f * yoket);
    if (yoket == kSoundAt) playAnew(source, fireses);
}

/// Hides the victim's name tag and shrinks it.
void Paatsc::wither(Object& victim) {
    if (const Ref<Object> nameTag = victim.child("gösterici/text")) nameTag->setLocalScale(0);
    if (victim.localScale().x > 0) victim.setLocalScale(victim.localScale() - kShrinkRate * kStep);
}

/// The flash grows with the distance, so that a kill shows from any range.
void Paatsc::flash(const Object& victim, const char* name) {
    Object& copy = leaveInWorld(*explos, victim.position());
    copy.setName(name);
    // Scale 0.5 from 500 units away, 2 from 2000.
    copy.setLocalScale(distanceToPilot(object()) / 1000);
}

void Paatsc::finish(Object& victim) {
    leaveInWorld(*karaduman, victim.position());
    // A survivor loses only the explosion; otherwise the explosion goes with the victim, as its
    // child.
    if (survivesExplosions(victim)) return scene().destroy(object());
    destroyVictim(victim);
}

void Paatsc::destroyVictim(Object& victim) {
    Object& pilot = *find(names::kPilot);
    // This must come before the delete, as whatever still hangs below the victim goes with it.
    if (pilot.isWithin(victim)) pilot.get<Fpscontrolsc>().Exitarac();
    scene().destroy(victim);
}

void Explossc::describe(Fields& fields) {
    fields.add("yoket", yoket);
    fields.add("theend", theend);
    fields.add("exploses", exploses);
}

void Explossc::lateFrame() {
    SoundSource& source = object().get<SoundSource>();
    if (yoket == kSoundAt) playAnew(source, exploses);
    const float strength = object().name() == kFirstFlash ? 1 : 0.3f;
    source.volume = (1 - yoket) * explosionVolume(engine()) *
                    (100 / distanceToPilot(object()) - yoket / theend) * strength;
    if (yoket > theend + 0.04f) return scene().destroy(object());
    yoket += kStep;
}

void varil_fuel::describe(Fields& fields) {
    fields.add("paat", paat);
    fields.add("tetikle", tetikle);
}

void varil_fuel::physicsStep() {
    constexpr float kIgnitionSpeed = 3, kFuseLength = 0.8f;

    // The fuse is lit anew in every step of a fast flight, so the barrel goes off once it has slowed down.
    const Vec3 velocity = object().get<RigidBody>().velocity();
    // The random start is above 0, which would mean unlit, and leaves 0.2 to 0.78 seconds of fuse.
    if (velocity.x > kIgnitionSpeed || velocity.z > kIgnitionSpeed)
        tetikle = engine().random().between(0.02f, 0.6f);
    if (tetikle == 0) return;
    tetikle += kStep;
    if (tetikle < kFuseLength) return;
    scene().copy(*paat, &object());
    scene().copy(*paat).setPosition(object().position());
    // Otherwise the fuse, already past its length, would set off two more copies in every
    // following step.
    tetikle = 0;
}

}  // namespace game
