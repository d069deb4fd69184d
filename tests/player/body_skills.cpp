// How the scripted player turns his head, walks and works switches.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"
#include "tests/player/player.h"

using namespace game;

namespace {

/// Degrees a second at the look stick's full range, sideways and up, at the zoom that the game starts with.
constexpr Vec2 kHeadRateOnFoot{100, 25}, kHeadRateInHelicopter{23, 15.4f};
/// The share of what is left that he turns in a second.
constexpr float kHeadGain = 6;

/// Degrees to the right and upward.
Vec2 bearing(Vec3 direction) {
    return glm::degrees(Vec2(std::atan2(direction.x, direction.z),
                             std::atan2(direction.y, std::hypot(direction.x, direction.z))));
}

float groundDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

Vec2 Player::seenFromGaze(Vec3 point) {
    const Object& head = (*this)[names::kHead];
    const Quat intoBody = glm::conjugate(pilot().object().rotation());
    return bearing(intoBody * (point - head.position())) - bearing(intoBody * head.forward());
}

Vec3 Player::aheadPoint() {
    return (*this)[names::kHead].position() + pilot().object().forward() * 1000.0f;
}

Vec3 Player::middleOf(const Object& object) {
    const Collider* const collider = object.tryGet<Collider>();
    return object.toWorld(collider ? collider->center : Vec3(0));
}

float Player::turnHeadToward(Vec3 point) {
    const Vec2 error = seenFromGaze(point);

    const Object* const vehicle = pilot().vehicle();
    const bool inJet = vehicle && vehicle->tag() == tags::kJet;
    const Vec2 fullRate = !vehicle ? kHeadRateOnFoot : inJet ? kHeadRateInJet : kHeadRateInHelicopter;
    const Vec2 share = glm::clamp(error * kHeadGain / fullRate, -1.0f, 1.0f);
    // In a jet the head follows the square of the stick.
    look(inJet ? glm::sign(share) * glm::sqrt(glm::abs(share)) : share);
    return glm::length(error);
}

Player& Player::lookAt(const Object& target, float withinDegrees) {
    const Ref<Object> watched = const_cast<Object&>(target);
    waitUntil("his head to turn to " + target.name(), 20,
              [&] { return turnHeadToward(middleOf(*watched)) < withinDegrees; });
    look({});
    return *this;
}

Player& Player::lookAhead() {
    waitUntil("his head to turn back", 20, [&] { return turnHeadToward(aheadPoint()) < 1; });
    look({});
    return *this;
}

Player& Player::walkTo(Vec3 point, float within) {
    constexpr float kSlowestPace = 1;
    const Object& body = pilot().object();
    waitUntil("the end of his walk", 15 + groundDistance(body.position(), point) / kSlowestPace, [&] {
        const bool facing = turnHeadToward({point.x, (*this)[names::kHead].position().y, point.z}) < 20;
        stick({0, facing ? 1 : 0});
        return groundDistance(body.position(), point) < within;
    });
    stick({});
    look({});
    tick();
    return *this;
}

Player& Player::lookAtSwitch(std::string_view cockpitSwitch) {
    const Object* const vehicle = pilot().vehicle();
    const Ref<Object> target =
        vehicle && !contains(cockpitSwitch, "/") ? vehicle->child(cockpitSwitch) : find(cockpitSwitch);
    waitUntil(fmt::format("the options of {}", cockpitSwitch), 25, [&] {
        // Near its middle, so that the sway of his head does not carry the gaze off again.
        return turnHeadToward(middleOf(*target)) < 1 && gaze().hitobj == target && !gaze().s1.empty();
    });
    look({});
    return *this;
}

Player& Player::tapOption(std::string_view option) {
    const std::string* const offered[] = {&gaze().s1, &gaze().s2, &gaze().s3, &gaze().s4};
    const auto found =
        std::ranges::find_if(offered, [&](const std::string* label) { return *label == option; });
    if (found == std::end(offered)) throw PlayerStuck(fmt::format("\"{}\" is not offered", option));
    return tap(fmt::format("canacts{}button", found - offered + 1));
}

Player& Player::choose(std::string_view cockpitSwitch, std::string_view option) {
    return lookAtSwitch(cockpitSwitch).tapOption(option);
}

Player& Player::enter(std::string_view vehicle) {
    const std::string handle = std::string(vehicle) + "/EnterSwitch";
    constexpr float kOutOfReach = 200;
    // A jet's switch is as large as the jet, and is offered long before he reaches its middle.
    for (int within = 8; within >= 2 && gaze().s1 != commands::kEnter; --within) {
        const Vec3 door = middleOf(*find(handle));
        if (groundDistance(pilot().object().position(), door) > kOutOfReach)
            throw PlayerStuck(fmt::format("{} is out of reach", vehicle));
        walkTo(door, within);
    }
    choose(handle, commands::kEnter);
    return waitUntil("his seat", 2, [&] { return pilot().parent == vehicle; });
}
