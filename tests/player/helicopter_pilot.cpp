/*
 * Flies the helicopter by feedback: keepFlying(), installed as the player's meanwhile hook,
 * compares altitude, bearing and dip with what is wanted and sets stick and levers. The other
 * methods mostly change altitude_, goal_ and standOff_ and then wait for the helicopter to follow.
 * So takeOff() has to come before approach() and shoot(), or nothing would move it toward the
 * goal. The level functions at the end chain these steps and wait for the mission to finish.
 */
#include "tests/player/helicopter_pilot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/explosion.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

using namespace game;

namespace {

constexpr char kDriveLever[] = "Ah64dspeedthorle";
constexpr char kTrigger[] = "Fire button";

constexpr float kHoverCollective = 852;
/// Collective for each unit a second of climb, and for each unit of the pitch measure.
constexpr float kCollectivePerClimb = 62.5f, kCollectivePerPitch = 25;
/// Between a turret's range, 625, and the gun's, 1050.
constexpr float kFiringDistance = 850;
/// High enough to see over the convoy and the trees.
constexpr float kAttackAltitude = 45;

// A target counts as hit once one of its direct children carries a Paatsc.
bool burning(const Object& target) {
    return std::ranges::any_of(target.children(),
                               [](const Object* child) { return child->tryGet<Paatsc>(); });
}

}  // namespace

HelicopterPilot::HelicopterPilot(Player& player) : player_(player) {
    player.waitUntil("his seat", 2, [&] { return player.pilot().vehicle() != nullptr; });
    helicopter_ = player.pilot().vehicle()->get<Ah64D>();
}

HelicopterPilot& HelicopterPilot::startEngine() {
    player_.choose("EngineSwitch", commands::kEngineOn).lookAhead();
    player_.waitUntil("the engine", 80, [&] { return helicopter_->eStart == TurbineState::Running; });
    return *this;
}

HelicopterPilot& HelicopterPilot::takeOff(float altitude) {
    altitude_ = altitude;
    // Set before the wait, since the climb happens only while the hook works the levers. The hook
    // holds `this`, which is why the destructor clears it.
    player_.meanwhile = [this] { keepFlying(); };
    player_.waitUntil("the climb", 60, [&] { return std::abs(helicopter_->Altitude - altitude) < 2; });
    return *this;
}

// The goal stays set after the return, so he goes on facing it and closes in again if the distance
// grows beyond standOff_.
HelicopterPilot& HelicopterPilot::approach(const Object& place, float distance) {
    goal_ = const_cast<Object&>(place);
    standOff_ = distance;
    player_.waitUntil("the approach to " + place.name(), 200,
                      [&] { return distanceTo(*goal_) <= distance && std::abs(bearingOf(*goal_)) < 10; });
    return *this;
}

HelicopterPilot& HelicopterPilot::shoot(std::string_view name) {
    const Ref<Object> target = player_.find(name);
    // A target that is gone or already burns is skipped, so a caller can run through a list of
    // names.
    if (!target || burning(*target)) return *this;
    approach(*target, kFiringDistance);
    player_.waitUntil("a hit on " + target->name(), 30, [&] {
        if (burning(*target)) return true;
        const bool onTarget =
            player_.turnHeadToward(target->toWorld(target->get<BoxCollider>().center)) < 0.4f;
        onTarget ? player_.hold(kTrigger) : player_.release(kTrigger);
        return false;
    });
    player_.release(kTrigger);
    player_.look({});
    // Without a goal he hovers where he is instead of turning after the wreck.
    goal_ = nullptr;
    return *this;
}

HelicopterPilot& HelicopterPilot::land() {
    goal_ = nullptr;
    // A height below the ground keeps him sinking to the end: at 0.35 the wanted climb is still
    // 0.6 * -1.35, about -0.8.
    altitude_ = -1;
    player_.meanwhile = [this] { keepFlying(); };
    player_.waitUntil("the ground", 90, [&] { return helicopter_->Altitude < 0.35f; });
    // The hook has to go first, or keepAltitude() would set the throttle again after it is pulled
    // to 0.
    letGo();
    player_.slide(names::kThrottle, 0);
    player_.wait(2);
    return *this;
}

