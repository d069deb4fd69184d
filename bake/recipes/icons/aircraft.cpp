/*
 * Draws two jets and a helicopter from above, nose up, for square icons. The painter's origin must
 * be the middle of the icon, and the shapes stay within about 50 units of it. Each drawing fills a
 * silhouette given as its right half and then lays details over it, so later strokes cover earlier
 * ones.
 */
#include "bake/recipes/icons/icons.h"

namespace bake {
namespace {

constexpr Color kPanelLine{0.55f, 0.55f, 0.55f};
constexpr Color kCanopy{0.25f, 0.25f, 0.25f};

void canopy(const Painter& painter, float y, Vec2 radii) {
    // Stretches a circle of radius 10 into an ellipse: radii of {2.2, 8} scale it by 0.22 and 0.8.
    painter.moved({0, y}).scaled(radii / 10.0f).circle({0, 0}, 10, kCanopy);
}

}  // namespace

void drawF16(const Painter& painter) {
    // clang-format off
    mirrored(painter, {{0, -49}, {1.6f, -43}, {3, -34}, {3.8f, -24}, {6, -13}, {9.5f, -3}, {30, 14}, {30, 21},
                       {7.5f, 21}, {7.5f, 29}, {18, 39}, {18, 44}, {16, 46}, {4.5f, 46}, {4, 42}, {3, 47}, {0, 47}});
    // clang-format on
    canopy(painter, -26, {2.2f, 8});
    painter.line({0, 20}, {0, 46}, 1, kPanelLine);
    for (const float side : {-1.0f, 1.0f}) {
        painter.path({{side * 31, 3}, {side * 31, 22}}, 1.5f, kInk);
        // The wing's front edge is near y = 5.7 here, so the stroke stands out ahead of it.
        painter.path({{side * 20, -1}, {side * 20, 10}}, 1.6f, kInk);
        painter.line({side * 8, 17}, {side * 24, 18}, 0.5f, kPanelLine);
    }
}

void drawSu27(const Painter& painter) {
    // clang-format off
    mirrored(painter, {{0, -49}, {1.8f, -43}, {3, -35}, {3.6f, -24}, {6, -13}, {10.5f, -3}, {33, 17}, {33, 24},
                       {11.5f, 19}, {11.5f, 27}, {22.5f, 38}, {22, 43}, {10.5f, 40}, {8.6f, 36}, {8, 42},
                       {3.4f, 42}, {2.4f, 36}, {1.2f, 49}, {0, 49}});
    // clang-format on
    canopy(painter, -28, {1.9f, 6.5f});
    for (const float side : {-1.0f, 1.0f}) {
        painter.path({{side * 33.6f, 9}, {side * 33.6f, 25}}, 1.4f, kInk);
        painter.line({side * 10, 17}, {side * 10, 35}, 1, kPanelLine);
        painter.line({side * 2.6f, 4}, {side * 2.6f, 36}, 0.5f, kPanelLine);
    }
}

void drawHelicopter(const Painter& painter) {
    constexpr Vec2 kHub{0, -8};
    // Drawn first, so that the body covers the part of the rotor's circle behind it.
    painter.ring(kHub, 39, 0.8f, kFaintInk);
    // clang-format off
    mirrored(painter, {{0, -38}, {2.6f, -37}, {5, -29}, {5, -10}, {15, -9}, {15, -3}, {8, -2}, {8, 7}, {3.4f, 11},
                       {1.5f, 41}, {10, 42}, {10, 47}, {0, 48}});
    // clang-format on
    canopy(painter, -24, {2.6f, 8});
    // Sits on one side only and so stays out of the mirrored outline.
    painter.line({-4, 31}, {-4, 43}, 1, kInk);
    for (const float side : {-1.0f, 1.0f}) painter.path({{side * 13, -13}, {side * 13, -2}}, 3.4f, kInk);
    // Each line crosses the hub, so two lines make four blades, as long as the circle's radius.
    for (const float angle : {45.0f, 135.0f})
        painter.line(kHub - direction(angle) * 39.0f, kHub + direction(angle) * 39.0f, 3, shade(kInk, 0.8f));
    painter.circle(kHub, 3, kPanelLine);
}

}  // namespace bake
