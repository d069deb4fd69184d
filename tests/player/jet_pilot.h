#pragma once

#include <functional>
#include <string>

#include "game/aircraft/jet/jet.h"
#include "tests/player/player.h"

/// What a Player knows about flying a jet. Once he has a course he keeps to it on every tick, whatever else
/// the Player does, with stick and rudder.
///
/// Headings are degrees from +z toward +x. Places are given in the frame of the world root, where the blue
/// runway starts at the origin, because world positions change whenever the origin shifts.
class JetPilot {
public:
    using Vec3 = engine::Vec3;

    /// For the jet of that name; without one, for the jet of the running level.
    explicit JetPilot(Player& player, std::string jetName = "");
    ~JetPilot();

    /// Throws PlayerStuck once the jet is gone.
    const game::F16& jet() const;
    Vec3 place() const { return placeOf(jet().object()); }
    Vec3 placeOf(const engine::Object& object) const;
    Vec3 nose() const { return -jet().object().forward(); }
    float heading() const;

    // Courses. These take no time.

    /// Points the nose along a direction that is asked for anew on every tick: for aiming.
    void pointNose(std::function<Vec3()> direction);
    /// Flies toward a place, with the nose held up against the sinking.
    void flyToward(std::function<Vec3()> place);
    void hold(float heading, float height);
    /// Centres stick and rudder, and forgets the course.
    void letGo();
    void throttle(float value);

    // Skills. These take time, and throw PlayerStuck if the jet crashes.

    /// Like Player::waitUntil().
    void flyUntil(std::string_view what, double seconds, const std::function<bool()>& done);
    void flyTo(Vec3 place, float within);
    /// Waits until he is seated and the level's countdown has let go of the jet.
    void waitForGo();
    /// Power, then engine, until it runs.
    void startUp();
    /// Rolls to a place on the ground, steering with the rudder, and goes on rolling.
    void taxiTo(Vec3 place, float within = 8);
    /// Down the blue runway from wherever he is on it; ends climbing to `height`.
    void takeOff(float height = 150);
    /// From anywhere to the start of the straight approach.
    void joinApproach();
    /// From the straight approach, with the gear down, until the wheels are on the runway.
    void land();
    void stop();
    void stopEngine();
    void powerOff();

private:
    void follow(std::function<void()> course);
    void steerNose(Vec3 direction);
    void steerPath(Vec3 direction);
    void steerOnGround(Vec3 place);
    /// Degrees per second, positive to the right.
    void rudder(float turnRate, float fullRate);

    Player& player_;
    std::string name_;
    /// Degrees by which the nose must be above the path, as learnt so far.
    float angleOfAttack_ = 2;
};
