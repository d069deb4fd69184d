#pragma once

// What the weapons have in common.

#include <memory>

#include "game/shared/basics.h"

namespace engine {
class SoundClip;
class SoundSource;
struct RayHit;
}  // namespace engine

namespace game {

namespace names {
/// The group that holds the anti-aircraft guns.
inline constexpr char kCanyon[] = "CanyonAda";
/// The canyon's target markers have this in their names.
inline constexpr char kTargetMarker[] = "hedefpoint";
/// The explosion of a hit. The AI pilot leaves a jet alone that has one.
inline constexpr char kHitExplosion[] = "Paat1";
}  // namespace names

/// Copies a template to a point and hangs it under the world root, so that it stays there when the origin
/// shifts.
Object& leaveInWorld(const Object& effect, Vec3 point);

/// Starts an explosion at a point of `victim`, which it will delete. Without a victim it fizzles out at once.
Object& explodeAt(const Object& explosion, Object* victim, Vec3 point);

/// Where a weapon's hit on `victim` shows. A designation box reaches far beyond the body it stands for, so a
/// hit on one shows on the body.
Vec3 burstPoint(const RayHit& hit, const Object& victim);

/// Lets the particles of `emitter` stay behind in the world as it moves on.
void trailInWorld(Object& emitter);

/// If the object is a jet or the helicopter, makes it crash and returns true.
bool crashAircraft(Object& object);

/// Never quite 0, since volumes are divided by it.
float distanceToPilot(const Object& object);

/// The player's setting for weapons and explosions, 0 to 1.
float explosionVolume(Engine& engine);

/// Plays the clip once from its beginning, in place of whatever the source was playing.
void playAnew(SoundSource& source, const std::shared_ptr<SoundClip>& clip);

}  // namespace game
