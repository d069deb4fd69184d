/*
 * Flies a jet by feedback, in layers. pointNose(), flyToward(), hold() and the ground steering
 * each hand a course to follow(), which makes it the player's meanwhile hook in place of the last
 * one; it then runs on through later waits, even while he works a switch. steerPath() turns a
 * wanted flight path into a nose direction, and steerNose() turns that into stick and rudder. The
 * waits go through flyUntil(), which also watches for a crash. The larger manoeuvres at the end
 * only combine throttle, course and wait.
 */
#include "tests/player/jet_pilot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/labels.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"

using namespace game;

namespace {

// fingerFor() and steerPath() reckon with this step in seconds, so it has to match how often the
// hook runs.
constexpr float kTick = 0.1f;
constexpr char kRudder[] = "LRtrim";
/// Degrees per second at full rudder: when taxiing or flying fast, and in slow flight.
constexpr float kFullRudder = 25, kSlowFlightRudder = 6.25f;
/// Stick units. Two axes at this deflection still lie within the stick's circle.
constexpr float kMostStick = 70;
constexpr float kMostBank = 60;

constexpr Vec3 kTouchDownPoint{0, 2, 380};
/// Height lost for each unit flown: about that of a level jet at idle.
constexpr float kGlideSlope = 0.053f;
constexpr float kTaxiThrottle = 140;

float headingOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float climbOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
}

Vec3 directionOf(float heading, float climb) {
    return euler(-climb, heading, 0) * kForward;
}

/// From -180 to 180.
float turnBetween(float fromHeading, float toHeading) {
    // Takes the shorter way round: from 350 to 10 is 20, not -340.
    return std::remainder(toHeading - fromHeading, 360.0f);
}

/// Where to put the finger so that the jet's lagging stick, now at `present`, gets to `wanted` within a tick.
/// Beyond the dead zone the stick moves at `agility` times the excess per second; let go, it drops at once.
float fingerFor(float wanted, float present, float agility, float deadZone) {
    // How far the stick still has to go in the wanted direction; negative once it has gone past.
    const float missing = signOf(wanted) * (wanted - present);
    // Lets go when the stick is too far over: for a wanted 40, that is beyond 52.5.
    if (wanted == 0 || missing < -0.3f * std::abs(wanted) - 0.5f) return 0;
    // With a dead zone of 10, an agility of 10 and the stick at 10, a wanted 40 lacks 30, which
    // one tick covers at an excess of 30: the finger goes to 41.
    const float finger = std::max(deadZone + 1 + missing / (agility * kTick), std::abs(wanted));
    return signOf(wanted) * std::clamp(finger, deadZone + 1, kMostStick);
}

// The slope is followed toward growing z: at z = -3600 it is about 213 high, at the touch-down
// point 2.
Vec3 onGlideSlope(float z) {
    return {0, kTouchDownPoint.y + (kTouchDownPoint.z - z) * kGlideSlope, z};
}

}  // namespace

JetPilot::JetPilot(Player& player, std::string jetName) : player_(player), name_(std::move(jetName)) {
    if (name_.empty()) name_ = player.missions().Gamelevel < levels::kFirstSu27 ? "F16-01" : "Su27-01";
}

JetPilot::~JetPilot() {
    player_.meanwhile = nullptr;
}

// Looks the jet up by name at each call, so that one that has been destroyed ends in PlayerStuck
// instead of a stale reference.
const F16& JetPilot::jet() const {
    const Ref<Object> object = player_.find(name_);
    if (!object) throw PlayerStuck(name_ + " is gone");
    return object->get<F16>();
}

// Measured from the world root, so that a fixed goal stays valid even when the root itself moves.
Vec3 JetPilot::placeOf(const Object& object) const {
    return Vec3(object.pose().position - player_[names::kWorldRoot].pose().position);
}

float JetPilot::heading() const {
    return headingOf(nose());
}

// The course is skipped while the jet does not hold the pilot. The hook captures `this`, so it
// must not outlive the JetPilot.
void JetPilot::follow(std::function<void()> course) {
    player_.meanwhile = [this, course = std::move(course)] {
        if (jet().holdsPilot()) course();
    };
}

void JetPilot::pointNose(std::function<Vec3()> direction) {
    follow([this, direction = std::move(direction)] { steerNose(direction()); });
}

