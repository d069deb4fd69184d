// The pictures that the scenery's materials name. All but the runway and the lettering repeat.

#include "bake/kits/scenery/materials.h"
#include "bake/toolkit/toolkit.h"

namespace bake {
namespace {

/// Noise that repeats across a picture, with `cells` features along its edge.
float mottle(std::uint32_t seed, Vec2 uv, int cells, int octaves) {
    // The scale and the period given to Noise must stay the same number: uv then crosses exactly
    // one period, so opposite edges meet.
    return Noise(seed, cells).fractal(uv * static_cast<float>(cells), octaves, 0.7f);
}

/// Rain stains: fine across and long down.
float streaks(std::uint32_t seed, Vec2 uv) {
    // Height goes through a sine, which is 0 at both the top and the bottom edge, so the picture
    // also closes vertically. The noise moves only between -0.3 and 0.3 that way while it crosses
    // 16 cells sideways, which draws the stains out long.
    return Noise(seed, 16).fractal({uv.x * 16, glm::sin(glm::radians(uv.y * 360)) * 0.3f}, 3, 0.7f);
}

/// 1 on each of `count` evenly spaced lines and 0 beyond `width` of their spacing.
float lines(float x, float count, float width) {
    // The last term is the distance to the nearest line, 0 on it and 0.5 midway. `width` counts on
    // both sides: with 4 lines and 0.009, a joint covers 2 * 0.009 / 4 = 0.0045 of the picture,
    // under 5 of 1024 pixels. The pattern repeats only if `count` is whole.
    return ramp(width, 0, 0.5f - glm::abs(glm::fract(x * count) - 0.5f));
}

Color grit(Vec2 uv) {
    return shade(rgb(0x808080), 1 + 0.05f * mottle(1, uv, 96, 2) +
                                    0.07f * (Noise(19).speckle(uv * 512.0f) - 0.5f) +
                                    0.04f * mottle(2, uv, 6, 4));
}

Color earth(Vec2 uv) {
    return shade(rgb(0x808080), 1 + 0.14f * mottle(20, uv, 48, 2) + 0.12f * mottle(21, uv, 5, 4));
}

Color cladding(Vec2 uv) {
    const float ribs = 0.9f + 0.09f * glm::sin(glm::radians(uv.x * 360 * 10));
    const float sheet = Noise(3).speckle(uv * Vec2(2, 1));
    return shade(colors::kWhite,
                 ribs + 0.04f * sheet + 0.04f * streaks(4, uv) - 0.18f * lines(uv.y, 1, 0.012f));
}

Color concrete(Vec2 uv) {
    // The widths are shares of the spacing: 0.015 / 2 and 0.03 / 4 are both 0.0075 of the picture.
    // Taking the larger value, not the sum, keeps crossings from darkening twice.
    const float joints = glm::max(lines(uv.x, 2, 0.015f), lines(uv.y, 4, 0.03f));
    return shade(colors::kWhite,
                 0.88f + 0.05f * mottle(5, uv, 4, 5) + 0.06f * streaks(6, uv) - 0.12f * joints);
}

Color asphalt(Vec2 uv) {
    // Cracks follow the curves where the first noise passes through zero; the second noise lets
    // them show only in some patches.
    const float crack = ramp(0.012f, 0, glm::abs(mottle(7, uv, 3, 4))) * ramp(0, 0.4f, mottle(8, uv, 2, 2));
    return shade(rgb(0x606266), 1 + 0.09f * mottle(9, uv, 4, 6) - 0.25f * crack);
}

Color slabs(Vec2 uv) {
    const float joints = glm::max(lines(uv.x, 4, 0.009f), lines(uv.y, 4, 0.009f));
    const float oil = ramp(0.45f, 1.0f, mottle(10, uv, 5, 5));
    const float tone = 0.95f + 0.07f * Noise(11).speckle(uv * 4.0f) + 0.04f * mottle(12, uv, 8, 5);
    return shade(rgb(0xa29f96), tone - 0.15f * oil - 0.38f * joints);
}

/// The whole runway, with its start at the bottom.
Color runway(Vec2 uv) {
    const float fromCenter = glm::abs(uv.x - 0.5f);
    const float along = 1 - uv.y;
    // Reaches 1 between 0.24 and 0.3 of the length and 0.5 between 0.75 and 0.8, for landings from
    // the other end.
    const float touchdown = ramp(0.12f, 0.24f, along) * ramp(0.6f, 0.3f, along) +
                            0.5f * ramp(0.6f, 0.75f, along) * ramp(0.9f, 0.8f, along);
    const float skids = ramp(-0.4f, 0.6f, Noise(13).fractal(uv * Vec2(110, 22), 2));
    const float rubber = ramp(0.2f, 0.03f, fromCenter) * (0.12f + 0.5f * touchdown * skids);
    const float lane = Noise(14).speckle(uv * Vec2(10, 9));
    return shade(rgb(0x5c5e62),
                 0.96f + 0.08f * lane + 0.06f * Noise(15).fractal(uv * Vec2(6, 60), 4, 0.7f) - rubber);
}

/// A round patch of bare earth that fades out toward the edge.
Color dirt(Vec2 uv) {
    const float edge = glm::length(uv - 0.5f) + 0.07f * mottle(16, uv, 6, 4);
    const Color soil = shade(rgb(0xa89068), 1 + 0.12f * mottle(17, uv, 12, 5));
    // The first ramp follows the ragged edge. The second uses the plain distance, so the opacity
    // is 0 at the rim even where the noise pushes the soil outward.
    return withOpacity(soil, 0.92f * ramp(0.44f, 0.3f, edge) * ramp(0.5f, 0.45f, glm::length(uv - 0.5f)));
}

Image facade() {
    Image image = Image::generate(
        128, 128, [](Vec2 uv) { return shade(colors::kWhite, 0.93f + 0.03f * streaks(18, uv)); });
    const Painter painter = Painter(image).scaled(image.size());
    painter.rectangle({0, 0, 1, 0.05f}, rgb(0xb8b8b4));
    painter.rectangle({0.13f, 0.24f, 0.74f, 0.48f}, rgb(0x9a9c9c));
    for (const float x : {0.16f, 0.51f}) {
        painter.rectangle({x, 0.27f, 0.33f, 0.4f},
                          linearGradient({0, 0.27f}, rgb(0x1e2c3a), {0, 0.7f}, rgb(0x587c98)));
    }
    return image;
}

Image wire() {
    const Color steel = rgb(0xa8b0b4);
    Image image = Image::generate(128, 128, [&](Vec2 uv) {
        // 1.5 * 12 = 18 and 12 are whole numbers, so both sets of slanting wires join across the
        // edges.
        const float mesh =
            glm::max(lines(uv.x * 1.5f + uv.y, 12, 0.16f), lines(uv.x * 1.5f - uv.y, 12, 0.16f));
        return withOpacity(steel, uv.y > 0.2f ? mesh : lines(uv.y, 14, 0.15f));
    });
    Painter(image).rectangle({62, 0, 4, 128}, shade(steel, 0.8f));
    // This rail covers the seam at 0.2 * 128 = 25.6, where the level strands give way to the mesh.
    Painter(image).rectangle({0, 25, 128, 2}, steel);
    return image;
}

Image lettering() {
    Image image(1024, 512, withOpacity(colors::kWhite, 0));
    int number = 0;
    for (const char* text : kWords) {
        // Long words shrink to a width of 1.85 in a cell 2 wide: a word 4 wide at height 1 gets
        // 0.46, while one 2 wide would get 0.93 and is held at 0.8.
        const float height = glm::min(0.8f, 1.85f / letter(text, Font::SansBold).width);
        Painter(image)
            .scaled(image.size())
            .within(wordCell(number++), {-1, -0.5f, 2, 1})
            .text({}, text, {.height = height});
    }
    return image;
}

}  // namespace

void runRecipe(Output& output) {
    output.save(kGritTexture, Image::generate(512, 512, grit));
    output.save(kEarthTexture, Image::generate(256, 256, earth));
    output.save(kCladding.texture, Image::generate(128, 128, cladding));
    output.save(kConcrete.texture, Image::generate(256, 256, concrete));
    output.save(kAsphalt.texture, Image::generate(512, 512, asphalt));
    output.save(kSlabs.texture, Image::generate(1024, 1024, slabs));
    output.save(kRunway.texture, Image::generate(256, 1024, runway));
    output.save(kDirt.texture, Image::generate(256, 256, dirt));
    output.save(kFacade.texture, facade());
    output.save(kWire.texture, wire());
    output.save(kBoards.texture, lettering());
}

}  // namespace bake
