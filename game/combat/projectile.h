#pragma once

#include <limits>
#include <memory>

#include "game/shared/basics.h"

namespace engine {
class SoundClip;
class SoundSource;
struct RayHit;
}  // namespace engine

namespace game {

/// A round from any gun. It waits a step in the muzzle, then flies along its own +z and hits at most once. A
/// hit takes effect as soon as something lies in its line, so its visible streak, the child "tracer", follows
/// at a pace of its own, to be seen leaving and arriving.
class Projectile : public Component {
public:
    /// Who fired it.
    Ref<Object> Arac;
    /// It has hit something.
    bool CarptimBirSeye = false;
    /// Sets how far it flies in a step; see stride().
    float speed = 0;
    /// Its clock, which runs at twice the pace of time while it speeds up.
    float zaman = 0;
    /// Templates of the explosion and the dust.
    Ref<Object> paat, tozkaldir;
    Ref<SoundSource> Aus1;
    /// The shot, and the sound of being fired at.
    std::shared_ptr<SoundClip> sesim, gelensesim;

    void describe(Fields& fields) override;
    void start() override;
    void physicsStep() override;

protected:
    /// Readings of the clock.
    struct Timeline {
        float boostUntil;
        float flightUntil;
        /// From here on it is deleted as soon as it is silent.
        float spentFrom;
    };

    explicit Projectile(Timeline timeline) : timeline_(timeline) {}

    /// In its first step.
    virtual void fire() = 0;
    /// One step of flight.
    virtual void fly();
    /// Units per step.
    virtual float stride() const { return speed; }
    /// Whether the first thing in its line is hit.
    virtual bool hits(const RayHit&) const { return true; }
    /// May delete the round.
    virtual void impact(const RayHit& hit) = 0;

    void endFlight() { zaman = timeline_.flightUntil; }
    /// Leaves a cloud of dust that faces the pilot.
    Object& raiseDust(Vec3 point) const;

    Ref<Object> pilot_;

private:
    void advanceTracer(float roundMoved);

    Timeline timeline_;
    Ref<Object> tracer_;
    /// How far the tracer still has to go to what was hit.
    float wayLeft_ = std::numeric_limits<float>::infinity();
};

}  // namespace game
