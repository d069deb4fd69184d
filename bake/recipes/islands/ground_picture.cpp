/*
 * Turns the relief and cover of a piece of land into pictures of it from above. For the ground,
 * heights are sampled once on a grid; then each pixel on land gets layers of colour and the sun's
 * shading, each pixel near the shore gets water that fades out, and roads go on top. The noise has
 * fixed seeds and is read at world places, so neighbouring squares agree along their common edge.
 * The chart and the grain are made separately, pixel by pixel.
 */
#include "bake/recipes/islands/ground_picture.h"

#include <array>

#include "bake/toolkit/painter.h"

namespace bake {
namespace {

// Compared with an adjusted height, not with the height itself; see `ground`.
constexpr float kSnowLine = 1350;
constexpr Color kSand = rgb(0xdccb9c);
constexpr std::array kCrops{rgb(0x7c9a45), rgb(0xb9a95c), rgb(0x5f8a3c), rgb(0x8f7a52), rgb(0x93a650),
                            rgb(0x6c9140), rgb(0xc4b26a), rgb(0x56793a), rgb(0x869c4a)};

const Noise kPatches(7), kGrain(8);

// `inland` is negative in the water, so `out` is the distance from the shore. Noise stretches or
// shrinks it into a depth, which keeps the bands of colour from running parallel to the coast.
Color shallows(Vec2 place, float inland) {
    const float out = -inland;
    const float depth = out * (1 + 0.7f * kPatches.fractal(place / 260.0f, 3));
    Color color = mix(rgb(0x9fd8c4), rgb(0x35b0b8), ramp(0, 90, depth));
    color = mix(color, kDeepWater, ramp(70, 300, depth));
    // Foam is full up to 3 from the shore and gone by 16, with a fainter line around 38. Noise can
    // push the product below 0 or above 1, hence the clamp.
    const float surf = ramp(16, 3, out) + 0.5f * ramp(7, 0, glm::abs(out - 38));
    color = mix(color, rgb(0xf2f8f6), glm::clamp(surf * (0.65f + kGrain.at(place / 60.0f)), 0.0f, 1.0f));
    // The first factor reaches 0 at `kShallowsWidth`, exactly where `paintGround` stops drawing
    // water, so no edge shows. At 220 from the shore it is one half.
    return withOpacity(color, ramp(kShallowsWidth, 20, out) * ramp(520, 0, depth - 20));
}

// One value gathers dryness, noise and height. Where the noise is 0 on low ground, a dryness of
// 0.5 still gives green, since tan begins at 0.55.
Color grass(Vec2 place, const Relief& relief, float dryness) {
    const float patches = kPatches.fractal(place / 420.0f, 5, 0.62f);
    const float parched = dryness + 0.45f * patches + 0.45f * ramp(250, 900, relief.height);
    const Color green = mix(rgb(0x567c38), rgb(0x8c9650), ramp(-0.35f, 0.6f, parched));
    return mix(green, rgb(0xc0996a), ramp(0.55f, 1.15f, parched));
}

Color farmed(Color meadow, Vec2 place, const Cover& cover, float dryness) {
    // A negative crop means that there is no field here.
    if (cover.crop < 0) return meadow;
    // The crop is a share of the list: 0.5 gives entry 4 of 9. It must stay below 1, which would
    // index past the end.
    Color crop = kCrops[static_cast<std::size_t>(cover.crop * kCrops.size())];
    crop = mix(mix(crop, rgb(0xb5a266), dryness * 0.5f), meadow, 0.25f);
    return mix(crop, rgb(0x38552c), cover.hedge * (0.65f + 0.5f * kGrain.at(place / 22.0f)));
}

/// Worn patches, and the stripes that the mowers leave.
Color mown(Color meadow, Vec2 place) {
    const float worn = ramp(-0.1f, 0.8f, kPatches.fractal(place / 95.0f, 4, 0.7f));
    const float stripe = ramp(-0.5f, 0.5f, glm::sin(place.x / 6));
    return shade(mix(meadow, rgb(0x9c9c5c), 0.55f * worn), 0.97f + 0.07f * stripe);
}

// Higher woods are darker: where the noise is 0, the darker green is complete at a height of 350.
Color canopy(Vec2 place, float height) {
    const Color leaves =
        mix(rgb(0x3c6030), rgb(0x2a4a30), ramp(-0.4f, 0.5f, kPatches.at(place / 210.0f) + height / 700));
    return shade(leaves, 1 + 0.34f * kGrain.at(place / 15.0f) + 0.16f * kGrain.at(place / 47.0f));
}

Color rock(Vec2 place, float height, float dryness) {
    // The noise changes quickly with height and slowly along the ground, which draws nearly level
    // bands across a cliff.
    const float strata = kGrain.fractal({height / 34, (place.x + place.y) / 700}, 3);
    return shade(mix(rgb(0x837d74), rgb(0x9c8062), dryness), 1 + 0.2f * strata);
}

Color ground(const Land& land, Vec2 place, const Relief& relief, Vec3 normal) {
    const float dryness = land.island().dryness;
    const Cover cover = land.cover(place, relief);
    const float roughness = kGrain.fractal(place / 70.0f, 3, 0.7f);
    // Measures the level part of a unit normal: 0 on flat ground and 1 on a wall, before the noise
    // is added.
    const float steepness = glm::length(onPlan(normal)) + 0.1f * roughness;

    // Each layer covers those before it, so the order counts: rock breaks through woods, and snow
    // lies on rock.
    Color color = farmed(grass(place, relief, dryness), place, cover, dryness);
    color = mix(color, mown(color, place), cover.cleared);
    color = mix(color, canopy(place, relief.height), cover.woods);
    // Rock begins at 0.6, a slope of about 37 degrees. Above 1200 the added 0.3 halves the
    // steepness needed, to about 17 degrees.
    const float bare =
        steepness + 0.3f * ramp(450, 1200, relief.height) + 0.15f * ramp(200, 40, relief.inland);
    color = mix(color, rock(place, relief.height, dryness), ramp(0.6f, 0.72f, bare));
    // On gentle ground with a crest of 0.5 and no roughness this is the plain height, so snow
    // starts at 1150 and is full at 1240. Steep faces need up to 520 more, and a crest of 0 needs
    // 250 less.
    const float snow =
        relief.height + 260 * roughness - 520 * ramp(0.45f, 0.85f, steepness) + 500 * (0.5f - relief.crest);
    color = mix(color, rgb(0xeef2f7), ramp(kSnowLine - 200, kSnowLine - 110, snow));

    // Sand needs both a near shore and low ground, so cliffs by the sea get none.
    const float beach = ramp(85, 55, relief.inland + 45 * roughness) * ramp(14, 5, relief.height);
    color = mix(color, mix(shade(kSand, 0.84f), kSand, ramp(2, 22, relief.inland)), beach);
    return shade(color, 1 + 0.07f * roughness);
}

/// Level ground keeps its colour; slopes turned from the sun are darker and bluer.
Color sunlit(Color color, Vec3 normal, float crest) {
    static const Vec3 toSun = euler(kSunAngles) * -kForward;
    // Divided by what level ground receives, so level ground gets exactly 1. Slopes that face the
    // sun go above 1 and are brightened.
    const float sun = glm::max(glm::dot(normal, toSun), 0.0f) / toSun.y;
    const Vec3 light = glm::mix(Vec3(0.42f, 0.47f, 0.58f), Vec3(1), sun) * (0.88f + 0.24f * crest);
    return {color.r * light.x, color.g * light.y, color.b * light.z};
}

/// A painter whose coordinates are places in the world.
Painter onMap(Image& image, Rect area, float margin) {
    return Painter(image).within(Rect{0, 0, image.size().x, image.size().y}.inset(margin), area);
}

}  // namespace

Image paintGround(const Land& land, Rect square, int pixels) {
    // One step fewer than pixels puts the outermost centres on the edges. At least two pixels are
    // needed.
    const float step = square.width / (pixels - 1);
    const auto placeOf = [&](int x, int y) { return square.at({0, 0}) + Vec2(x, y) * step; };

    // With a border of one, for the slopes.
    std::vector<Relief> reliefs;
    for (int y = -1; y <= pixels; ++y) {
        for (int x = -1; x <= pixels; ++x) reliefs.push_back(land.relief(placeOf(x, y)));
    }
    // Takes -1 to `pixels` both ways; (-1, -1) is the first entry.
    const auto at = [&](int x, int y) -> const Relief& { return reliefs[(y + 1) * (pixels + 2) + x + 1]; };

    // Pixels skipped below keep the deep water's colour at no opacity, so blending at the rim
    // brings in no foreign colour.
    Image image(pixels, pixels, withOpacity(kDeepWater, 0));
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const Relief& relief = at(x, y);
            const Vec2 place = placeOf(x, y);
            if (relief.inland < -kShallowsWidth) continue;
            if (relief.inland < 0) {
                image.at(x, y) = shallows(place, relief.inland);
                continue;
            }
            // Ground that rises by one step per step along x gives (-1, 1, 0) before scaling, a
            // slope of 45 degrees.
            const Vec3 normal = glm::normalize(Vec3(at(x - 1, y).height - at(x + 1, y).height, 2 * step,
                                                    at(x, y - 1).height - at(x, y + 1).height));
            image.at(x, y) = sunlit(ground(land, place, relief, normal), normal, relief.crest);
        }
    }
    // Drawn after the shading, so roads keep one colour. The margin of half a pixel matches pixel
    // centres that lie on the edges.
    for (const Outline& road : land.island().roads) onMap(image, square, 0.5f).path(road, 10, rgb(0x9d978a));
    return image;
}

