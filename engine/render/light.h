#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightKind {
    Point,
    /// Shines along its object's +z, casts the shadows and sets how bright the sky's own light is.
    Sun
};

constexpr std::array<std::string_view, 2> enumNames(LightKind) {
    return {"point", "sun"};
}

class Light final : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1;
    /// Turns `intensity`, which may be on any scale, into strength; 1 is fully lit.
    float gain = 1;
    /// World units at which a point light has faded out. At 0 it lights nothing and costs nothing.
    float range = 0;
    /// Whether the meshes of its object and of the objects below it shine in its colour, by its strength.
    bool glow = false;

    float strength() const { return intensity * gain; }

    void describe(Fields& fields) override;
};

}  // namespace engine
