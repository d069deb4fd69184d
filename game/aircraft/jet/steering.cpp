// How the AI pilot turns a jet toward the point `navyol`.

#include <algorithm>

#include "game/aircraft/jet/steps.h"

namespace game {

namespace {

/// Marks on the roll-out timer `langelsay`. It counts up while the jet banks, jumps to kRollOutStart, and
/// counts down while the wings are levelled.
constexpr float kBankedLongEnough = 1;
constexpr float kRollOutStart = 5;
constexpr float kRollOutEnd = 1.2f;
/// Wings level and on course: no more rolling out until the course is lost.
constexpr float kOnCourse = 6;

/// How far the steer point lies to the side of the jet's axis and off it in pitch.
struct Offset {
    float yaw, pitch;
};

Offset offsetFrom(const F16& jet, Vec3 axis, Vec3 toPoint) {
    const Vec3 across = glm::cross(axis, toPoint);
    return {glm::dot(across, jet.object().up()), glm::dot(across, jet.object().right())};
}

float range(const F16& jet) {
    return glm::distance(jet.navyol, jet.object().position()) + 1;
}

/// Turns against the offset. `yaw` and `bank` are degrees.
void turnToward(F16& jet, Offset offset, float yaw, float bank, float pitch) {
    jet.object().turn(0, yaw, 0);
    if (std::abs(offset.yaw) > 5 && jet.langelsay < kBankedLongEnough) jet.object().turn(0, 0, bank);
    jet.object().turn(pitch, 0, 0);
}

/// Runs the timer. Returns whether the wings are to be levelled now.
bool rollOutDue(F16& jet, Offset offset) {
    float& timer = jet.langelsay;
    if (std::abs(offset.yaw) > 20) timer = 0;
    if (timer < kBankedLongEnough && std::abs(jet.Ucaklangel) > 0.06f) timer += kStep;
    if (timer >= kBankedLongEnough && timer < 1.08f) timer = kRollOutStart;
    return timer >= 1.16f;
}

/// Returns whether the wings are level.
bool rollOut(F16& jet) {
    jet.object().turn(0, 0, jet.Ucaklangel);
    jet.langelsay -= kStep;
    if (jet.langelsay < kRollOutEnd) jet.langelsay = 0;
    return std::abs(jet.Ucaklangel) < 0.02f;
}

void levelWingsAfterTurn(F16& jet, Offset offset) {
    if (rollOutDue(jet, offset) && rollOut(jet)) jet.langelsay = 0;
}

void levelWingsOnceForAiming(F16& jet, Offset offset) {
    if (rollOutDue(jet, offset) && jet.langelsay < 5.2f && rollOut(jet) && std::abs(offset.yaw) < 10)
        jet.langelsay = kOnCourse;
}

void steerPlayersJet(F16& jet) {
    // The point is taken from the world's origin, where the floating origin keeps this jet.
    const Offset offset = offsetFrom(jet, jet.object().forward(), jet.navyol);
    const float divisor = range(jet);
    turnToward(jet, offset, -offset.yaw / divisor, -offset.yaw / 100 * kStep, -offset.pitch / divisor);
    if (jet.navsıra == route::kArmedAttack) {
        levelWingsOnceForAiming(jet, offset);
    } else {
        levelWingsAfterTurn(jet, offset);
    }
}

/// Swings the nose onto the target, no faster than full stick would.
void steerIntoAttack(F16& jet) {
    const Offset offset = offsetFrom(jet, jet.object().forward(), jet.navyol - jet.object().position());
    const float divisor = range(jet) / 100;
    const float turnLaw = 1 / (std::max(jet.speed, 0.0f) + 500);
    const float yawLimit = jet.fullStickYaw * turnLaw, pitchLimit = jet.fullStickPitch * turnLaw;
    turnToward(jet, offset, std::clamp(-0.5f * offset.yaw / divisor, -yawLimit, yawLimit),
               signOf(-offset.yaw) * kStep, std::clamp(-offset.pitch / divisor, -pitchLimit, pitchLimit));
    levelWingsAfterTurn(jet, offset);
}

/// Points the tail a little further away from the steer point, with the wings level.
void steerGently(F16& jet) {
    const Vec3 toPoint = jet.navyol - jet.object().position();
    const Vec3 astern = jet.object().forward() * 2.0f * glm::length(toPoint);
    const Vec3 tail = astern + (astern - toPoint) / 20.0f;
    if (tail != Vec3(0)) jet.object().setRotation(lookRotation(tail));
}

}  // namespace

void F16::Autoyonlen() {
    if (navsıra >= route::kAttack && navsıra != route::kArmedAttack) return;
    if (isFlownByPilot()) {
        steerPlayersJet(*this);
    } else if (navsıra == route::kArmedAttack) {
        steerIntoAttack(*this);
    } else {
        steerGently(*this);
    }
}

}  // namespace game
