#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/material.h"

namespace engine {

enum class FogMode { Linear, Exponential };

constexpr std::array<std::string_view, 2> enumNames(FogMode) {
    return {"linear", "exponential"};
}

/// Comes on top of the haze that the sky material gives. Thick fog hides the sky as well.
struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.5f, 0.5f, 0.5f};
    /// Linear fog: where it begins, and where nothing can be seen any more.
    float start = 0, end = 300;
    /// Exponential fog: e^(-density * distance) of a thing is seen.
    float density = 0.01f;

    void describe(Fields& fields);
};

/// Gives Graphics the sky and fog that a scene starts with.
class Atmosphere final : public Component {
public:
    std::shared_ptr<Material> sky;
    Fog fog;

    void describe(Fields& fields) override;
    void created() override;
};

/// Everything lower than its object lies in murky water, which takes the place of sky and fog down there.
class Murk final : public Component {
public:
    /// In full daylight.
    Color color;
    /// e^(-density * distance) of a thing is seen.
    float density = 0.1f;

    void describe(Fields& fields) override;
};

}  // namespace engine
