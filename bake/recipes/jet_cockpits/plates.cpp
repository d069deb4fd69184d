// The plates that name the switches and their positions, and the captions of the warning lamps.
#include "bake/recipes/jet_cockpits/cockpits.h"

namespace bake {
namespace {

// Positions are in the plate's picture, where y runs down, so "ON" at -0.27 is above "OFF" at
// 0.52.
struct Legend {
    Vec2 at;
    const char* text;
};

// `kind` becomes part of the file's name and so must differ from plate to plate; `title` is what
// the plate shows.
struct Plate {
    const char* kind;
    const char* title;
    std::vector<Legend> legends;
};

const std::vector<Plate> kPlates{
    {"power", "POWER", {{{0.58f, -0.27f}, "ON"}, {{0.58f, 0.52f}, "OFF"}}},
    {"engine", "ENGINE", {{{0.58f, -0.27f}, "ON"}, {{0.58f, 0.52f}, "OFF"}}},
    {"flaps", "FLAPS", {{{0.64f, -0.27f}, "UP"}, {{0.64f, 0.52f}, "DN"}}},
    {"gear", "GEAR", {{{0.64f, -0.27f}, "UP"}, {{0.64f, 0.52f}, "DN"}}},
    {"radar", "RADAR", {{{-0.66f, -0.14f}, "NAV"}, {{0, -0.47f}, "AIM"}, {{0.64f, -0.14f}, "AGM"}}},
    {"range",
     "RANGE",
     {{{-0.62f, -0.08f}, "1"}, {{-0.26f, -0.45f}, "2"}, {{0.26f, -0.45f}, "4"}, {{0.62f, -0.08f}, "8"}}},
    {"cursor",
     "CURSOR",
     {{{0, -0.47f}, "▲"}, {{0, 0.62f}, "▼"}, {{-0.6f, 0.02f}, "◀"}, {{0.6f, 0.02f}, "▶"}}},
    {"route", "ROUTE", {{{-0.75f, 0}, "−"}, {{0.75f, 0}, "+"}, {{0, 0.72f}, "IN FLIGHT"}}},
    {"exit", "EXIT", {{{0, 0.78f}, "PULL"}}},
};

void paint(const Painter& painter, const Plate& plate) {
    // The picture reaches 1 across and 1.064 down, so the sheet leaves a dark border of about 0.04
    // all round.
    painter.rectangle({-0.96f, -1.02f, 1.92f, 2.04f},
                      linearGradient({0, -1}, rgb(0x26292c), {0, 1}, rgb(0x181a1c)), 0.08f);
    painter.text({0, -0.82f}, plate.title, {.height = 0.25f, .color = kInk, .stretch = 0.92f});
    // The middle is a dark spot of radius 0.2; the legends' positions all keep at least 0.45 away
    // from it.
    painter.circle({}, 0.2f, rgb(0x050505));
    for (const Legend& legend : plate.legends) {
        painter.text(legend.at, legend.text, {.height = 0.19f, .color = rgb(0xa8e0b8), .stretch = 0.88f});
    }
}

// At 128 by 48 pixels, y reaches only 0.375 either way, so the lamp's 0.32 leaves a thin dark rim.
// The letters take the rim's colour.
void saveWarning(Output& output, const std::string& name, const char* text, Color color) {
    savePicture(output, "warning_" + name, {128, 48}, kFace, [&](const Painter& lamp) {
        lamp.rectangle({-0.94f, -0.32f, 1.88f, 0.64f}, color, 0.06f);
        lamp.text({}, text, {.height = 0.34f, .color = kFace, .stretch = 0.85f});
    });
}

}  // namespace

void bakePlates(Output& output) {
    for (const Plate& plate : kPlates) {
        // Holding `plate` by reference works because savePicture paints before it returns.
        savePicture(output, std::string("plate_") + plate.kind, {188, 200}, rgb(0x08090a),
                    [&](const Painter& painter) { paint(painter, plate); });
    }
    saveWarning(output, "lock", "LOCKED", rgb(0xc03020));
    saveWarning(output, "above", "ABOVE", kAmber);
    saveWarning(output, "below", "BELOW", kAmber);

    savePicture(output, "enter_sign", {256, 128}, colors::kClear, [](const Painter& sign) {
        // The arrow starts at 0.1, inside the box that ends at 0.16, so the two merge into one
        // shape pointing down.
        sign.polygon({{-0.2f, 0.1f}, {0.2f, 0.1f}, {0, 0.48f}}, kAmber);
        sign.rectangle({-0.9f, -0.48f, 1.8f, 0.64f}, kAmber, 0.14f);
        sign.text({0, -0.16f}, "ENTER", {.height = 0.3f, .color = kFace});
    });
}

}  // namespace bake
