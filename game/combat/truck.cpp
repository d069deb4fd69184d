/*
 * Steers a truck by two numbers: trucknavpoint names the waypoint ahead, and waittime holds the
 * truck still when it is not 0. Each step first counts a running stop, then picks the next
 * waypoint, and last drives toward it.
 */
#include "game/combat/truck.h"

#include <string>

#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr std::string_view kNamePrefix = "Truck-";

constexpr int kFirstOutbound = 6;
constexpr int kLastOutbound = 10;
constexpr int kFirstHomeward = 16;
constexpr int kLastHomeward = 25;

/// A waypoint is reached within this distance.
constexpr float kReach = 10;
/// Within this distance of its waypoint a truck slows down to kCrawl.
constexpr float kBrakingDistance = 60;
constexpr float kCrawl = 0.8f;
/// Speed gained or lost in a second.
constexpr float kAcceleration = 0.5f;

}  // namespace

void Truck::describe(Fields& fields) {
    fields.add("trucknavpoint", trucknavpoint);
    fields.add("speed", speed);
    fields.add("nowspeed", nowspeed);
    fields.add("yüklemetime", yüklemetime);
    fields.add("waittime", waittime);
    fields.add("mynumber", mynumber);
}

void Truck::start() {
    const std::string_view name = object().name();
    if (name.size() <= kNamePrefix.size()) return;
    // A name that yields no number leaves both fields as they were.
    if (const auto number = parseInt(name.substr(kNamePrefix.size()))) mynumber = trucknavpoint = *number;
}

void Truck::physicsStep() {
    if (waittime != 0) countStop();
    // Must come before passWaypoint(), which would step on from T10 to T11; truck 3 goes to T13
    // instead. countStop() sends a truck home only from a waypoint between 10 and 16, so the loop
    // holds for numbers 1 to 5.
    if (trucknavpoint == kLastOutbound && atWaypoint()) trucknavpoint = kLastOutbound + mynumber;
    if (waittime != 0) return;
    if (atWaypoint()) passWaypoint();
    driveToward(waypoint());
}

Object& Truck::waypoint() const {
    return *find("T" + std::to_string(trucknavpoint));
}

bool Truck::atWaypoint() const {
    return object().distanceTo(waypoint()) < kReach;
}

void Truck::countStop() {
    waittime += kStep;
    if (waittime <= yüklemetime) return;
    waittime = 0;
    if (trucknavpoint < kFirstOutbound) {
        trucknavpoint = kFirstOutbound;
    } else if (trucknavpoint > kLastOutbound && trucknavpoint < kFirstHomeward) {
        trucknavpoint = kFirstHomeward;
    }
}

void Truck::passWaypoint() {
    if (trucknavpoint == mynumber || trucknavpoint == kLastOutbound + mynumber) {
        // Starts at one step, as 0 would mean driving.
        waittime = kStep;
    } else if (++trucknavpoint > kLastHomeward) {
        trucknavpoint = mynumber;
    }
}

void Truck::driveToward(const Object& target) {
    const float stride = nowspeed / 20;
    if (object().distanceTo(target) < kBrakingDistance) {
        if (nowspeed > kCrawl) nowspeed -= kAcceleration * kStep;
    } else if (nowspeed < speed) {
        nowspeed += kAcceleration * kStep;
    }
    object().move(0, 0, stride);
    // A target to the right is farther from the marker on the left than from the truck.
    const float toTheRight = target.distanceTo(*object().child("Leftobj")) - target.distanceTo(object());
    // The difference is never larger than the marker's distance from the truck, which caps the
    // turn: a marker 1 unit out allows at most 2 a step. A target well to the left makes it
    // negative.
    object().turn(0, 2 * toTheRight, 0);
}

}  // namespace game
