/*
 * Helpers the weapons share to spawn effects, crash aircraft and play sounds. What matters about a
 * spawned copy is its parent: under the world root it stays behind on its own, while an explosion
 * hung on a victim finds there what it has to delete.
 */
#include "game/combat/effects.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/store/store.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/shared/names.h"

namespace game {

Object& leaveInWorld(const Object& effect, Vec3 point) {
    Scene& scene = effect.scene();
    Object& copy = scene.copy(effect, &*scene.find(names::kWorldRoot));
    copy.setPosition(point);
    return copy;
}

Object& explodeAt(const Object& explosion, Object* victim, Vec3 point) {
    Object& copy = explosion.scene().copy(explosion, victim);
    copy.setPosition(point);
    copy.setLocalScale(10);
    copy.setName(names::kHitExplosion);
    return copy;
}

Vec3 burstPoint(const RayHit& hit, const Object& victim) {
    return contains(hit.object().name(), names::kHarmless) ? victim.position() : hit.point;
}

void trailInWorld(Object& emitter) {
    // Particles are kept in the root's space instead of the emitter's, so they still follow when
    // the root itself is shifted.
    emitter.get<ParticleSystem>().space = emitter.scene().find(names::kWorldRoot);
}

bool crashAircraft(Object& object) {
    if (object.tag() == tags::kJet) {
        object.get<F16>().carptin = 1;
    } else if (object.tag() == tags::kHelicopter) {
        object.get<Ah64D>().carptin = 1;
    } else {
        return false;
    }
    return true;
}

float distanceToPilot(const Object& object) {
    // At the pilot's very position this gives 0.001, so a quotient such as 200 / distance stays
    // finite.
    return std::max(object.distanceTo(*object.scene().find(names::kPilot)), 0.001f);
}

float explosionVolume(Engine& engine) {
    return engine.store().getFloat(keys::kExplosionVolume);
}

void playAnew(SoundSource& source, const std::shared_ptr<SoundClip>& clip) {
    source.stop();
    // Pitch and loop may be left over from the source's previous clip.
    source.setPitch(1);
    source.setLoop(false);
    source.setClip(clip);
    source.play();
}

}  // namespace game
