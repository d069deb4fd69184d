#pragma once

// The named values of a jet's state fields.
namespace game {

/// Who flies a jet.
enum class JetControl {
    /// Nobody: it shows its "Enter" sign.
    Parked = 0,
    /// The player, by hand or on autopilot. Setting this seats him at the jet's next step.
    Player = 1,
    /// The AI pilot, or nobody after the player has left it in flight.
    Unmanned = 2,
};

enum class EngineState {
    /// Stopped after running, with the power still on.
    Stopped = -1,
    Cold = 0,
    PowerOn = 1,
    Starting = 2,
    Running = 3,
    Stopping = 4,
    PowerOff = 5,
};

enum class RadarMode {
    /// Until the engine first runs.
    None = 0,
    Navigation = 1,
    AirToAir = 2,
    AirToGround = 3,
};

/// Values of `F16::navsıra`. Those from kFirstPoint to kLastPoint are the number of the route point flown to.
namespace route {
inline constexpr int kNone = -1;
inline constexpr int kAirfield = 0;
inline constexpr int kFirstPoint = 1;
inline constexpr int kLastPoint = 7;
/// A target is chosen, but no missile yet.
inline constexpr int kAttack = 100;
inline constexpr int kArmedAttack = 101;
}  // namespace route

/// Values of `F16::havsıra`, in the order flown. Each is also the number of the waypoint steered to, and an
/// airfield may have further waypoints between them.
namespace airfield {
inline constexpr int kNone = -1;
inline constexpr int kApproachStart = 0;
inline constexpr int kApproach = 10;
inline constexpr int kLongFinal = 15;
inline constexpr int kFinal = 16;
inline constexpr int kShortFinal = 17;
inline constexpr int kTouchDown = 20;
inline constexpr int kRollOut = 30;
/// The stands follow it.
inline constexpr int kParkingEntry = 50;
inline constexpr int kService = 60;
inline constexpr int kTaxiOut = 70;
/// The places in the take-off queue follow it.
inline constexpr int kQueueEntry = 80;
inline constexpr int kQueueHead = 85;
inline constexpr int kLineUp = 90;
inline constexpr int kBrakeHold = 100;
inline constexpr int kTakeOffRoll = 105;
inline constexpr int kTakeOffRun = 110;
inline constexpr int kDeparted = 120;
/// Only content sets this: a fast flight to the waypoint of that number.
inline constexpr int kFerry = 1000;
}  // namespace airfield

/// Marks on `F16::gaznegatif`, the engine's spool clock.
namespace spool {
inline constexpr float kDead = -100;
inline constexpr float kPoweringUp = -95;
inline constexpr float kPowered = -90;
inline constexpr float kRunningDown = -40;
inline constexpr float kStarted = 0;
inline constexpr float kLooping = 1;
}  // namespace spool

inline constexpr float kGearUp = 0.02f;
inline constexpr float kGearDown = 1;
inline constexpr float kFlapsUp = 0.02f;
inline constexpr float kFlapsDown = 2;
/// A speed or altitude hold that is switched off.
inline constexpr float kHoldOff = -1;

/// The missile stations, children "pilon/p1" and so on of a jet.
namespace stations {
inline constexpr int kFirstAirToAir = 1;
inline constexpr int kLastAirToAir = 8;
inline constexpr int kFirstAirToGround = 9;
inline constexpr int kLastAirToGround = 10;
}  // namespace stations

}  // namespace game