Image paintChart(const Land& land, Rect area) {
    constexpr int kPixels = 256;
    Image chart = Image::generate(kPixels, kPixels, [&](Vec2 uv) {
        const Relief relief = land.relief(area.at(uv));
        // Tints change in steps of 200: none below 100, a quarter from 100, and the full tint from
        // 700 up.
        const Color color =
            mix(rgb(0x2c5a34), rgb(0x8a7a48), glm::min(glm::floor(relief.height / 200 + 0.5f) / 4, 1.0f));
        return withOpacity(mix(rgb(0x5c9460), color, ramp(60, 180, relief.inland)),
                           ramp(-40, 40, relief.inland));
    });
    for (const Outline& line : land.island().charted) onMap(chart, area, 0).path(line, 170, rgb(0xe8e8e0));
    return chart;
}

Image groundGrain() {
    return Image::generate(512, 512, [](Vec2 uv) {
        // Each noise is made with the same number that scales its coordinates, 64 here and 6
        // below; change both together.
        const float tufts = Noise(1, 64).fractal(uv * 64.0f, 3, 0.95f);
        const float patches = Noise(2, 6).fractal(uv * 6.0f, 4, 0.8f);
        const float grey = 0.5f + 0.11f * tufts + 0.075f * patches;
        return Color{grey + 0.035f * patches, grey, grey - 0.01f * tufts};
    });
}

}  // namespace bake
