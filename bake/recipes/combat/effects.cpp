// Particle pictures.

#include <algorithm>
#include <cmath>

#include "bake/recipes/combat/combat.h"

namespace bake {
namespace {

/// Asks for each pixel by its place from the middle, where the edges are 1 away.
Image sprite(const std::function<Color(Vec2)>& colorAt) {
    return Image::generate(128, 128, [&](Vec2 uv) { return colorAt(uv * 2.0f - 1.0f); });
}

/// 1 in the middle, falling to 0 at a ragged rim.
float cloud(Vec2 point, float lumps) {
    const float radius = glm::length(point);
    // The second ramp clears the rim whatever the noise does: lumps of 0.5 push the end of the
    // first from 0.95 out to 1.15, past the picture's edge.
    return ramp(0.95f, 0.3f, radius - 0.4f * lumps) * ramp(1.0f, 0.85f, radius);
}

Color smoke(Vec2 point) {
    const Noise noise(21);
    const float lumps = noise.fractal(point * 2.2f + 9.0f, 4);
    // The same noise taken a small step away gives the slope of the lumps, which shades them as if
    // lit from one side.
    const float relief = lumps - noise.fractal(point * 2.2f + 9.15f, 4);
    const float grey = std::clamp(0.82f + 0.6f * relief, 0.0f, 1.0f);
    return {grey, grey, grey, cloud(point, lumps)};
}

Color fire(Vec2 point) {
    const float lumps = Noise(22).fractal(point * 2.8f + 9.0f, 4);
    const float heat = std::clamp(1.05f - glm::length(point) + 0.7f * lumps, 0.0f, 1.0f);
    // Blue falls with the cube of the heat, so the rim turns orange: heat 0.5 gives green 0.65 but
    // blue only 0.11.
    return {1, 0.3f + 0.7f * heat, 0.85f * heat * heat * heat, cloud(point, lumps)};
}

Color glare(Vec2 point) {
    const float left = std::max(0.0f, 1 - glm::length(point));
    // Without its sign, the cosine of three times the angle peaks six times a turn. The high power
    // thins the peaks to rays.
    const float rays = std::pow(std::abs(std::cos(3 * std::atan2(point.y, point.x))), 12.0f);
    return {1, 1, 1, std::min(1.0f, 2.2f * left * left * left + 0.45f * rays * left)};
}

}  // namespace

void bakeEffects(Output& output) {
    output.save("textures/combat/smoke.png", sprite(smoke));
    output.save("textures/combat/fire.png", sprite(fire));
    output.save("textures/combat/glare.png", sprite(glare));
}

}  // namespace bake
