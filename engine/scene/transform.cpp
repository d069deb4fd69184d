// The transform half of Object.

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using DMat3 = glm::dmat3;

// Scaled axes carry points into the world, while rotations multiply apart from scale. Under an
// unturned parent at x = 10 with scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
Pose compose(const Pose* parent, DVec3 position, Quat rotation, Vec3 scale) {
    Mat3 axes = glm::mat3_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
    if (!parent) return {position, rotation, axes};
    return {parent->position + DMat3(parent->axes) * position, parent->rotation * rotation,
            parent->axes * axes};
}

/// How far `axes` reach along each axis of `rotation`.
Vec3 stretch(const Mat3& axes, Quat rotation) {
    // Dot products rather than lengths keep the sign, so a mirrored axis of scale -2 gives -2.
    const Mat3 unit = glm::mat3_cast(rotation);
    return {glm::dot(axes[0], unit[0]), glm::dot(axes[1], unit[1]), glm::dot(axes[2], unit[2])};
}

/// `fallback` stands in along the axes on which the frame is flat.
DVec3 intoFrame(const Pose& frame, DVec3 point, DVec3 fallback) {
    const DMat3 axes(frame.axes);
    const DVec3 offset = point - frame.position;
    if (glm::determinant(axes) != 0) return glm::inverse(axes) * offset;
    for (int axis = 0; axis < 3; ++axis) {
        // Projection gives the coordinate in units of the axis: an offset of 6 along an axis of
        // length 2 gives 12 / 4 = 3.
        const double square = glm::dot(axes[axis], axes[axis]);
        if (square > 0) fallback[axis] = glm::dot(offset, axes[axis]) / square;
    }
    return fallback;
}

/// The world scale that an object with this local rotation and a local scale of 1 has under `parent`.
Vec3 inheritedScale(const Object* parent, Quat localRotation) {
    if (!parent) return Vec3(1);
    const Pose& above = parent->pose();
    // An unturned parent stretched by 2 along y gives (2, 1, 1) to a child turned 90 degrees about
    // z, whose x lies along that y.
    return stretch(above.axes * glm::mat3_cast(localRotation), above.rotation * localRotation);
}

}  // namespace

// Must run before local_ is written, as it saves the old placement. Only the first change in a
// step saves it: going from 0 to 1 and then to 3 still blends from 0. A change outside a step ends
// the blending.
void Object::beforeChange() {
    const Clock& clock = scene_->clock_;
    if (!clock.inStep()) {
        changedInStep_ = 0;
    } else if (changedInStep_ != clock.stepCount()) {
        changedInStep_ = clock.stepCount();
        beforeStep_ = local_;
    }
    poseStale_ = true;
    reportMoved();
}

void Object::skipBlending() {
    changedInStep_ = 0;
}

void Object::setLocalPosition(Vec3 position) {
    if (DVec3(position) == local_.position) return;
    beforeChange();
    local_.position = position;
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    beforeChange();
    // Kept at unit length, since setRotation() and setParent() use the conjugate as the inverse.
    local_.rotation = glm::normalize(rotation);
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    poseStale_ = true;
    reportMoved();
}

const Pose& Object::pose() const {
    const Pose* above = parent_ ? &parent_->pose() : nullptr;
    // Read after parent_->pose(), which may have raised it. Comparing versions lets a child notice
    // a changed parent without being told.
    const std::uint64_t aboveVersion = parent_ ? parent_->poseVersion_ : 0;
    if (poseStale_ || parentVersion_ != aboveVersion) {
        pose_ = compose(above, local_.position, local_.rotation, scale_);
        parentVersion_ = aboveVersion;
        poseStale_ = false;
        ++poseVersion_;
    }
    return pose_;
}

const Pose& Object::drawnPose() const {
    if (drawnStamp_ == scene_->drawStamp_) return drawn_;
    Placement local = local_;
    // Only a change from the latest step is blended: going from 0 to 10, a fraction of 0.25 draws
    // at 2.5.
    if (const Clock& clock = scene_->clock_; changedInStep_ != 0 && changedInStep_ == clock.stepCount()) {
        const float fraction = clock.stepFraction();
        local.position = glm::mix(beforeStep_.position, local_.position, static_cast<double>(fraction));
        local.rotation = glm::normalize(glm::slerp(beforeStep_.rotation, local_.rotation, fraction));
    }
    drawn_ = compose(parent_ ? &parent_->drawnPose() : nullptr, local.position, local.rotation, scale_);
    drawnStamp_ = scene_->drawStamp_;
    return drawn_;
}

void Object::setPrecisePosition(DVec3 position) {
    if (position == pose().position) return;
    beforeChange();
    // Along an axis that the parent has flattened, the old local coordinate stays.
    local_.position = parent_ ? intoFrame(parent_->pose(), position, local_.position) : position;
}

void Object::setRotation(Quat rotation) {
    if (rotation == pose().rotation) return;
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setParent(Object* parent) {
    if (parent == parent_ || deleted()) return;
    if (parent && parent->deleted()) throw MissingError('"' + parent->name_ + "\" is not there");
    // Refuses to mix scene and template, and refuses a parent at or below this object, which would
    // close a loop.
    if (parent && (parent->inScene_ != inScene_ || parent->isWithin(*this))) {
        throw std::logic_error('"' + name_ + "\" cannot be put under \"" + parent->name_ + '"');
    }

    const Pose world = pose();
    const Vec3 inheritedBefore = inheritedScale(parent_, local_.rotation);
    unlink();
    link(parent);
    local_.position = parent ? intoFrame(parent->pose(), world.position, DVec3(0)) : world.position;
    local_.rotation =
        glm::normalize(parent ? glm::conjugate(parent->rotation()) * world.rotation : world.rotation);
    // Depends on the new rotation, so it comes after it. If the old parent passed on 2 and the new
    // one 4, the factor is 0.5 and a scale of 3 becomes 1.5, still 6 in the world.
    const Vec3 inherited = inheritedScale(parent, local_.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Leaving a factor of about 1 out keeps a scale exact between unscaled parents.
        const float factor = inherited[axis] != 0 ? inheritedBefore[axis] / inherited[axis] : 1;
        if (std::abs(factor - 1) > 1e-5f) scale_[axis] *= factor;
    }
    // beforeStep_ is relative to the old parent, so it cannot be blended with the new placement.
    skipBlending();
    reportMoved();
    refreshActivity();
}

Vec3 Object::worldScale() const {
    const Pose& world = pose();
    return stretch(world.axes, world.rotation);
}

float Object::distanceTo(const Object& other) const {
    return static_cast<float>(glm::distance(pose().position, other.pose().position));
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    const Pose& world = pose();
    return Vec3(world.position + DVec3(world.axes * localPoint));
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    return Vec3(intoFrame(pose(), worldPoint, DVec3(0)));
}

void Object::placeAt(const Object& other) {
    // A copy, because pose() returns a reference to a cache that may be rewritten once this object
    // moves, as when `other` is below it.
    const Pose target = other.pose();
    setPrecisePosition(target.position);
    setRotation(target.rotation);
}

void Object::lookAt(Vec3 point, Vec3 upHint) {
    // Subtracts in double before narrowing, so that a short distance far from the origin is not
    // rounded away.
    const Vec3 direction = normalized(Vec3(DVec3(point) - pose().position));
    if (direction != Vec3(0)) setRotation(lookRotation(direction, upHint));
}

}  // namespace engine
