/*
 * Emits particles and works out their look on demand, storing only how each one was born.
 * lateFrame() advances the time, drops old births and adds new ones along the way from the
 * previous frame's emitter to the present one. sprites() then computes position, size and colour
 * from a birth and its age, with no state moved from frame to frame. Births are kept in the
 * coordinates of a frame object, whose id they carry.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A direction up to `degrees` off +z, even over that part of the sphere.
Vec3 randomDirection(Random& random, float degrees) {
    // Equal steps in z cover equal areas of a sphere, so an even choice of z spreads the
    // directions evenly. At 180 degrees z runs from -1 to 1, the whole sphere.
    const float z = random.between(std::cos(glm::radians(std::min(degrees, 180.0f))), 1);
    const float around = random.between(0, 2 * std::numbers::pi_v<float>);
    // Rounding could make the difference slightly negative, which the square root must not see.
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(around), across * std::sin(around), z};
}

Color colorAt(const std::vector<Color>& colors, float life) {
    if (colors.empty()) return {1, 1, 1, 1 - life};
    // Colours are spaced evenly over the life: with 3 of them, life 0.25 gives place 0.5, halfway
    // between the first and the second.
    const float place = life * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // The second index is held at the last colour, which covers a single colour and a place
    // rounded up to the end.
    const Color &a = colors[index], &b = colors[std::min(index + 1, colors.size() - 1)];
    const float share = place - static_cast<float>(index);
    return {glm::mix(a.r, b.r, share), glm::mix(a.g, b.g, share), glm::mix(a.b, b.b, share),
            glm::mix(a.a, b.a, share)};
}

}  // namespace

void ParticleSystem::describe(Fields& fields) {
    fields.add("startLifetime", startLifetime);
    fields.add("startSize", startSize);
    fields.add("lifetimeGain", lifetimeGain);
    fields.add("sizeGain", sizeGain);
    fields.add("scaled", scaled);
    fields.add("rate", rate);
    fields.add("spacing", spacing);
    fields.add("burst", burst);
    fields.add("delay", delay);
    fields.add("duration", duration);
    fields.add("maxParticles", maxParticles);
    fields.add("space", space);
    fields.add("radius", radius);
    fields.add("speed", speed);
    fields.add("spread", spread);
    fields.add("drag", drag);
    fields.add("acceleration", acceleration);
    fields.add("variation", variation);
    fields.add("spin", spin);
    fields.add("style", style);
    fields.add("streakTime", streakTime);
    fields.add("sizeOverLife", sizeOverLife);
    fields.add("colorOverLife", colorOverLife);
    fields.add("material", material);
}

void ParticleSystem::activated() {
    // `born_` and `owed_` are not reset, so the births after a restart get new numbers and
    // therefore new random values.
    births_.clear();
    previous_.reset();
    time_ = 0;
    burstDone_ = false;
}

void ParticleSystem::lateFrame() {
    const float seconds = engine().clock().frameTime();
    time_ += seconds;
    while (!births_.empty() && births_.front().time + births_.front().lifetime < time_) births_.pop_front();
    // Forgetting the previous birth keeps a later start from drawing a trail across the pause.
    if (!emitting()) return previous_.reset();

    const Birth now = birthNow();
    // Positions in different frames cannot be blended, so a change of frame starts afresh from
    // here.
    if (!previous_ || previous_->frame != now.frame) previous_ = now;
    if (!burstDone_) emit(burst, now);
    burstDone_ = true;

    owed_ += rate * seconds;
    if (spacing > 0) owed_ += glm::distance(previous_->position, now.position) / spacing;
    // Only whole particles are born and the fraction is carried over. At rate 50 and 60 frames a
    // second, 0.83 is owed after the first frame and none is born; the second brings it to 1.67,
    // so one is born and 0.67 stays.
    const float due = std::floor(owed_);
    owed_ -= due;
    // Limited while still a float, so that a huge number never reaches the conversion to int. What
    // exceeds the limit is dropped, not owed.
    emit(static_cast<int>(std::min(due, static_cast<float>(maxParticles))), now);
    previous_ = now;
}

bool ParticleSystem::emitting() const {
    if (startLifetime <= 0 || startSize <= 0 || time_ < delay) return false;
    // The burst is still to come, so this holds even with no rate or spacing; lateFrame() marks it
    // done after one pass.
    if (!burstDone_) return true;
    return (rate > 0 || spacing > 0) && (duration <= 0 || time_ < delay + duration);
}

ParticleSystem::Birth ParticleSystem::birthNow() const {
    Birth birth{.time = time_,
                .position = Vec3(0),
                .rotation = Quat(1, 0, 0, 0),
                .lifetime = startLifetime * lifetimeGain,
                .size = startSize * sizeGain,
                .scale = scaled ? std::abs(object().worldScale().x) : 1,
                .frame = frameObject().id()};
    if (space) {
        // A trail must start where the object is seen, which is up to a step behind where it is.
        scene().beginDrawing();
        const Pose &emitter = object().drawnPose(), &frame = space->drawnPose();
        // For a unit quaternion the conjugate is the inverse, so this turns world directions into
        // the frame's.
        const Quat intoFrame = glm::conjugate(frame.rotation);
        birth.position = intoFrame * Vec3(emitter.position - frame.position);
        birth.rotation = intoFrame * emitter.rotation;
        // An emitter flattened along any axis still gives births, but of size 0.
        if (glm::determinant(emitter.axes) == 0) birth.size = 0;
    }
    return birth;
}

/// Spreads the births evenly over the way and the time since the last frame.
void ParticleSystem::emit(int count, const Birth& now) {
    for (int i = 1; i <= count; ++i) {
        // Shares end at 1 and leave out 0, where the previous frame's last birth already lies: a
        // count of 4 gives 0.25, 0.5, 0.75 and 1. Only time and position are blended; the rest is
        // as it is now.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        Birth& birth = births_.emplace_back(now);
        birth.time = glm::mix(previous_->time, now.time, static_cast<double>(share));
        birth.position = glm::mix(previous_->position, now.position, share);
        birth.number = ++born_;
    }
    while (std::ssize(births_) > std::max(maxParticles, 0)) births_.pop_front();
}

std::vector<ParticleSystem::Sprite> ParticleSystem::sprites() const {
    std::vector<Sprite> result;
    if (births_.empty()) return result;
    const std::uint64_t frame = frameObject().id();
    // Births are in the frame's coordinates, so the acceleration is turned into them by the
    // inverse of the frame's rotation.
    const Vec3 pull = glm::conjugate(frameObject().rotation()) * acceleration;
    const auto add = [&](const Birth& birth) {
        if (birth.frame != frame) return;
        if (const auto sprite = spriteOf(birth, pull)) result.push_back(*sprite);
    };
    result.reserve(births_.size() + 1);
    for (const Birth& birth : births_) add(birth);
    // The ribbon gets one more point of age 0 at the emitter's present place. It is not stored,
    // and reserve() has counted it.
    if (style == ParticleStyle::Ribbon && emitting()) add(birthNow());
    return result;
}

std::optional<ParticleSystem::Sprite> ParticleSystem::spriteOf(const Birth& birth, Vec3 pull) const {
    // The same seed gives the same values at every call, which keeps a particle steady from frame
    // to frame. A draw added or removed here shifts the values of those after it.
    Random random(id() << 32 | birth.number);
    // With a variation of 0.25 the factor lies between 0.75 and 1, so the stated value is the
    // upper limit.
    const auto varied = [&](float value) { return value * random.between(1 - variation, 1); };
    const auto age = static_cast<float>(time_ - birth.time);
    const float life = age / varied(birth.lifetime);
    // Written as a negation so that a NaN, as from 0 divided by 0, is also turned away.
    if (!(life >= 0 && life < 1)) return std::nullopt;

    const Vec3 launch = birth.rotation * randomDirection(random, spread) * varied(speed);
    Vec3 offset = randomDirection(random, 180);
    // The cube root fills the ball evenly instead of crowding its centre: a draw of 0.125 lands at
    // half the radius.
    offset *= radius * std::cbrt(random.between(0, 1));
    const float kept = std::exp(-drag * age);
    // Drag makes the launch speed decay exponentially, and this is the distance covered: with drag
    // 2 and age 1, `kept` is 0.135 and the way 0.43 times the launch. Without drag the formula
    // would divide by zero, so the age is used. The acceleration is not slowed.
    offset += launch * (drag > 0 ? (1 - kept) / drag : age) + pull * (0.5f * age * age);
    const float growth = sizeOverLife.points.empty() ? 1 : sizeOverLife(life);
    const float size = varied(birth.size) * growth * birth.scale;
    const float startAngle = random.between(0, 360);
    return Sprite{.position = birth.position + offset * birth.scale,
                  .velocity = (launch * kept + pull * age) * birth.scale,
                  .size = size,
                  .degrees = startAngle + random.between(-spin, spin) * age,
                  .color = colorAt(colorOverLife, life)};
}

}  // namespace engine
