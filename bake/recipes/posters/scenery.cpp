/*
 * Computes sky and sea pixel by pixel, then draws islands and aircraft over them as flat shapes.
 * seascape places the sun once and hands it to skyAt, seaAt and paintIslands, so glow, clouds,
 * glitter and the gap in the islands all line up. The aircraft painters work in frames one
 * aircraft length to the unit and know nothing of the sea, so callers fill the background first
 * and paint them afterwards.
 */
#include "bake/recipes/posters/scenery.h"

#include <cmath>

#include "bake/toolkit/noise.h"

namespace bake {
namespace {

/// How far down the picture the horizon lies.
constexpr float kHorizon = 0.64f;

// In these functions a point is measured in picture heights from the top left.

Color skyAt(Vec2 point, Vec2 sun, const Mood& mood) {
    // 0 at the top of the picture and 1 at the horizon.
    const float low = point.y / kHorizon;
    // Sideways distance counts for 0.55 of its length, which makes the glow wider than it is tall.
    const float fromSun = glm::length((point - sun) * Vec2(0.55f, 1));
    Color color = mix(mood.zenith, mood.midSky, ramp(0, 0.85f, low));
    // The fifth power holds this colour near the horizon: halfway up the sky only 0.03 of it is
    // left. Far from the sun it still keeps 0.45 of its strength.
    color = mix(color, mood.horizon, std::pow(low, 5.0f) * (0.45f + 0.55f * std::exp(-1.6f * fromSun)));
    color = mix(color, mood.sun, 0.85f * std::exp(-11 * fromSun));
    // The sun's disc, with true distance so that it is round. The narrow ramp from 0.03 to 0.026
    // softens its rim.
    color = mix(color, colors::kWhite, ramp(0.03f, 0.026f, glm::distance(point, sun)));

    // A flat layer of cloud, seen in perspective and lit from below.
    const float depth = 1 / (kHorizon - point.y + 0.09f);
    // The 0.09 in `depth` keeps the division finite: depth grows from about 1.4 at the top to 11
    // at the horizon, which packs the clouds closer together with distance.
    const Vec2 onLayer{(point.x - sun.x) * depth * 0.55f, depth * 1.7f};
    // The second ramp thins the clouds out toward the top of the picture.
    const float cover = ramp(0.08f, 0.5f, Noise(3).fractal(onLayer, 5, 0.55f)) * ramp(0.1f, 0.6f, low);
    const Color cloud =
        mix(mix(mood.midSky, mood.horizon, low * low * 0.8f), mood.sun, std::exp(-3.5f * fromSun));
    return mix(color, cloud, 0.7f * cover);
}

Color seaAt(Vec2 point, Vec2 sun, const Mood& mood) {
    const float below = point.y - kHorizon;
    // From 40 at the horizon down to about 2.6 at the bottom edge, so waves are fine far off and
    // broad nearby. Without the 0.025 this would divide by zero on the horizon.
    const float depth = 1 / (below + 0.025f);
    const float wave = Noise(7).fractal({(point.x - sun.x) * depth * 3.5f, depth * 11}, 3);
    // The sun's path widens toward the viewer, from 0.035 at the horizon to about 0.18 at the
    // bottom edge.
    const float offSun = (point.x - sun.x) / (0.035f + 0.4f * below);
    const float sunPath = std::exp(-offSun * offSun) * std::exp(-6 * below);
    Color color =
        mix(mix(mood.midSky, mood.horizon, 0.15f), mood.land, std::sqrt(ramp(-0.01f, 0.36f, below)));
    color = mix(color, mood.midSky, 0.22f * ramp(0, 0.5f, wave) * std::exp(-5 * below));
    color = mix(color, mood.horizon, 0.45f * sunPath);
    // Waves gate the brightest colour, which breaks the path into glints. The line before lays an
    // even glow beneath them.
    return mix(color, mood.sun, sunPath * ramp(-0.05f, 0.4f, wave));
}

/// Three ranges, each nearer and darker than the last, that leave the sun free.
void paintIslands(const Painter& painter, float width, Vec2 sun, const Mood& mood) {
    for (int range = 0; range < 3; ++range) {
        const float shore = kHorizon + 0.002f + 0.005f * static_cast<float>(range * range);
        // No land rises within this distance of the sun on either side: 0.08, 0.32 and 0.56 for
        // the three ranges.
        const float gap = 0.08f + 0.24f * static_cast<float>(range);
        // Starts with the two ends of the shore, right then left, so that the crest added from
        // left to right closes the shape.
        Outline ridge{{width, shore}, {0, shore}};
        // Runs up to one step past `width`, so the last point reaches the right edge even when
        // rounding errors add up.
        for (float x = 0; x < width + 0.004f; x += 0.004f) {
            const float crest = Noise(20 + range).ridges({x * 2.6f, 0.37f}, 5);
            const float height = (0.07f + 0.03f * static_cast<float>(range)) * crest;
            // The ramp flattens the crest to the shore at the gap and gives it full height 0.4
            // farther out.
            ridge.push_back({x, shore - height * ramp(gap, gap + 0.4f, std::abs(x - sun.x))});
        }
        const Color haze = mix(mood.midSky, mood.horizon, 0.22f);
        painter.polygon(ridge, mix(haze, mood.land, 0.2f + 0.3f * static_cast<float>(range)));
    }
}

/// `half` and its mirror image across the x axis.
Outline mirrored(const Outline& half) {
    Outline whole = half;
    // Walks back from the last point to the first, so the outline goes once around without
    // crossing itself.
    for (auto point = half.rbegin(); point != half.rend(); ++point) whole.push_back({point->x, -point->y});
    return whole;
}

}  // namespace

Image seascape(int width, int height, const Mood& mood, float sunAcross) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // In picture heights, like each point below: 0.76 across a picture of 1040 by 520 gives x =
    // 1.52. At 0.035 above the horizon, a disc of radius 0.03 just clears the water.
    const Vec2 sun{sunAcross * aspect, kHorizon - 0.035f};
    Image image = Image::generate(width, height, [&](Vec2 uv) {
        const Vec2 point{uv.x * aspect, uv.y};
        return point.y < kHorizon ? skyAt(point, sun, mood) : seaAt(point, sun, mood);
    });
    // Scaling both axes by the height lets the islands use the same units as the sky and sea.
    paintIslands(Painter(image).scaled(Vec2(static_cast<float>(height))), aspect, sun, mood);
    return image;
}

