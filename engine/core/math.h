#pragma once

#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. A positive angle turns +y toward +z
// about x, +z toward +x about y, and +x toward +y about z.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using DVec3 = glm::dvec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Red, green, blue and opacity from 0 to 1, as shown on the screen.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow = Color::fromBytes(255, 235, 4);
}  // namespace colors

/// The rotation about z, then x, then y.
Quat euler(float x, float y, float z);
inline Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}

/// The inverse of euler(), each angle from 0 to below 360.
Vec3 toEuler(Quat rotation);

/// A turn about `axis`, which need not have length 1. No turn if the axis is zero.
Quat aroundAxis(Vec3 axis, float degrees);

/// The rotation whose +z points along `direction` and whose +y is as near to `up` as it can be.
Quat lookRotation(Vec3 direction, Vec3 up = kUp);

/// From 0 to 180; 0 if either vector is zero.
float angleBetween(Vec3 a, Vec3 b);

/// `v` with length 1, or zero if it has no direction.
Vec3 normalized(Vec3 v);

/// 1 from zero up, else -1.
constexpr float signOf(float x) {
    return x >= 0 ? 1.0f : -1.0f;
}

}  // namespace engine
