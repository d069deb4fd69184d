#pragma once

#include "game/shared/basics.h"

namespace game {

/// Drives the convoy's loop of waypoints "T1" to "T25". Truck N loads at TN, drives out by T6 to T10, unloads
/// at T(N + 10) and returns by T16 to T25.
class Truck final : public Component {
public:
    /// The number of the waypoint it drives to.
    int trucknavpoint = 0;
    /// Cruising and present speed; 1 is a twentieth of a unit each step.
    float speed = 1;
    float nowspeed = 0;
    /// Seconds that a stop lasts.
    float yüklemetime = 5;
    /// Seconds into the present stop; 0 while driving.
    float waittime = 0;
    /// Taken from a name such as "Truck-3".
    int mynumber = 0;

    void describe(Fields& fields) override;
    void start() override;
    void physicsStep() override;

private:
    Object& waypoint() const;
    bool atWaypoint() const;
    void countStop();
    void passWaypoint();
    void driveToward(const Object& target);
};

}  // namespace game