// The goal is asked for again at each run, so it may move, or lie a fixed way ahead of the jet.
void JetPilot::flyToward(std::function<Vec3()> goal) {
    follow([this, goal = std::move(goal)] { steerPath(goal() - place()); });
}

void JetPilot::hold(float heading, float height) {
    follow([=, this] {
        // Aims at the height three seconds ahead, and at least 300 units. At 200 units a second
        // and 20 too low, that is a climb of about 1.9 degrees, which flattens as the gap closes.
        const float reach = 3 * std::max(glm::length(jet().rb->velocity()), 100.0f);
        const float climb = glm::degrees(std::atan2(height - place().y, reach));
        steerPath(directionOf(heading, std::clamp(climb, -12.0f, 12.0f)));
    });
}

void JetPilot::letGo() {
    // The hook goes first, or the course would move the stick again.
    player_.meanwhile = nullptr;
    player_.stick({0, 0});
    if (jet().holdsPilot()) rudder(0, kFullRudder);
}

void JetPilot::throttle(float value) {
    player_.slide(names::kThrottle, value);
}

void JetPilot::rudder(float turnRate, float fullRate) {
    const Slider& slider = *jet().Lrtrimsl;
    // The root allows for a turn rate that grows with the square of the rudder: a quarter of the
    // full rate takes half the slider.
    const float value =
        signOf(turnRate) * slider.max * std::sqrt(std::min(std::abs(turnRate) / fullRate, 1.0f));
    // Differences this small are not worth a new slide.
    if (std::abs(value - slider.value()) > 0.1f) player_.slide(kRudder, value);
}

void JetPilot::steerNose(Vec3 direction) {
    const F16& state = jet();
    const Object& body = state.object();
    // A goal far to the side or behind is approached in steps of at most 20 degrees from the
    // present heading.
    const float turn = std::clamp(turnBetween(heading(), headingOf(direction)), -20.0f, 20.0f);
    const Vec3 wanted = glm::inverse(body.rotation()) * directionOf(heading() + turn, climbOf(direction));
    // The nose lies along -z in the jet's own axes, and its right side along -x; both errors count
    // up and right as positive.
    const float pitchError = glm::degrees(std::atan2(wanted.y, -wanted.z));
    const float yawError = glm::degrees(std::atan2(-wanted.x, -wanted.z));

    const float bank = glm::degrees(std::atan2(body.right().y, body.up().y));
    const bool roomToBank = state.Altitude > 60;
    // 10 degrees of turn ask for 30 of bank. Near the ground, and for the last 3 degrees, the
    // wings stay level and the rudder does the turning.
    const float wantedBank = roomToBank && std::abs(turn) > 3 ? turn / 20 * kMostBank : 0;
    const float bankError = turnBetween(bank, wantedBank);

    // The jet's stick counts right and up as negative.
    const float pitchRatePerUnit = 1200 / (state.speed + 500);
    // Asks for 2.5 degrees a second per degree of error. At speed 700 a stick unit gives 1 degree
    // a second, so an error of 4 takes 10 units.
    const float pull = std::abs(pitchError) > 0.05f ? 2.5f * pitchError / pitchRatePerUnit : 0;
    // Never asks for less than 11 units once the bank is over 3 degrees off: 5 gives 11, 30 gives
    // 30.
    const float roll = std::abs(bankError) > 3 ? signOf(bankError) * std::max(std::abs(bankError), 11.0f) : 0;
    const float gearFactor = state.gearstate > 0.5f ? 2 : 1;
    const Vec2 finger{fingerFor(roll, -state.joy1x, 2 * state.Manevragucu, state.XÖlÜBölge),
                      fingerFor(pull, -state.joy1y, state.Manevragucu, state.YÖlÜBölge)};
    // The gear factor can double the finger's 70 units, so they are limited once more before being
    // scaled to the stick's range.
    player_.stick(glm::clamp(finger * gearFactor, -kMostStick, kMostStick) / 100.0f);
    rudder(2.5f * yawError, state.speed < state.kalkishizi ? kSlowFlightRudder : kFullRudder);
}