void paintJet(const Painter& painter, Vec2 at, float length, float heading, const Mood& mood) {
    // One unit is the jet's length, with the nose toward +x.
    const Painter jet = painter.moved(at).turned(heading).scaled({length, 0.62f * length});
    const Color trail = mix(mood.sun, colors::kWhite, 0.4f);
    // The trails and the flame are painted before the body, which covers the ends where they
    // start.
    for (const float side : {-0.33f, 0.33f}) {
        jet.polygon({{-0.2f, side}, {-4, side - 0.04f}, {-4, side + 0.04f}},
                    linearGradient({-0.2f, 0}, withOpacity(trail, 0.75f), {-4, 0}, withOpacity(trail, 0)));
    }
    jet.polygon({{-0.48f, -0.036f}, {-0.48f, 0.036f}, {-0.66f, 0.04f}, {-1, 0}, {-0.66f, -0.04f}},
                linearGradient({-0.48f, 0}, rgb(0xfff3d0), {-1, 0}, rgb(0xff7a2a, 0)));

    const Outline body = mirrored({{0.5f, 0},
                                   {0.43f, 0.022f},
                                   {0.33f, 0.04f},
                                   {0.2f, 0.052f},
                                   {0.1f, 0.075f},
                                   {0.02f, 0.105f},
                                   {-0.15f, 0.32f},
                                   {-0.03f, 0.322f},
                                   {-0.01f, 0.33f},
                                   {-0.03f, 0.338f},
                                   {-0.24f, 0.338f},
                                   {-0.235f, 0.085f},
                                   {-0.33f, 0.08f},
                                   {-0.43f, 0.195f},
                                   {-0.49f, 0.195f},
                                   {-0.49f, 0.05f},
                                   {-0.45f, 0.045f},
                                   {-0.5f, 0.034f}});
    // A pale copy, shifted slightly, that the body then covers except for a thin lit rim. At
    // headings near 200 this side of the jet points up.
    jet.moved({0.003f, 0.009f}).polygon(body, mood.horizon);
    jet.polygon(body, linearGradient({0, -0.3f}, mood.land, {0, 0.45f}, mix(mood.land, mood.midSky, 0.45f)));
    jet.polygon({{-0.2f, 0}, {-0.43f, -0.3f}, {-0.51f, -0.3f}, {-0.44f, 0}}, mood.land);
    jet.path({{0.32f, -0.018f}, {0.22f, -0.024f}}, 0.03f, mix(mood.midSky, mood.sun, 0.45f));
}

void paintHelicopter(const Painter& painter, Vec2 at, float length, const Mood& mood) {
    // The nose is toward -x, so turning by -7 degrees dips it, as in forward flight.
    const Painter side = painter.moved(at).turned(-7).scaled(Vec2(length));
    side.polygon({{-0.46f, 0.04f},
                  {-0.42f, 0},
                  {-0.35f, -0.02f},
                  {-0.3f, -0.07f},
                  {-0.19f, -0.1f},
                  {-0.02f, -0.1f},
                  {0.1f, -0.05f},
                  {0.14f, -0.01f},
                  {0.42f, 0.015f},
                  {0.48f, -0.13f},
                  {0.53f, -0.13f},
                  {0.5f, 0.055f},
                  {0.1f, 0.07f},
                  {-0.05f, 0.085f},
                  {-0.4f, 0.08f}},
                 mood.land);
    side.polygon({{-0.33f, -0.015f}, {-0.29f, -0.06f}, {-0.19f, -0.085f}, {-0.18f, -0.03f}},
                 mix(mood.midSky, mood.sun, 0.45f));
    side.path({{-0.09f, -0.1f}, {-0.09f, -0.16f}}, 0.022f, mood.land);
    side.path({{-0.12f, -0.175f}, {-0.06f, -0.175f}}, 0.03f, mood.land);
    side.polygon({{-0.6f, -0.15f}, {-0.09f, -0.147f}, {0.42f, -0.15f}, {-0.09f, -0.13f}}, mood.land);
    // Mostly clear, so that the tail rotor looks like a spinning disc.
    side.circle({0.5f, -0.1f}, 0.09f, withOpacity(mood.land, 0.3f));
    side.path({{-0.29f, 0.08f}, {-0.3f, 0.11f}, {-0.39f, 0.115f}}, 0.01f, mood.land);
    for (const Vec2& wheel : {Vec2(-0.17f, 0.135f), Vec2(0.47f, 0.1f)}) {
        // Each strut ends inside the fuselage, and since both have the same colour the joint does
        // not show.
        side.path({wheel, wheel - Vec2(0.04f, 0.06f)}, 0.012f, mood.land);
        side.circle(wheel, 0.02f, mood.land);
    }
}

}  // namespace bake
