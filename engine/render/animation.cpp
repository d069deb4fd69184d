/*
 * Plays one clip at a time by writing local positions, rotations and scales to the objects its
 * tracks name. play() only sets `playing`; frame() notices the difference, calls begin() to look
 * up the targets, then advances the time and applies each track. A new clip fades in from wherever
 * the objects are, so the old clip need not keep running.
 */
#include "engine/render/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/model_file.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;

constexpr float kFadeSeconds = 0.15f;

// Keys hold w last, while the quaternion's constructor takes it first.
Quat toQuat(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

/// Moves the object `weight` of the way to where the track has it at `time`.
void apply(const Track& track, float time, float weight, Object& object) {
    // Finds the first key after `time`. With keys at 0, 1 and 2, time 1.25 gives a = 1, b = 2 and
    // share 0.25. Before the first or after the last key a equals b, which holds that key and
    // avoids dividing by zero. The track needs at least one key.
    const std::size_t later = std::ranges::upper_bound(track.times, time) - track.times.begin();
    const std::size_t a = later == 0 ? 0 : later - 1, b = std::min(later, track.times.size() - 1);
    const float share = a == b ? 0 : (time - track.times[a]) / (track.times[b] - track.times[a]);
    if (track.property == Track::Property::Rotation) {
        const Quat rotation = glm::slerp(toQuat(track.values[a]), toQuat(track.values[b]), share);
        object.setLocalRotation(weight < 1 ? glm::slerp(object.localRotation(), rotation, weight) : rotation);
        return;
    }
    const Vec3 value = glm::mix(track.values[a], track.values[b], share);
    if (track.property == Track::Property::Position) {
        object.setLocalPosition(glm::mix(object.localPosition(), value, weight));
    } else {
        object.setLocalScale(glm::mix(object.localScale(), value, weight));
    }
}

}  // namespace

std::shared_ptr<AnimationSet> AnimationSet::load(Assets& assets, const std::string& path) {
    auto animations = assets.load<ModelFile>(path)->animations;
    if (!animations) throw ContentError(path + ": the model has no clips");
    return animations;
}

void Animation::describe(Fields& fields) {
    fields.add("clips", clips);
    fields.add("playing", playing);
}

void Animation::play(std::string_view clip) {
    // An unknown name throws before `playing` changes, so the current clip goes on.
    if (playing != clip) playing = clipNamed(clip).name;
}

void Animation::setSpeed(std::string_view clip, float speed) {
    speeds_[&clipNamed(clip)] = speed;
}

void Animation::frame() {
    // Forgetting the clip makes a later play() of the same name start from its beginning.
    if (playing.empty()) current_ = nullptr;
    if (playing.empty() || object().pose().axes[0] == Vec3(0)) return;
    if (!current_ || current_->name != playing) begin(clipNamed(playing));

    const float seconds = engine().clock().frameTime();
    const auto speed = speeds_.find(current_);
    time_ += seconds * (speed == speeds_.end() ? 1 : speed->second);
    // floor() also wraps negative speeds: in a clip of 2 seconds, -0.5 becomes 1.5. A clip of
    // length 0 is left out, as it would divide by zero.
    if (current_->seconds > 0) time_ -= current_->seconds * std::floor(time_ / current_->seconds);
    // The share of what remains gives an even fade: with 0.15 left and frames of 0.05, the weights
    // are 1/3, 1/2 and 1.
    const float weight = fadeLeft_ > seconds ? seconds / fadeLeft_ : 1;
    fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i]) apply(current_->tracks[i], time_, weight, *targets_[i]);
    }
}

const AnimationClip& Animation::clipNamed(std::string_view name) const {
    if (clips) {
        const auto clip = std::ranges::find(clips->clips, name, &AnimationClip::name);
        if (clip != clips->clips.end()) return *clip;
    }
    throw MissingError("the clip \"" + std::string(name) + "\" of \"" + object().name() + "\"");
}

void Animation::begin(const AnimationClip& clip) {
    current_ = &clip;
    time_ = 0;
    fadeLeft_ = kFadeSeconds;
    targets_.clear();
    // Entries match the tracks by index, so a target that is not found must keep its empty place.
    for (const Track& track : clip.tracks) targets_.push_back(object().anyChild(track.path));
}

}  // namespace engine