HelicopterPilot& HelicopterPilot::letGo() {
    player_.meanwhile = nullptr;
    player_.stick({});
    return *this;
}

void HelicopterPilot::keepFlying() {
    if (!helicopter_ || helicopter_->carptin != 0) throw PlayerStuck("the helicopter crashed");
    keepAltitude();

    // Without a goal the bearing counts as 0, which leaves the stick centred sideways. With one,
    // he turns on the spot until it lies within 30 degrees, and only then drives.
    const float bearing = goal_ ? bearingOf(*goal_) : 0;
    const bool driving = goal_ && distanceTo(*goal_) > standOff_ && std::abs(bearing) < 30;
    player_.slide(kDriveLever, driving ? 60 : 0);
    // The drive lever pushes only while the nose is down.
    const float wantedDip = driving ? 2 : 0;
    const float dip = glm::degrees(std::asin(helicopter_->object().forward().y));
    // The stick's middle has a gap, as the helicopter rolls level only while it is not pushed sideways.
    const float yaw = std::abs(bearing) < 5 ? 0 : std::clamp(bearing / 20, -0.9f, 0.9f);
    // Full correction, 0.4, comes at 4.8 degrees of error. Starting level with a wanted dip of 2,
    // the stick gets -2 / 12, about -0.17.
    const float pitch =
        std::abs(dip - wantedDip) < 0.2f ? 0 : std::clamp((dip - wantedDip) / 12, -0.4f, 0.4f);
    player_.stick({yaw, pitch});
}

void HelicopterPilot::keepAltitude() {
    // Climbs at 12 from 20 units below the wanted altitude and sinks at 6 from 10 above it;
    // nearer, the rate shrinks with the gap.
    const float wantedClimb = std::clamp(0.6f * (altitude_ - helicopter_->Altitude), -6.0f, 12.0f);
    const float climb = helicopter_->object().get<RigidBody>().velocity().y;
    // The factors 1.5 and 0.5 push harder until the climb is reached. 10 units too low, he wants
    // 6: at rest that adds 62.5 * 9 to the hover value, at a climb of 6 only 62.5 * 6.
    player_.slide(names::kThrottle, kHoverCollective + kCollectivePerPitch * helicopter_->Ucakbangel +
                                        kCollectivePerClimb * (1.5f * wantedClimb - 0.5f * climb));
}

// In the helicopter's own axes the nose lies along -z and the right side along -x, hence both
// signs: an offset of (-1, 0, -1) gives 45.
float HelicopterPilot::bearingOf(const Object& place) const {
    const Object& own = helicopter_->object();
    const Vec3 offset = glm::conjugate(own.rotation()) * (place.position() - own.position());
    return glm::degrees(std::atan2(-offset.x, -offset.z));
}

// Height is left out, so hovering above a place counts as being there.
float HelicopterPilot::distanceTo(const Object& place) const {
    const Vec3 offset = place.position() - helicopter_->object().position();
    return std::hypot(offset.x, offset.z);
}

void flyHelicopterTakeOff(Player& player) {
    HelicopterPilot(player).startEngine().takeOff(25);
}

void flyEscort(Player& player) {
    HelicopterPilot pilot(player);
    pilot.takeOff(kAttackAltitude).shoot("Truck-enemy");
    player.waitUntil("the convoy to arrive", 200, [&] { return player.missions().oyunbitti; });
}

void flyConvoyAttack(Player& player) {
    HelicopterPilot pilot(player);
    pilot.takeOff(kAttackAltitude);
    for (int number = 1; number <= 5; ++number) pilot.shoot("Truck-" + std::to_string(number));
    player.waitUntil("the wrecks to burn out", 10, [&] { return player.missions().oyunbitti; });
}

void flyTankAttack(Player& player) {
    HelicopterPilot pilot(player);
    pilot.takeOff(kAttackAltitude).shoot("tank");
    player.waitUntil("the wreck to burn out", 10, [&] { return player.missions().oyunbitti; });
}
