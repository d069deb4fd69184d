/*
 * Turns a camera's pose and lens settings into view and projection matrices in double precision,
 * and converts layer masks to and from lists. obliqueProjection() starts from projectionMatrix(),
 * which takes its shape from effectiveAspect().
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

std::uint32_t bitsOf(const Value& range) {
    const std::string text = range.isText() ? range.asText() : std::to_string(range.asInt());
    const std::size_t dash = text.find('-');
    const auto first = parseInt(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : parseInt(text.substr(dash + 1));
    // These limits also keep both shifts below 32, beyond which they would be undefined.
    if (!first || !last || *last < *first || *last >= kLayerCount)
        range.fail("expected a layer from 0 to 31, or a range such as 0-19");
    // The first term keeps the bits up to `last`, the second those from `first`: 3-5 gives 0x3F &
    // ~0x7 = 0x38.
    return (~0u >> (kLayerCount - 1 - *last)) & (~0u << *first);
}

}  // namespace

void Codec<LayerMask>::read(LayerMask& field, const Value& value, const LoadContext&) {
    field.bits = 0;
    for (const Value& range : value.asList()) field.bits |= bitsOf(range);
}

Value Codec<LayerMask>::write(LayerMask field) {
    Value::List layers;
    // Ranges are not restored: 0-2 is written as 0, 1, 2.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (field.has(layer)) layers.emplace_back(layer);
    }
    return layers;
}

float Camera::effectiveAspect() const {
    // A set aspect wins over the target's, and that over the window's.
    if (aspect > 0) return aspect;
    if (target) return targetSize.x / targetSize.y;
    const Graphics& graphics = engine().graphics();
    return static_cast<float>(graphics.width()) / static_cast<float>(graphics.height());
}

DMat4 Camera::viewMatrix() const {
    const Pose& pose = object().drawnPose();
    // The conjugate inverts only a unit quaternion, hence the normalizing. The translation applies
    // to a point first, then the rotation; the object's scale plays no part.
    const glm::dquat inverse = glm::conjugate(glm::normalize(glm::dquat(pose.rotation)));
    return glm::translate(glm::mat4_cast(inverse), -pose.position);
}

DMat4 Camera::projectionMatrix() const {
    const double shape = effectiveAspect();
    const double near = nearClip, far = std::max<double>(farClip, near + 1e-3);
    if (orthographic) {
        // Half the height: a size of 5 with an aspect of 2 shows 20 by 10.
        const double half = std::max(orthographicSize, 1e-6f);
        return glm::orthoLH_NO(-half * shape, half * shape, -half, half, near, far);
    }
    const double angle = glm::radians(std::clamp<double>(fieldOfView, 0.1, 179));
    // A near distance of zero would ruin the depth, and an angle of 0 or 180 degrees has no usable
    // tangent.
    return glm::perspectiveLH_NO(angle, shape, std::max(near, 1e-4), far);
}

DMat4 Camera::obliqueProjection(DVec4 plane) const {
    DMat4 projection = projectionMatrix();
    // The far plane tilts too; it is made to pass through the frustum's corner farthest from the new near
    // one.
    const DVec4 corner = glm::inverse(projection) * DVec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
    // The new third row makes z + w equal to dot(scaled, point). On the plane that is 0, which is
    // the near depth of -1. At the corner, where w is 1, it is 2, so z is 1, the far depth. The
    // lower limit avoids dividing by zero.
    const DVec4 scaled = plane * (2 / std::max(glm::dot(plane, corner), 1e-6));
    for (int column = 0; column < 4; ++column) projection[column][2] = scaled[column] - projection[column][3];
    return projection;
}

void Camera::describe(Fields& fields) {
    fields.add("fieldOfView", fieldOfView);
    fields.add("nearClip", nearClip);
    fields.add("farClip", farClip);
    fields.add("orthographic", orthographic);
    fields.add("orthographicSize", orthographicSize);
    fields.add("aspect", aspect);
    fields.add("layers", layers);
    fields.add("clear", clear);
    fields.add("background", background);
    fields.add("order", order);
    fields.add("target", target);
    fields.add("targetSize", targetSize);
    fields.add("refreshInterval", refreshInterval);
}

}  // namespace engine
