/*
 * Lays the runway along z from 0 to 1600, centred on x 0, with an asphalt overrun beyond each end,
 * then adds its paint and lights. Most markings are drawn for one quarter and repeated by
 * symmetry. The lights are not: green lamps, approach lights and amber edge lights are all set for
 * a landing that starts at z 0.
 */
#include "bake/recipes/airfields/airfield.h"

namespace bake {
namespace {

constexpr float kLength = 1600;
constexpr float kHalfWidth = 40;
constexpr float kOverrun = 70;
constexpr float kLampHeight = 0.6f;

/// Paints a shape on both sides of the centre line and at both ends.
void markFourfold(Site& site, Mesh mesh, Color color) {
    // Expects a shape with x from 0 up, in the first half of the runway. The half turn and the
    // shift send z to 1600 - z, so a bar at z 6 reappears at 1594. The first pair must be marked
    // before the mesh is turned, since turning changes it in place.
    mesh.addMirrorImage();
    site.mark(mesh, color);
    site.mark(mesh.turn({0, 180, 0}).move({0, 0, kLength}), color);
}

void paintMarkings(Site& site) {
    Mesh white = patch(Rect{kHalfWidth - 3, 0, 1.2f, kLength / 2}).add(patch(Rect{0, 0, kHalfWidth - 3, 2}));
    // Six bars from x 3 to 30, twelve once mirrored.
    for (float x = 3; x < kHalfWidth - 6; x += 5.4f) white.add(patch(Rect{x, 6, 2.8f, 34}));
    white.add(patch(Rect{12, 300, 9, 60}));
    for (const auto& [z, bars] : {std::pair{190.0f, 3}, {440.0f, 2}, {580.0f, 1}}) {
        for (int bar = 0; bar < bars; ++bar) white.add(patch(Rect{12 + bar * 4.0f, z, 2.2f, 28}));
    }
    // Mirroring doubles the width to 1.1. The last dash ends at z 790 and its turned copy starts
    // at 810, so the gap of 20 carries on across the middle.
    for (float z = 110; z < kLength / 2; z += 50) white.add(patch(Rect{0, z, 0.55f, 30}));
    markFourfold(site, white, kWhitePaint);

    Mesh chevrons;
    // The arms trail back from the threshold, and the last one ends at z -68, within the overrun
    // of 70.
    for (const float z : {-4, -22, -40})
        chevrons.add(patch({{0, z}, {30, z - 26}, {30, z - 28}, {0, z - 2}}));
    markFourfold(site, chevrons, kYellowPaint);

    // Placed one by one, because a mirror image would reverse the digits.
    site.stencil("36", {0, 82}, {36, 34}, 0, kWhitePaint);
    site.stencil("18", {0, kLength - 82}, {36, 34}, 180, kWhitePaint);
}

void addEdgeLights(Site& site) {
    for (float z = 0; z <= kLength; z += 40) {
        // The last 400 turn amber, to warn a pilot rolling from z 0 that the end is near.
        const Color color = z > kLength - 400 ? rgb(0xffb040) : rgb(0xfff4d8);
        for (const float side : {-1, 1}) site.light({side * (kHalfWidth + 2), kLampHeight, z}, color);
    }
    for (float x = -kHalfWidth - 8; x <= kHalfWidth + 8; x += 6) {
        site.light({x, kLampHeight, -3}, rgb(0x30ff70));
        site.light({x, kLampHeight, kLength + 3}, rgb(0xff3020));
    }
}

/// A line of bars that leads to the threshold, with cross bars that narrow toward it.
void addApproachLights(Site& site) {
    for (int bar = 2; bar <= 22; ++bar) {
        // Every fifth bar is a cross bar, and the integer division widens it with distance: bar 5
        // has 3 + 1 = 4 lamps to each side of the middle one, bar 20 has 9. The others have one to
        // each side.
        const int halfCount = bar % 5 == 0 ? 3 + bar / 3 : 1;
        for (int lamp = -halfCount; lamp <= halfCount; ++lamp) {
            site.light({lamp * 5.0f, kLampHeight, bar * -40.0f}, rgb(0xffe8b0));
        }
        // Only bars 2 to 7, the nearest, get red side rows. These begin at x 27, clear of the
        // cross bar at 5, which reaches 20.
        if (bar > 7) continue;
        for (const float x : {-32, -27, 27, 32}) site.light({x, kLampHeight, bar * -40.0f}, rgb(0xff3020));
    }
}

}  // namespace

void layRunway(Site& site) {
    site.pave(patch(Rect{-kHalfWidth, -kOverrun, 2 * kHalfWidth, kOverrun}), kAsphalt, kAsphaltTile);
    site.pave(patch(Rect{-kHalfWidth, kLength, 2 * kHalfWidth, kOverrun}), kAsphalt, kAsphaltTile);
    // The second coordinate runs against z: uv.y 1 lies at z 0 and uv.y 0 at the far end.
    site.lay(grid(1, 8,
                  [](Vec2 uv) {
                      return Vec3{(2 * uv.x - 1) * kHalfWidth, 0, (1 - uv.y) * kLength};
                  }),
             kRunway);
    paintMarkings(site);
    addEdgeLights(site);
    addApproachLights(site);
}

}  // namespace bake
