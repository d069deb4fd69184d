#pragma once

#include <memory>
#include <string>

#include "game/combat/effects.h"
#include "game/shared/basics.h"

namespace engine {
struct RayHit;
}

namespace game {

/// A round from an aircraft's cannon or the pilot's rifle. It flies along its own +z, and hits the first
/// thing that lies in its line and within its reach.
class Ucakmermi final : public Component {
public:
    /// The shooter: a jet, the helicopter or the pilot.
    Ref<Object> Arac;
    /// It has hit something.
    bool CarptimBirSeye = false;
    /// A sixth of the units it flies in a step, or a third for a rifle round.
    float speed = 0;
    /// Its clock, which runs at twice the pace of time while it flies.
    float zaman = 0;
    /// Templates of the explosion, the dust and the hole.
    Ref<Object> paat, tozkaldir, mermiyarasi;
    Ref<SoundSource> Aus1;
    /// The shot, and the sound of somebody else's fire.
    std::shared_ptr<SoundClip> sesim, gelensesim;

    void describe(Fields& fields) override;
    void start() override;
    void physicsStep() override;

private:
    bool fromRifle() const;
    float stride() const { return (fromRifle() ? 3 : 6) * speed; }

    void sound();
    void leaveCannon();
    void setMuzzleFlash(float size);
    void fly();
    bool counts(const RayHit& hit) const;
    void impact(const RayHit& hit);
    void leaveHole(const RayHit& hit);
    Object* victimOf(Object& part);
    void damage(Object& victim, const RayHit& hit);

    Ref<Object> pilot_;
    /// Kept, since the shooter may be gone before the round is.
    std::string shooterName_;
    Tracer tracer_;
    bool flashLit_ = false;
};

/// The name that the rounds of this aircraft have.
std::string roundName(const Object& shooter);

/// Copies the template to the muzzle as a round of this shooter, named after it.
Object& fireRound(const Object& roundTemplate, Object& shooter, Object& muzzle);

}  // namespace game
