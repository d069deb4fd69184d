#pragma once

#include "game/combat/projectile.h"

namespace game {

/// The turning part of a gun that fights the player; its muzzle is the child "namlu/ucu". Under a parent
/// whose name contains "ucaksavar" it is an anti-aircraft gun, which has a long reach but must see the
/// aircraft. Anywhere else it is a ground turret, which takes the nearest of the convoy's trucks and the
/// pilot.
class Taretsc final : public Component {
public:
    /// The pilot's body, and what the gun aims at.
    Ref<Object> Oyuncu, hedef;
    /// Seconds on target since the last shot.
    float sayac = 0;
    /// Within the first it follows its target, and within the second it fires.
    float Bakmesafe = 0, Ateşmesafe = 0;
    Ref<Object> mermiprefab;

    void describe(Fields& fields) override;
    void physicsStep() override;

    /// Fires one round at `hedef`.
    void ates();

private:
    bool antiAircraft() const;
    Object& nearestGroundTarget() const;
    /// Both count the time on target, and tell whether to fire.
    bool takeAimAtGround();
    bool takeAimAtAircraft();
    void jitter(Object& aimed);
};

/// A turret's round. It flies along its own +z and hits the first thing in its line, however far away.
class TaretMermi final : public Projectile {
public:
    TaretMermi() : Projectile({.boostUntil = 0.8f, .flightUntil = 1.8f, .spentFrom = 0.6f}) {}

private:
    void fire() override;
    void impact(const RayHit& hit) override;
    Object& victimOf(Object& part);
};

}  // namespace game
