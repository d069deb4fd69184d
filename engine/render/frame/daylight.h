#pragma once

#include <optional>

#include "engine/render/frame/stage.h"

namespace engine {

class Graphics;

/// The sun, the sky's light and the air, as one view sees them.
struct Daylight {
    Daylight(const Graphics& graphics, const Stage& stage, const View& view, Clear clear);

    /// The share of a thing's own colour that is left at that distance.
    float visibility(float distance) const;
    /// The light on something without a direction, such as smoke.
    Vec3 diffuse() const { return skyLight + 0.7f * sunLight; }

    Vec3 toSun = kUp;
    Vec3 sunLight{0};
    /// On surfaces that face up and down.
    Vec3 skyLight{0.6f}, groundLight{0.4f};
    /// What distant things fade to.
    Vec3 airColor{0};
    /// Visibility is e^(-density * d) times (offset + slope * d) held between 0 and 1.
    float density = 0, offset = 1, slope = 0;
    /// How much of the sky the fog hides, 0 to 1.
    float overcast = 0;
    /// Set when the view is of things in murky water: how far the eye is above it, 0 once inside.
    std::optional<float> aboveMurk;
};

}  // namespace engine
