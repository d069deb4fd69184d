// The loader's backdrop, and the ads, which are flying tips.

#include <fmt/format.h>

#include <array>

#include "bake/recipes/posters/scenery.h"
#include "bake/toolkit/output.h"

namespace bake {
namespace {

constexpr Color kAccent = rgb(0xffb02e);
constexpr Color kInk = rgb(0xeef3f8);
constexpr Color kGlass = rgb(0x0b131d);

struct Tip {
    const char* headline;
    /// Short enough for the small banner.
    std::array<const char*, 2> lines;
    // A reference, so a tip must name a Mood that outlives it, as the constants in scenery.h do.
    const Mood& mood;
    bool helicopter = false;
};

// The order sets the file numbers, from tip1 up, so a tip inserted in the middle renumbers those
// after it.
const Tip kTips[] = {
    {"Look, then tap", {"Put the centre dot on a switch,", "then tap one of its options."}, kDawn},
    {"Finger up, nose up", {"The left stick flies the aircraft,", "the right stick turns your head."}, kDay},
    {"Eyes on the target", {"The helicopter's gun aims", "wherever you are looking."}, kDusk, true},
    {"Roll, then pull", {"To turn a jet, bank it first,", "then raise the nose."}, kDusk},
    {"Every second counts", {"A level scores 2000 points,", "less the seconds that it took."}, kDay},
    {"Find the hover", {"The helicopter hovers with the", "throttle just below the middle."}, kDawn, true},
};

// `at` is a copy that steps down by 1.8 heights: at height 20, lines that start at y = 310 stand
// at 310 and 346.
void writeLines(const Painter& painter, const Tip& tip, Vec2 at, float height) {
    for (const char* line : tip.lines) {
        painter.text(at, line, {.height = height, .color = kInk, .font = Font::Sans, .align = Align::Left});
        at.y += 1.8f * height;
    }
}

// The heading of 203 is 23 degrees past due left, so the jet climbs to the left and its trails
// fall away to the lower right.
void paintAircraft(const Painter& painter, const Tip& tip, Vec2 at, float length) {
    if (tip.helicopter) return paintHelicopter(painter, at, 1.1f * length, tip.mood);
    paintJet(painter, at, length, 203, tip.mood);
}

/// Darkens the left part of a picture, up to `right`, for lettering.
void shadeLeft(const Painter& painter, float right) {
    // The ramp runs backwards, from nothing at `right` to full strength at 0.3 of it. With 820,
    // the shade is deepest left of 246.
    painter.fill([=](Vec2 point) { return withOpacity(kGlass, 0.88f * ramp(right, 0.3f * right, point.x)); });
}

Image fullScreenAd(const Tip& tip) {
    // The sun stands at 0.76 of 1040, which is x = 790, straight below the aircraft.
    Image image = seascape(1040, 520, tip.mood, 0.76f);
    const Painter painter(image);
    paintAircraft(painter, tip, {790, 170}, 270);
    // Shade goes over the aircraft but under the lettering, so the order of these calls matters.
    shadeLeft(painter, 820);
    painter.text({60, 170}, "FLYING TIP", {.height = 14, .color = kAccent, .align = Align::Left});
    painter.text({58, 222}, tip.headline, {.height = 35, .color = kInk, .align = Align::Left});
    painter.rectangle({60, 266, 64, 4}, kAccent);
    writeLines(painter, tip, {60, 310}, 20);
    return image;
}

Image leaderboardAd(const Tip& tip) {
    Image image(1092, 135, kGlass);
    const Painter painter(image);
    // Only 135 of the picture's 270 rows fit. Starting at -85 shows rows 85 to 220, which hold the
    // horizon at about row 173.
    painter.picture({552, -85, 540, 270}, seascape(540, 270, tip.mood, 0.7f));
    paintAircraft(painter, tip, {960, 48}, 110);
    // Solid up to 640 and clear from 960, which hides the hard left edge of the picture at 552.
    painter.fill([](Vec2 point) { return withOpacity(kGlass, ramp(960, 640, point.x)); });
    painter.rectangle({0, 0, 6, 135}, kAccent);
    painter.text({34, 44}, "FLYING TIP", {.height = 13, .color = kAccent, .align = Align::Left});
    painter.text({33, 82}, tip.headline, {.height = 22, .color = kInk, .align = Align::Left});
    writeLines(painter, tip, {420, 52}, 18);
    return image;
}

/// Mostly clear, since it stays on the screen in flight.
Image bannerAd(const Tip& tip) {
    Image image(640, 100, withOpacity(kGlass, 0));
    const Painter painter(image);
    // The panel starts 20 above the image and its corners have a radius of 18, so only the lower
    // two look round and it seems to hang from the top edge.
    painter.rectangle({40, -20, 560, 108}, withOpacity(kGlass, 0.55f), 18);
    painter.text({68, 44}, "TIP", {.height = 20, .color = kAccent, .align = Align::Left});
    writeLines(painter, tip, {142, 26}, 19);
    return image;
}

/// The layer that fades in over the loader's backdrop.
Image formation() {
    // The same size as dawn.png, so that the two layers line up.
    Image image(1728, 972, withOpacity(kDawn.sun, 0));
    const Painter painter(image);
    // The far, smaller jet comes first, so that the near one covers it where they overlap.
    paintJet(painter, {1400, 300}, 120, 198, kDawn);
    paintJet(painter, {1160, 375}, 300, 198, kDawn);
    return image;
}

}  // namespace

void runRecipe(Output& output) {
    output.save("textures/loader/dawn.png", seascape(1728, 972, kDawn, 0.66f));
    output.save("textures/loader/formation.png", formation());
    for (int number = 1; const Tip& tip : kTips) {
        const std::string file = fmt::format("/tip{}.png", number++);
        output.save("ads/full_screen" + file, fullScreenAd(tip));
        output.save("ads/leaderboard" + file, leaderboardAd(tip));
        output.save("ads/banner" + file, bannerAd(tip));
    }
}

}  // namespace bake
