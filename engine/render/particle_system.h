#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {

enum class ParticleStyle {
    /// Squares that face the camera.
    Billboard,
    /// Stretched along their motion: sparks and flames.
    Streak,
    /// One unbroken band through all particles, and by far the cheapest way to draw a long trail.
    Ribbon
};

constexpr std::array<std::string_view, 3> enumNames(ParticleStyle) {
    return {"billboard", "streak", "ribbon"};
}

/// Smoke, flame and sparks. Only births are recorded; where a particle is and how it looks is worked out
/// from its age when it is drawn. Lengths are world units unless `scaled` is set.
class ParticleSystem final : public Component {
public:
    /// Of the particles born from now on. While either is 0, none are.
    float startLifetime = 1, startSize = 1;
    /// Multiply the two values above, which code may write on a scale of its own.
    float lifetimeGain = 1, sizeGain = 1;
    /// Whether lengths are multiplied by the object's scale.
    bool scaled = false;

    /// Particles per second.
    float rate = 10;
    /// One more particle for each so many units that the object travels in `space`; 0 for none.
    float spacing = 0;
    /// Particles born at once, at the start.
    int burst = 0;
    /// Seconds before the start, and from then until no more are born; a duration of 0 has no end.
    float delay = 0, duration = 0;
    /// Beyond this number the oldest particles go.
    int maxParticles = 500;
    /// The object that particles stay with once born, such as the world; none for the system's own.
    Ref<Object> space;

    /// They are born within `radius` and fly along the object's +z, up to `spread` degrees off it.
    float radius = 0, speed = 0, spread = 0;
    /// Share of the speed lost per second.
    float drag = 0;
    /// Along the world's axes: gravity, or the rise of hot smoke.
    Vec3 acceleration{0};
    /// By which share lifetime, size and speed fall short at random, 0 to 1.
    float variation = 0;
    /// Largest turning speed in degrees per second.
    float spin = 0;

    ParticleStyle style = ParticleStyle::Billboard;
    /// A streak is longer than wide by the distance it covers in this many seconds.
    float streakTime = 0.05f;
    /// Multiplies the size; x is the share of the life that has passed.
    Curve sizeOverLife;
    /// Colours spread evenly over the life.
    std::vector<Color> colorOverLife;
    /// Without a texture the particles are soft round puffs. If it is `lit` they darken with the daylight.
    std::shared_ptr<Material> material;

    /// A particle as it is now, in the frame of frameObject() but without that object's scale.
    struct Sprite {
        Vec3 position, velocity;
        float size, degrees;
        Color color;
    };

    const Object& frameObject() const { return space ? *space : object(); }
    /// The living particles, oldest first.
    std::vector<Sprite> sprites() const;

    void describe(Fields& fields) override;
    void activated() override;
    void lateFrame() override;

private:
    struct Birth {
        double time;
        Vec3 position;
        Quat rotation;
        float lifetime, size, scale;
        /// The id of the object that the position is relative to.
        std::uint64_t frame;
        std::uint32_t number;
    };

    bool emitting() const;
    Birth birthNow() const;
    void emit(int count, const Birth& now);
    /// Nothing once it has died. `pull` is the acceleration in the frame object.
    std::optional<Sprite> spriteOf(const Birth& birth, Vec3 pull) const;

    std::deque<Birth> births_;
    /// The emitter in the last frame, if it was emitting.
    std::optional<Birth> previous_;
    /// Seconds since it became live.
    double time_ = 0;
    /// The fraction of a particle left over from earlier frames.
    float owed_ = 0;
    std::uint32_t born_ = 0;
    bool burstDone_ = false;
};

}  // namespace engine
