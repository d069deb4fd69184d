#include "engine/render/frame/daylight.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// The eye adapts: twice the sun looks only about a quarter brighter, and no sun is never pitch black.
float brightnessOf(float sunStrength) {
    return std::pow(std::max(sunStrength, 0.04f), 0.35f);
}

/// Fog that hides things at this distance hides the sky too.
constexpr float kSkyDistance = 20000;
/// The share of the sunlight that thick fog scatters into light from all sides.
constexpr float kScattered = 0.75f;

void addSky(Daylight& light, const Material& sky) {
    light.sunLight *= Vec3(sky.vector("sunLight"));
    light.skyLight = sky.vector("skyLight");
    light.groundLight = sky.vector("groundLight");
    light.airColor = sky.vector("horizon");
}

void addFog(Daylight& light, const Fog& fog) {
    if (fog.mode == FogMode::Exponential) {
        light.density = fog.density;
    } else {
        light.slope = -1 / std::max(fog.end - fog.start, 1e-3f);
        light.offset = 1 - light.slope * fog.start;
    }
    light.overcast = 1 - light.visibility(kSkyDistance);
    light.airColor = glm::mix(light.airColor, Vec3(toVec4(fog.color)), light.overcast);

    const Vec3 scattered = light.sunLight * (kScattered * light.overcast);
    light.sunLight -= scattered;
    light.skyLight += 0.5f * scattered;
    light.groundLight += 0.3f * scattered;
}

void addMurk(Daylight& light, const Murk& murk, const View& view) {
    const auto height = static_cast<float>(view.eye.y - murk.object().drawnPose().position.y);
    if (view.oblique ? !view.looksThroughSurface() : height >= 0) return;
    light.aboveMurk = std::max(height, 0.0f);
    light.airColor = Vec3(toVec4(murk.color)) * light.diffuse();
    light.density = murk.density;
    light.offset = 1;
    light.slope = 0;
    if (height < 0) {
        // Water takes the red out of the light.
        const Vec3 tint = glm::mix(Vec3(1), normalized(Vec3(toVec4(murk.color))), 0.6f);
        for (Vec3* source : {&light.sunLight, &light.skyLight, &light.groundLight}) *source *= tint;
    }
}

}  // namespace

Daylight::Daylight(const Graphics& graphics, const Stage& stage, const View& view, Clear clear) {
    if (stage.sun) {
        toSun = -stage.sun->object().forward();
        sunLight = toVec4(stage.sun->color);
    }
    if (graphics.sky) addSky(*this, *graphics.sky);
    if (stage.sun) {
        for (Vec3* source : {&sunLight, &skyLight, &groundLight})
            *source *= brightnessOf(stage.sun->strength());
    }
    if (clear == Clear::Color) return;

    if (graphics.fog.enabled) addFog(*this, graphics.fog);
    if (const float haze = graphics.sky ? graphics.sky->number("hazeDistance") : 0; haze > 0)
        density += 1 / haze;
    if (stage.murk) addMurk(*this, *stage.murk, view);
}

float Daylight::visibility(float distance) const {
    return std::exp(-density * distance) * std::clamp(offset + slope * distance, 0.0f, 1.0f);
}

}  // namespace engine
