/*
 * Builds the rifle from simple solids strung along the z axis, and the parachute from cloth gores
 * with one cord each. The shape of the canopy comes from onCanopy alone: parachute samples it for
 * the cloth and again for the hem points where the cords end, so cloth and cords stay joined when
 * the constants change.
 */
#include <cmath>

#include "bake/recipes/pilot/pilot.h"

namespace bake {
namespace {

// Keep this even: the panels alternate between two colours, and an odd count would put two of the
// same side by side.
constexpr int kGores = 16;
constexpr float kCanopyRadius = 3.6f, kCanopyHeight = 2.2f, kLineLength = 5.5f;

/// `around` counts gores and `down` runs from the vent at 0 to the hem at 1. Each gore bulges between its
/// seams.
Vec3 onCanopy(float around, float down) {
    // The sine is zero at whole values of `around`, so neighbouring gores meet along their seam.
    // Halfway between, the hem stands out by 6 percent and the vent not at all.
    const float bulge = 1 + 0.06f * down * std::abs(std::sin(glm::radians(180 * around)));
    const float heading = glm::radians(360 * around / kGores),
                slope = glm::radians(glm::mix(7.0f, 88.0f, down));
    const float radius = kCanopyRadius * std::sin(slope) * bulge;
    return {radius * std::cos(heading), kLineLength + kCanopyHeight * std::cos(slope),
            radius * std::sin(heading)};
}

}  // namespace

Model rifle() {
    constexpr Color kSteel = rgb(0x34373b), kDark = rgb(0x1d1f22), kSand = rgb(0x9c8a66);
    const auto along = [](float from, float to, float y, float radius, Color color) {
        return cylinder({0, y, from}, {0, y, to}, radius, 10).paint(color);
    };
    Mesh mesh = along(-0.2f, -0.04f, 0, 0.008f, kSteel);
    mesh.add(along(-0.05f, 0, 0, 0.012f, kDark)).add(along(-0.42f, -0.19f, 0, 0.024f, kSand));
    mesh.add(boxBetween({-0.019f, -0.045f, -0.62f}, {0.019f, 0.022f, -0.42f}).paint(kSteel));
    mesh.add(beam({0, 0, -0.17f}, {0, 0.055f, -0.16f}, {0.006f, 0.016f}, kForward).paint(kDark));
    // Each tooth is 0.012 long at a pitch of 0.024, so gaps equal teeth, from z = -0.59 to -0.23.
    for (int tooth = 0; tooth < 16; ++tooth) {
        mesh.add(box({0.018f, 0.01f, 0.012f}).move({0, 0.027f, -0.59f + 0.024f * tooth}).paint(kDark));
    }
    // Sight, magazine, grip and stock.
    mesh.add(along(-0.55f, -0.46f, 0.056f, 0.017f, kDark))
        .add(box({0.016f, 0.02f, 0.05f}).move({0, 0.036f, -0.5f}).paint(kSteel));
    mesh.add(beam({0, -0.04f, -0.46f}, {0, -0.17f, -0.43f}, {0.022f, 0.06f}, kForward).paint(kDark));
    mesh.add(beam({0, -0.04f, -0.57f}, {0, -0.14f, -0.61f}, {0.028f, 0.04f}, kForward).paint(kSand));
    mesh.add(along(-0.72f, -0.62f, 0, 0.015f, kDark));
    mesh.add(boxBetween({-0.018f, -0.08f, -0.8f}, {0.018f, 0.018f, -0.7f}).paint(kSand));

    Model model;
    model.node("rifle").add(mesh, {.name = "gunmetal", .roughness = 0.6f});
    return model;
}

Model parachute() {
    constexpr Color kPanels[] = {rgb(0xf07a1e), rgb(0xf4f0e6)};
    Mesh canopy, lines;
    for (int gore = 0; gore < kGores; ++gore) {
        canopy.add(grid(2, 5, [&](Vec2 uv) { return onCanopy(gore + uv.x, uv.y); }).paint(kPanels[gore % 2]));
        const Vec3 hem = onCanopy(gore, 1);
        // Each cord runs to the shoulder on its own side. Even where hem.x is almost zero,
        // copysign still gives the full 0.2.
        const Vec3 shoulder(std::copysign(0.2f, hem.x), 0, -0.08f);
        lines.add(cone(shoulder, hem, 0.004f, 0.014f, 3, Ends::Open));
    }
    Model model;
    model.node("canopy")
        .add(canopy, {.name = "silk", .doubleSided = true, .extras = {{"backlight", 0.7}}})
        .add(lines, {.name = "cord", .color = rgb(0xd8d4c8)});
    return model;
}

}  // namespace bake
