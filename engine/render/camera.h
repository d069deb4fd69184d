#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

using DVec4 = glm::dvec4;
using DMat4 = glm::dmat4;

/// A set of layers. In content it is a list of layers and ranges, such as [0-19, 26].
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool has(int layer) const { return (bits >> layer & 1) != 0; }
    LayerMask without(int layer) const { return {bits & ~(1u << layer)}; }
};

class LoadContext;
class Value;
template <class T>
struct Codec;

template <>
struct Codec<LayerMask> {
    static void read(LayerMask& field, const Value& value, const LoadContext& context);
    static Value write(LayerMask field);
};

/// What a camera's picture starts from.
enum class Clear {
    Sky,
    /// The camera's `background`. Such a camera sees no fog or haze either.
    Color,
    /// What earlier cameras drew.
    Nothing
};

constexpr std::array<std::string_view, 3> enumNames(Clear) {
    return {"sky", "color", "nothing"};
}

/// The matrices of one picture, for drawing it from somewhere other than a camera's own pose.
struct Viewpoint {
    /// From the world to a space with the eye at the origin looking along +z. It may mirror.
    DMat4 view{1};
    DMat4 projection{1};
    /// Only what lies in the frustum of this world-to-clip matrix is drawn.
    DMat4 culling{1};
};

/// Looks along its object's +z, and draws while it is enabled: onto the screen, or into `target` whenever
/// something that shows the target can be seen.
class Camera final : public Component {
public:
    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 60;
    float nearClip = 0.3f, farClip = 1000;
    bool orthographic = false;
    /// Half the height of an orthographic picture, in world units.
    float orthographicSize = 5;
    /// Width over height; 0 takes that of the screen or target.
    float aspect = 0;
    LayerMask layers;
    Clear clear = Clear::Sky;
    Color background = colors::kBlack;
    /// Of the cameras with one destination, a higher order draws later.
    int order = 0;

    std::shared_ptr<Texture> target;
    /// In pixels.
    Vec2 targetSize{256};
    /// The target is drawn anew every so many frames.
    int refreshInterval = 1;

    float effectiveAspect() const;
    /// For the pose that is drawn in this frame.
    DMat4 viewMatrix() const;
    DMat4 projectionMatrix() const;
    /// The projection with its near plane replaced by `plane` (normal and offset, in view space). What lies
    /// on the side that the normal points to is kept.
    DMat4 obliqueProjection(DVec4 plane) const;

    void describe(Fields& fields) override;
};

}  // namespace engine
