// The pictures and meshes of the sky and the sea.

#include <cmath>

#include "bake/toolkit/toolkit.h"

namespace bake {
namespace {

/// Red is the cloud's thickness, green how brightly it is lit, blue the stars. It tiles.
Image makeSky() {
    constexpr int kSide = 1024;
    const Noise puffs(11, 9), banks(12, 3), wisps(13, 4), stars(14);
    const auto thickness = [&](Vec2 uv) {
        return puffs.fractal(uv * 9.0f, 6, 0.54f) + 0.55f * banks.at(uv * 3.0f);
    };
    return Image::generate(kSide, kSide, [&](Vec2 uv) {
        const float here = thickness(uv);
        const float towardSun = thickness(uv + Vec2(0.005f, -0.004f));
        const float cumulus = ramp(0.2f, 0.42f, here);
        const float cirrus = 0.3f * ramp(0.05f, 0.7f, wisps.fractal(uv * Vec2(4, 12), 5, 0.6f));
        const float light = 1 - 0.65f * ramp(0.28f, 0.8f, here) + 1.6f * (here - towardSun) * cumulus;
        const float star = std::pow(ramp(0.996f, 1, stars.speckle(uv * float(kSide))), 4.0f);
        return Color{cumulus + cirrus * (1 - cumulus), glm::clamp(light, 0.0f, 1.0f), star, 1};
    });
}

/// Red and green are the surface's slopes along x and z, with 0.5 for level; blue is its height. It tiles.
Image makeWaves() {
    constexpr int kSide = 256;
    const Noise swell(21, 4), chop(22, 12);
    const auto height = [&](Vec2 uv) {
        return 0.6f * swell.fractal(uv * Vec2(4, 8), 2) + 0.4f * chop.fractal(uv * Vec2(12, 24), 3, 0.45f);
    };
    return Image::generate(kSide, kSide, [&](Vec2 uv) {
        constexpr float kReach = 1.0f / kSide, kSteepness = 1.7f;
        const Vec2 slope(height(uv + Vec2(kReach, 0)) - height(uv - Vec2(kReach, 0)),
                         height(uv + Vec2(0, kReach)) - height(uv - Vec2(0, kReach)));
        const Vec3 color = glm::clamp(0.5f + Vec3(slope * kSteepness, 0.7f * height(uv)), 0.0f, 1.0f);
        return Color{color.r, color.g, color.b, 1};
    });
}

/// A disc out to beyond the horizon, which the sea's shaders keep under the eye. Its rings widen with
/// distance, so no triangle spans so much depth that the shoreline could flicker.
Model makeSeaDisc() {
    constexpr int kSectors = 12, kRings = 10;
    constexpr float kFirstRadius = 2, kWidening = 4;
    const auto at = [](int sector, float radius) {
        const Vec2 point = direction(360.0f * static_cast<float>(sector % kSectors) / kSectors) * radius;
        return Vec3(point.x, 0, point.y);
    };
    Mesh disc;
    for (int sector = 0; sector < kSectors; ++sector) {
        disc.addTriangle({0, 0, 0}, at(sector + 1, kFirstRadius), at(sector, kFirstRadius));
        for (int ring = 1; ring < kRings; ++ring) {
            const float outer = kFirstRadius * std::pow(kWidening, static_cast<float>(ring));
            const float inner = outer / kWidening;
            disc.addQuad(at(sector + 1, outer), at(sector, outer), at(sector, inner), at(sector + 1, inner));
        }
    }
    Model model;
    model.node("disc").add(disc.mapTo({0, 0}).weld(), {});
    return model;
}

}  // namespace

void runRecipe(Output& output) {
    output.save("textures/sky.png", makeSky());
    output.save("textures/waves.png", makeWaves());
    output.save("models/sea.glb", makeSeaDisc());
}

}  // namespace bake
