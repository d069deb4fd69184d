// The faces of the gauges. Each scale is laid out by the same formula that turns its needle in the game.
#include "bake/recipes/jet_cockpits/cockpits.h"

namespace bake {
namespace {

// Square, so the coordinates run from -1 to 1 both ways and a dial of radius 1 fills the picture.
constexpr glm::ivec2 kDialPixels{256};

// One run of marks; a dial whose spacing changes along the way draws two of them, as f16Speed
// does. `step` must be above zero, or the loop in `draw` would never end, and `numberEvery` and
// `unit` are divisors, so neither may be zero.
struct Scale {
    /// Degrees clockwise from the top.
    std::function<float(float)> angleOf;
    /// A mark for each `step` up to `last`, and a number for each `numberEvery`, counted in `unit`s.
    int first = 0, last, step, numberEvery, unit;
    /// Where the marks end; the dial's radius is 1.
    float radius = 0.98f;
    Color color = kInk;
};

// Takes 90 off because `direction` counts from the x axis, while a scale counts from the top. With
// y running down the picture, 0 degrees gives (0, -radius) and 90 gives (radius, 0).
Vec2 onDial(float degrees, float radius) {
    return direction(degrees - 90) * radius;
}

// Marks run inward from the scale's radius, and numbers stand at 0.69 of it. Part of the letter
// height is fixed, so small scales stay legible: 0.19 at a radius of 0.98, but still 0.13 at 0.5.
void draw(const Painter& dial, const Scale& scale) {
    const float size = scale.radius;
    for (int value = scale.first; value <= scale.last; value += scale.step) {
        const float angle = scale.angleOf(value);
        // Tests the value itself, not its distance from `first`, so a scale from 450 in steps of
        // 50 gets its first number at 500.
        const bool numbered = value % scale.numberEvery == 0;
        dial.line(onDial(angle, size), onDial(angle, size * (numbered ? 0.85f : 0.9f)),
                  numbered ? 0.035f : 0.02f, scale.color);
        if (!numbered) continue;
        dial.text(onDial(angle, size * 0.69f), std::to_string(value / scale.unit),
                  {.height = 0.07f + 0.12f * size, .color = scale.color, .stretch = 0.85f});
    }
}

void caption(const Painter& dial, Vec2 at, std::string_view text, float height = 0.12f) {
    dial.text(at, text, {.height = height, .color = rgb(0x9fd0e0), .stretch = 0.9f});
}

// Spreads out the low speeds: from 100 to 230 a unit of speed turns the needle 0.97 degrees, and
// above 700 only 0.185. The last mark, 900, falls at 349.5 degrees, just short of a full turn. The
// game's needle has to follow any change made here.
float f16SpeedAngle(float speed) {
    if (speed < 100) return 0.26f * speed;
    if (speed < 230) return 0.97f * speed - 75;
    if (speed < 400) return 10 + 0.564f * speed;
    if (speed < 700) return 133 + 0.255f * speed;
    return 183 + 0.185f * speed;
}

// The last mark, 1150, falls at 324 degrees, which leaves a gap before the zero at the top.
float su27SpeedAngle(float speed) {
    return speed < 100 ? 0.124f * speed : 0.3f * speed - 21;
}

/// Green from the take-off speed up to the fastest touch-down.
void takeOffBand(const Painter& dial, float (*angleOf)(float)) {
    // Arcs count from the x axis too, hence the 90 taken off as in onDial. On the Su-27's dial the
    // band covers 54 to 76.5 degrees. Callers draw it before the scale, so that the marks lie over
    // it.
    dial.arc({}, 0.93f, angleOf(250) - 90, angleOf(325) - 90, 0.1f, rgb(0x1f8f3c));
}

void f16Speed(const Painter& dial) {
    takeOffBand(dial, f16SpeedAngle);
    // Steps of 20 up to 400, where the dial is spread out, then steps of 50 from 450, so the two
    // runs share no mark.
    draw(dial,
         {.angleOf = f16SpeedAngle, .first = 100, .last = 400, .step = 20, .numberEvery = 100, .unit = 100});
    draw(dial,
         {.angleOf = f16SpeedAngle, .first = 450, .last = 900, .step = 50, .numberEvery = 100, .unit = 100});
    // The top mark is drawn on its own, because the scales start at 100, which is already 22
    // degrees round.
    dial.line({0, -0.98f}, {0, -0.8f}, 0.05f, kInk);
    caption(dial, {-0.02f, -0.38f}, "SPEED");
    caption(dial, {0, 0.38f}, "×100");
    caption(dial, {0.62f, 0}, "M");
}

void su27Speed(const Painter& dial) {
    takeOffBand(dial, su27SpeedAngle);
    draw(dial, {.angleOf = su27SpeedAngle, .last = 1150, .step = 50, .numberEvery = 200, .unit = 100});
    caption(dial, {0, -0.36f}, "SPEED");
    caption(dial, {0, -0.19f}, "×100", 0.1f);
}

/// The long needle shows thousands of feet, and the short amber one goes round every 112.5.
void altimeter(const Painter& dial, float feetPerDegree) {
    // A full turn is 360 times `feetPerDegree`: 7650 feet at 21.25 and 8100 at 22.5. The last
    // mark, 7400, falls at 348 or 329 degrees and so stays clear of the zero.
    draw(dial, {.angleOf = [=](float feet) { return feet / feetPerDegree; },
                .last = 7400,
                .step = 200,
                .numberEvery = 1000,
                .unit = 1000});
    // This inner scale counts in thousands already, so its `unit` is 1. It skips 0 and ends at
    // 100, which lies at 320 degrees.
    draw(dial, {.angleOf = [](float feet) { return feet * 3.2f; },
                .first = 25,
                .last = 100,
                .step = 25,
                .numberEvery = 25,
                .unit = 1,
                .radius = 0.5f,
                .color = kAmber});
    caption(dial, {0.12f, -0.44f}, "ALT");
}

/// Per cent. Beyond 100 the needle is on its second lap.
void tachometer(const Painter& dial) {
    // 100 per cent is exactly one turn, so the scale below stops at 95; a mark for 100 would cover
    // the one for 0.
    const auto angleOf = [](float percent) { return percent * 3.6f; };
    draw(dial, {.angleOf = angleOf, .last = 95, .step = 5, .numberEvery = 10, .unit = 10});
    dial.arc({}, 0.52f, angleOf(100) - 90, angleOf(135) - 90, 0.05f, kWarningRed);
    // The second lap is numbered inside the first: 110 comes to 396 degrees, which is 36 on the
    // dial, and shows as 11 in amber further in than the white 1.
    for (const int percent : {110, 120, 130}) {
        dial.text(onDial(angleOf(percent), 0.36f), std::to_string(percent / 10),
                  {.height = 0.12f, .color = kAmber, .stretch = 0.85f});
    }
    caption(dial, {-0.24f, -0.2f}, "RPM");
    caption(dial, {-0.12f, 0.33f}, "%×10");
}

void threatDisplay(const Painter& dial) {
    // The half begins and ends on x = 0, where its mirror image joins it.
    const Outline half{{0, -0.5f}, {0.07f, -0.15f}, {0.42f, 0.18f}, {0.08f, 0.16f}, {0.2f, 0.4f}, {0, 0.34f}};
    dial.loop(symmetric(half), 0.035f, kInk);
    dial.ring({}, 0.79f, 0.27f, rgb(0x34383a));
    caption(dial, {0, 0.72f}, "THREAT", 0.14f);
}

void compassHousing(const Painter& dial) {
    // Only a pointer at the top with its tip toward the centre; the headings are in the ball's own
    // picture, compass_ball.
    dial.polygon({{-0.12f, -0.99f}, {0.12f, -0.99f}, {0, -0.74f}}, kAmber);
}

// The black window stays empty here and holds no digits of its own.
void fuelDigits(const Painter& plate) {
    plate.text({0, -0.42f}, "FUEL", {.height = 0.22f, .color = kInk});
    plate.rectangle({-0.85f, -0.15f, 1.7f, 0.66f}, colors::kBlack, 0.06f);
}

/// The bar is 1.3 panel units long when full, on a plate 0.7 wide.
void fuelBar(const Painter& plate) {
    // The picture is 2 units across for a plate 0.7 wide, so dividing panel units by 0.35 gives
    // picture units. The empty end lies at 2.14, low on the plate, and the full end at -1.57.
    constexpr float kEmpty = 0.75f / 0.35f, kLength = 1.3f / 0.35f;
    plate.text({0, -2.15f}, "FUEL", {.height = 0.34f, .color = kInk});
    plate.rectangle({-0.8f, kEmpty - kLength, 0.52f, kLength}, colors::kBlack);
    // Eleven marks from empty to full, with the lowest three in red. Multiplying by `kLength`
    // first keeps the division in floating point: half full comes to 0.29.
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const float y = kEmpty - kLength * tenth / 10;
        const Color color = tenth <= 2 ? kWarningRed : kInk;
        plate.line({-0.25f, y}, {tenth % 2 == 0 ? 0.05f : -0.08f, y}, 0.06f, color);
        if (tenth % 2 == 0)
            plate.text({0.5f, y}, std::to_string(tenth), {.height = 0.32f, .color = color, .stretch = 0.85f});
    }
}

}  // namespace

void bakeDials(Output& output) {
    savePicture(output, "dial_f16_speed", kDialPixels, kFace, f16Speed);
    savePicture(output, "dial_su27_speed", kDialPixels, kFace, su27Speed);
    savePicture(output, "dial_f16_altitude", kDialPixels, kFace,
                [](const Painter& dial) { altimeter(dial, 21.25f); });
    savePicture(output, "dial_su27_altitude", kDialPixels, kFace,
                [](const Painter& dial) { altimeter(dial, 22.5f); });
    savePicture(output, "dial_rpm", kDialPixels, kFace, tachometer);
    savePicture(output, "dial_threats", kDialPixels, kFace, threatDisplay);
    savePicture(output, "dial_compass", kDialPixels / 2, kFace, compassHousing);
    savePicture(output, "fuel_digits", {192, 128}, rgb(0x1d2023), fuelDigits);
    savePicture(output, "fuel_bar", {128, 320}, rgb(0x1d2023), fuelBar);
}

}  // namespace bake
