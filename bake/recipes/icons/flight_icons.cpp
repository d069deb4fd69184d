/*
 * Draws the symbols for flight controls, such as sticks, brakes, gear and weapons, each with a
 * function that paints around the middle of a square about 100 units wide. A table ties each
 * function to a file name and, for some, a size in pixels. The recipe gets the table through the
 * one public function and calls the drawings from there. Angles grow clockwise, since y points
 * down.
 */
#include "bake/recipes/icons/icons.h"

namespace bake {
namespace {

constexpr Color kGlass = rgb(0x0b131d, 0.45f);

void stickBase(const Painter& p) {
    p.circle({0, 0}, 49, kGlass);
    p.ring({0, 0}, 49, 0.9f, kFaintInk);
    // One chevron at the top, turned in quarter steps, marks all four directions.
    for (float angle = 0; angle < 360; angle += 90)
        p.turned(angle).path({{-5, -37}, {0, -42}, {5, -37}}, 1.8f, withOpacity(kInk, 0.75f));
}

void stickKnob(const Painter& p) {
    p.circle({0, 0}, 48, linearGradient({0, -48}, rgb(0x4a5f78, 0.9f), {0, 48}, rgb(0x1b2837, 0.9f)));
    p.ring({0, 0}, 47, 3, withOpacity(kInk, 0.8f));
}

/// The middle of the view. Its dark rim keeps it visible against sky and lamps.
void gaze(const Painter& p) {
    // The dark ring is 10 units wider than the light one on the same radius, so it shows as an
    // edge around it.
    p.ring({0, 0}, 38, 17, rgb(0, 0.5f));
    p.ring({0, 0}, 38, 7, kInk);
    p.circle({0, 0}, 16, rgb(0, 0.6f));
    p.circle({0, 0}, 11, rgb(0xffb02e));
}

void stick(const Painter& p) {
    for (float angle = 0; angle < 360; angle += 90) arrow(p.turned(angle), {0, 0}, {0, -48});
}

void eye(const Painter& p) {
    // Each arc is centred 26 units off the middle with a radius of 52, so both end at x = -45 and
    // 45 on y = 0 and close into an eye.
    p.arc({0, 26}, 52, 210, 330, kStroke, kInk);
    p.arc({0, -26}, 52, 30, 150, kStroke, kInk);
    p.circle({0, 0}, 14, kInk);
}

void camera(const Painter& p) {
    p.rectangle({-45, -27, 62, 54}, kInk, 9);
    p.polygon({{22, -8}, {46, -25}, {46, 25}, {22, 8}}, kInk);
}

void padlockBody(const Painter& p) {
    p.rectangle({-32, -6, 64, 48}, kInk, 7);
}

void locked(const Painter& p) {
    padlockBody(p);
    p.arc({0, -20}, 19, 180, 360, 9, kInk);
    // The legs start one unit above the ends of the arc to leave no gap, and run on into the body,
    // whose top is at -6.
    for (const float x : {-19.0f, 19.0f}) p.line({x, -21}, {x, 0}, 9, kInk);
}

void unlocked(const Painter& p) {
    padlockBody(p.moved({-12, 0}));
    // The arc runs 15 degrees past a half circle, so its free end hangs down at the right. Only
    // the left end gets a leg into the body.
    p.arc({24, -22}, 19, 180, 375, 9, kInk);
    p.line({5, -23}, {5, 0}, 9, kInk);
}

void autopilot(const Painter& p) {
    p.ring({0, 0}, 43, 7, kInk);
    p.text({0, 0}, "AP", {.height = 30, .color = kInk});
}

void airBrake(const Painter& p) {
    p.path({{-42, 0}, {0, 0}}, 16, kInk);
    for (const float side : {-1.0f, 1.0f}) p.path({{0, 0}, {32, side * 34}}, 11, kInk);
    p.path({{30, 0}, {44, 0}}, 6, kFaintInk);
}

void wheelBrake(const Painter& p) {
    p.ring({0, 0}, 26, kStroke, kInk);
    p.circle({0, 0}, 9, kInk);
    // Each arc spans 84 degrees, one at the right and one at the left, with gaps above and below.
    for (const float middle : {0.0f, 180.0f}) p.arc({0, 0}, 43, middle - 42, middle + 42, kStroke, kInk);
}

void altitudeHold(const Painter& p) {
    for (const float y : {-42.0f, 42.0f}) p.path({{-36, y}, {36, y}}, kStroke, kInk);
    for (const float y : {-36.0f, 36.0f}) arrow(p, {0, 0}, {0, y});
}

void speedHold(const Painter& p) {
    // The dial sweeps 220 degrees and stays open at the bottom.
    p.arc({0, 12}, 42, 160, 380, kStroke, kInk);
    p.path({{0, 14}, {19, -12}}, kStroke, kInk);
    p.circle({0, 14}, 10, kInk);
}

void wheel(const Painter& p) {
    p.ring({-18, 18}, 19, 14, kInk);
    p.path({{-18, 18}, {-18, -40}}, kStroke, kInk);
}

void gearUp(const Painter& p) {
    wheel(p);
    arrow(p, {30, 34}, {30, -38});
}

void gearDown(const Painter& p) {
    wheel(p);
    arrow(p, {30, -34}, {30, 38});
}

void gun(const Painter& p) {
    for (const float x : {-30.0f, 0.0f, 30.0f}) {
        mirrored(p.moved({x, 0}), {{0, -44}, {6, -34}, {9, -18}, {0, -18}});
        // This painter is not the moved one above, so x has to be added by hand.
        p.rectangle({x - 10, -13, 20, 55}, kInk, 3);
    }
}

void missile(const Painter& p) {
    // clang-format off
    mirrored(p.turned(45), {{0, -62}, {5, -54}, {7, -42}, {7, -30}, {16, -18}, {7, -18}, {7, 26}, {21, 44},
                            {21, 52}, {5, 47}, {0, 47}});
    // clang-format on
}

void brackets(const Painter& p) {
    for (float angle = 0; angle < 360; angle += 90)
        p.turned(angle).path({{-40, -18}, {-40, -40}, {-18, -40}}, kStroke, kInk);
}

void targetLock(const Painter& p) {
    brackets(p);
    p.polygon({{0, -20}, {20, 0}, {0, 20}, {-20, 0}}, kInk);
}

void targetUnlock(const Painter& p) {
    brackets(p);
    for (const float y : {-15.0f, 15.0f}) p.path({{-15, y}, {15, -y}}, kStroke, kInk);
}

void flares(const Painter& p) {
    for (const Vec2& flare : {Vec2(-35, 14), Vec2(0, 33), Vec2(35, 14)}) {
        // The middle point bends the trail outward: for the left flare it is (-24.5, -17). The
        // centre one stays straight because its x is 0.
        p.path({{0, -42}, flare * 0.5f + Vec2(flare.x * 0.2f, -24), flare}, 5, kFaintInk);
        p.circle(flare, 12, kInk);
    }
}

constexpr Icon kIcons[]{
    {"stick_base", stickBase, 320},
    {"stick_knob", stickKnob, 160},
    {"gaze", gaze, 48},
    {"stick", stick},
    {"eye", eye},
    {"camera", camera},
    {"locked", locked},
    {"unlocked", unlocked},
    {"autopilot", autopilot},
    {"air_brake", airBrake},
    {"wheel_brake", wheelBrake},
    {"altitude_hold", altitudeHold},
    {"speed_hold", speedHold},
    {"gear_up", gearUp},
    {"gear_down", gearDown},
    {"gun", gun},
    {"missile", missile},
    {"target_lock", targetLock},
    {"target_unlock", targetUnlock},
    {"flares", flares},
};

}  // namespace

std::span<const Icon> flightIcons() {
    // The table has static storage, so the span stays valid after the return.
    return kIcons;
}

}  // namespace bake
