/*
 * Derives from a camera and its viewpoint what drawing needs in eye space: axes, scales and twelve
 * culling planes. A box must pass the planes of both the projection and the culling matrix to be
 * seen.
 */
#include "engine/render/frame/view.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <span>

namespace engine {
namespace {

/// Twice the tangent of half of 60 degrees, the view in which apparent distances are true.
constexpr float kPlainViewHeight = 1.1547f;
constexpr std::size_t kNearPlane = 4;

/// Left, right, bottom, top, near, far.
void findPlanes(const DMat4& toClip, std::span<Vec4, 6> planes) {
    for (int i = 0; i < 6; ++i) {
        // A point is inside while w + x, w - x and so on are not negative. Dividing by the
        // normal's length makes the result a true distance, which sees() needs.
        const DVec4 plane = glm::row(toClip, 3) + glm::row(toClip, i / 2) * (i % 2 == 0 ? 1.0 : -1.0);
        planes[i] = plane / glm::length(DVec3(plane));
    }
}

}  // namespace

View::View(const Camera& camera, const Viewpoint& viewpoint, Vec2 pixels, float screenHeight, float detail)
    : eye(glm::inverse(viewpoint.view)[3]),
      turn(glm::dmat3(viewpoint.view)),
      projection(viewpoint.projection),
      right(glm::row(turn, 0)),
      up(glm::row(turn, 1)),
      forward(glm::row(turn, 2)),
      layers(camera.layers),
      orthographic(camera.orthographic),
      mirrored(glm::determinant(turn) < 0),
      oblique(projection[0][2] != 0 || projection[1][2] != 0),
      nearClip(camera.nearClip),
      farClip(camera.farClip),
      pixelScale_(static_cast<float>(2 / (projection[1][1] * pixels.y))),
      apparentScale_(pixelScale_ * screenHeight / (kPlainViewHeight * detail)) {
    findPlanes(projection * turn, std::span(planes_).first<6>());
    // The culling matrix starts from world space, so moving by the eye first lets it take eye
    // space.
    findPlanes(glm::translate(viewpoint.culling, eye), std::span(planes_).last<6>());
}

// Rejects only a box wholly outside one plane, so one near a corner of the frustum may pass
// unseen.
bool View::sees(const Box& box) const {
    return std::ranges::none_of(planes_, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), box.center) + plane.w < -box.reachAlong(Vec3(plane));
    });
}

bool View::looksThroughSurface() const {
    return oblique && planes_[kNearPlane].y < -0.99f;
}

}  // namespace engine
