#pragma once

#include <string>

#include "game/combat/projectile.h"

namespace game {

/// A round from an aircraft's cannon or the pilot's rifle. It hits the first thing that lies in its line and
/// within its reach, unless that belongs to the shooter.
class Ucakmermi final : public Projectile {
public:
    /// Template of the hole.
    Ref<Object> mermiyarasi;

    Ucakmermi() : Projectile({.boostUntil = 2.8f, .flightUntil = 2.8f, .spentFrom = 2.6f}) {}

    void describe(Fields& fields) override;

private:
    void fire() override;
    void fly() override;
    float stride() const override { return (fromRifle() ? 3 : 6) * speed; }
    bool hits(const RayHit& hit) const override;
    void impact(const RayHit& hit) override;

    bool fromRifle() const { return Arac == pilot_; }
    void leaveCannon();
    void setMuzzleFlash(float size);
    void leaveHole(const RayHit& hit);
    Object* victimOf(Object& part);
    void damage(Object& victim, const RayHit& hit);

    /// Kept, since the shooter may be gone before the round is.
    std::string shooterName_;
    bool flashLit_ = false;
};

/// The name that the rounds of this aircraft have.
std::string roundName(const Object& shooter);

/// Copies the template to the muzzle as a round of this shooter, named after it.
Object& fireRound(const Object& roundTemplate, Object& shooter, Object& muzzle);

}  // namespace game
