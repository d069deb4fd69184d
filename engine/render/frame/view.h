#pragma once

#include <array>

#include "engine/render/camera.h"

namespace engine {

/// A box along the world's axes, relative to an eye.
struct Box {
    Vec3 center{0}, halfSize{0};

    float distanceTo(Vec3 point) const {
        return glm::length(glm::max(glm::abs(point - center) - halfSize, 0.0f));
    }
    /// Half its extent along a direction of length 1.
    float reachAlong(Vec3 direction) const { return glm::dot(glm::abs(direction), halfSize); }
};

/// One picture to be drawn. Drawing works in *eye space*: the world's axes with the origin at the eye, so
/// that single precision is enough wherever the eye is.
class View {
public:
    /// `screenHeight` and `detail` set the apparent distances; see MeshRenderer.
    View(const Camera& camera, const Viewpoint& viewpoint, Vec2 pixels, float screenHeight, float detail);

    bool sees(const Box& box) const;
    float apparent(float distance) const { return orthographic ? apparentScale_ : distance * apparentScale_; }
    /// World units that one pixel covers at that distance.
    float pixelSize(float distance) const { return orthographic ? pixelScale_ : distance * pixelScale_; }
    /// Whether its near plane is tilted to keep only what lies below a level surface.
    bool looksThroughSurface() const;

    DVec3 eye;
    /// From eye space to view space.
    DMat4 turn;
    DMat4 projection;
    Vec3 right, up, forward;
    LayerMask layers;
    bool orthographic;
    bool mirrored;
    /// Whether the near plane is not square to the line of sight.
    bool oblique;
    float nearClip, farClip;

private:
    /// Inward normals and offsets in eye space: the frustum of the projection, then that for culling.
    std::array<Vec4, 12> planes_;
    float pixelScale_, apparentScale_;
};

}  // namespace engine