void JetPilot::steerPath(Vec3 direction) {
    const float lag = climbOf(nose()) - climbOf(jet().rb->velocity());
    // Closes a twentieth of the gap at each tick, so a lag of 4 adds 0.2 at first. The lag depends
    // on the nose that it helps to steer, and unsmoothed it would shift its own goal at once.
    angleOfAttack_ += (std::clamp(lag, -12.0f, 8.0f) - angleOfAttack_) * kTick / 2;
    steerNose(directionOf(headingOf(direction), climbOf(direction) + angleOfAttack_));
}

void JetPilot::steerOnGround(Vec3 goal) {
    // At speed the rudder is taken to turn four times as fast, so the same correction uses half
    // the slider.
    const float fullRate = jet().speed < jet().kalkishizi ? kFullRudder : 4 * kFullRudder;
    rudder(2 * turnBetween(heading(), headingOf(goal - place())), fullRate);
}

void JetPilot::flyUntil(std::string_view what, double seconds, const std::function<bool()>& done) {
    player_.waitUntil(what, seconds, [&] {
        // Checked before `done`, so that a crash is not taken for success.
        if (jet().carptin > 0) throw PlayerStuck("crashed while waiting for " + std::string(what));
        return done();
    });
}

void JetPilot::flyTo(Vec3 goal, float within) {
    // This course stays on after the arrival, so the caller should set the next one.
    flyToward([goal] { return goal; });
    flyUntil("a place on his way", 600, [&] { return glm::distance(place(), goal) < within; });
}

void JetPilot::waitForGo() {
    flyUntil("the start", 10, [&] { return jet().holdsPilot() && player_.missions().bastabekle >= 4; });
}

void JetPilot::startUp() {
    player_.choose("PowerSwitch", commands::kPowerOn);
    // The engine switch waits for the power to be fully up.
    flyUntil("power", 20, [&] { return jet().gaznegatif == spool::kPowered; });
    player_.choose("EngineSwitch", commands::kEngineOn).lookAhead();
    flyUntil("the engine to run", 90, [&] { return jet().eStart == EngineState::Running; });
}

void JetPilot::taxiTo(Vec3 goal, float within) {
    throttle(kTaxiThrottle);
    follow([=, this] { steerOnGround(goal); });
    // The distance includes height, so the goal should lie at about the jet's own height.
    flyUntil("a place on the ground", 300, [&] { return glm::distance(place(), goal) < within; });
}

void JetPilot::takeOff(float height) {
    throttle(1000);
    // The point 300 ahead on the line x = 0 draws him gently back to it: 10 units off makes a
    // correction of about 2 degrees.
    follow([this] { steerOnGround({0, 0, place().z + 300}); });
    flyUntil("flying speed", 40, [&] { return jet().airborne(); });
    // Climbs at 8 degrees along the runway's heading until 50 up, and only then throttles back and
    // holds the height.
    pointNose([] { return directionOf(0, 8); });
    flyUntil("the lift-off", 20, [&] { return jet().Altitude > 50; });
    throttle(400);
    hold(0, height);
}

void JetPilot::joinApproach() {
    throttle(500);
    flyTo({1200, 300, -5000}, 400);
    throttle(300);
    flyTo(onGlideSlope(-3600), 200);
    // The goal keeps 500 units ahead, so he follows the slope instead of arriving at a point.
    flyToward([this] { return onGlideSlope(place().z + 500); });
}

void JetPilot::land() {
    throttle(0);
    flyToward([this] { return onGlideSlope(place().z + 300); });
    flyUntil("the touch-down", 120, [&] { return !jet().airborne(); });
    // The ground course moves only the rudder, so the stick has to be centred here.
    player_.stick({0, 0});
    follow([this] { steerOnGround({0, 0, place().z + 300}); });
}

void JetPilot::stop() {
    throttle(0);
    if (!jet().frendurum) player_.tap("UcakBreak");
    // The course from before, such as the one land() leaves, keeps steering until the jet stands;
    // only then does he let go.
    flyUntil("the jet to stand", 60, [&] { return jet().speed < 0.02f; });
    letGo();
}

void JetPilot::stopEngine() {
    player_.choose("EngineSwitch", commands::kEngineOff);
    flyUntil("the engine to stop", 60, [&] { return jet().eStart == EngineState::Stopped; });
}

void JetPilot::powerOff() {
    player_.choose("PowerSwitch", commands::kPowerOff);
    flyUntil("the power to go off", 1, [&] { return jet().eStart == EngineState::PowerOff; });
}
