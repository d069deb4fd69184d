/*
 * Draws the white signs of the menu from plain shapes, in a square that runs from -50 to 50, and
 * lists them in one constant table that menuIcons hands out. Some signs call another's drawing
 * with a painter that is turned, or moved and scaled, so a change to a shared shape shows in each
 * sign that uses it. An entry without a size takes the default of 96 pixels.
 */
#include "bake/recipes/icons/icons.h"

namespace bake {
namespace {

void logo(const Painter& p) {
    // The arc covers 300 of the 360 degrees. The 60 left open are centred on 270, where the tip of
    // the shape below passes the radius of 45.
    p.arc({0, 0}, 45, -60, 240, 6, kInk);
    mirrored(p, {{0, -50}, {7, -14}, {29, 14}, {29, 22}, {8, 16}, {12, 31}, {0, 26}});
}

void menu(const Painter& p) {
    for (const float y : {-26.0f, 0.0f, 26.0f}) p.path({{-34, y}, {34, y}}, 10, kInk);
}

void play(const Painter& p) {
    p.polygon({{-26, -38}, {38, 0}, {-26, 38}}, kInk);
}

void back(const Painter& p) {
    p.path({{14, -34}, {-20, 0}, {14, 34}}, 12, kInk);
}

void expand(const Painter& p) {
    back(p.turned(-90));
}

void campaign(const Painter& p) {
    // Bands are 16 thick and start 28 apart, which leaves gaps of 12: on the middle line the first
    // ends at -28 and the next begins at -16.
    for (const float y : {-44.0f, -16.0f, 12.0f})
        mirrored(p, {{0, y}, {36, y + 18}, {36, y + 34}, {0, y + 16}});
}

void trophy(const Painter& p) {
    mirrored(p, {{0, -40}, {25, -40}, {24, -12}, {17, 4}, {5, 13}, {5, 28}, {22, 33}, {22, 42}, {0, 42}});
    for (const float side : {-1.0f, 1.0f})
        p.path({{side * 24, -30}, {side * 41, -30}, {side * 37, -10}, {side * 20, 0}}, 6, kInk);
}

void settings(const Painter& p) {
    p.ring({0, 0}, 24, 17, kInk);
    // Eight teeth, 45 degrees apart. They reach in to 27 from the centre to meet the ring.
    for (float angle = 0; angle < 360; angle += 45) p.turned(angle).rectangle({-8, -45, 16, 18}, kInk, 3);
}

void reload(const Painter& p) {
    p.arc({0, 2}, 34, 10, 305, 10, kInk);
    p.polygon({{42, -42}, {42, -6}, {6, -10}}, kInk);
}

void quit(const Painter& p) {
    p.arc({0, 5}, 35, -55, 235, 10, kInk);
    p.path({{0, -41}, {0, 0}}, 10, kInk);
}

void speaker(const Painter& p) {
    p.polygon({{-45, -15}, {-27, -15}, {-2, -37}, {-2, 37}, {-27, 15}, {-45, 15}}, kInk);
}

void sound(const Painter& p) {
    speaker(p);
    for (const float radius : {22.0f, 42.0f}) p.arc({0, 0}, radius, -48, 48, kStroke, kInk);
}

void muted(const Painter& p) {
    speaker(p);
    for (const float y : {-16.0f, 16.0f}) p.path({{12, y}, {43, -y}}, kStroke, kInk);
}

void mixer(const Painter& p) {
    for (const Vec2& knob : {Vec2(-30, 14), Vec2(0, -18), Vec2(30, 4)}) {
        p.path({{knob.x, -38}, {knob.x, 38}}, 6, kInk);
        p.circle(knob, 12, kInk);
    }
}

void pair(const Painter& p) {
    drawHelicopter(p.moved({-19, 14}).scaled(Vec2(0.72f)));
    drawF16(p.moved({28, -19}).scaled(Vec2(0.6f)));
}

constexpr Icon kIcons[]{
    {"pair", pair, 384},
    {"logo", logo, 160},
    {"menu", menu},
    {"play", play},
    {"back", back},
    {"expand", expand},
    {"campaign", campaign},
    {"trophy", trophy},
    {"settings", settings},
    {"reload", reload},
    {"quit", quit},
    {"sound", sound},
    {"muted", muted},
    {"mixer", mixer},
    {"f16", drawF16, 384},
    {"su27", drawSu27, 384},
    {"helicopter", drawHelicopter, 384},
};

}  // namespace

std::span<const Icon> menuIcons() {
    // The table has static storage, so the span stays valid after the call.
    return kIcons;
}

}  // namespace bake
