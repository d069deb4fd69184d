/*
 * Converts between Euler angles and quaternions and builds rotations from axes and directions.
 * normalized() returns exactly zero for a vector too short to have a direction; aroundAxis(),
 * lookRotation() and angleBetween() compare with that zero to pick their fallback.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // Adding 360 to a tiny negative angle such as -0.000001 rounds to 360 itself, which has to
    // become 0.
    return wrapped >= 360 ? 0 : wrapped;
}

Quat aroundUnitAxis(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

Quat euler(float x, float y, float z) {
    Quat rotation{1, 0, 0, 0};
    // Each later factor multiplies on the right and so acts on a vector earlier; z comes last and
    // turns first.
    if (y != 0) rotation = aroundUnitAxis(kUp, y);
    if (x != 0) rotation *= aroundUnitAxis(kRight, x);
    if (z != 0) rotation *= aroundUnitAxis(kForward, z);
    return rotation;
}

Vec3 toEuler(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so the pitch stays within 90 degrees of level: euler(100, 0, 0)
    // comes back as about (80, 180, 180), the same rotation.
    const float pitch = std::atan2(-forward.y, level);
    // Straight up or down, yaw and roll are the same turn; yaw takes all of it.
    if (level < 1e-4f) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(forward.x, forward.z)),
            wrapDegrees(std::atan2(right.y, up.y))};
}

Quat aroundAxis(Vec3 axis, float degrees) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : aroundUnitAxis(unit, degrees);
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = normalized(direction);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = normalized(glm::cross(up, forward));
    // Looking along the hint leaves the roll open: keep +x as near to the world's as it can be.
    if (right == Vec3(0)) right = normalized(kRight - forward * forward.x);
    // Still zero only when looking along the x axis itself; +x then gets -z as its right.
    if (right == Vec3(0)) right = glm::cross(kUp, forward);
    return glm::normalize(glm::quat_cast(Mat3(right, glm::cross(forward, right), forward)));
}

float angleBetween(Vec3 a, Vec3 b) {
    a = normalized(a);
    b = normalized(b);
    if (a == Vec3(0) || b == Vec3(0)) return 0;
    // atan2 stays exact near 0 and 180 degrees, where an arc cosine loses digits.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec3 normalized(Vec3 v) {
    const float length = glm::length(v);
    // A length that is not a number fails the comparison too and gives zero.
    return length > 1e-12f ? v / length : Vec3(0);
}

}  // namespace engine
