#pragma once

// The values of Oyuncontrol::Gamelevel, and what each level asks for.
namespace game {

namespace levels {
/// After a crash or a full-screen ad, until the countdown leads back to free flight.
inline constexpr int kAborted = -1;
inline constexpr int kFreeFlight = 0;
inline constexpr int kFirstF16 = 1, kLastF16 = 10;
inline constexpr int kFirstSu27 = 11, kLastSu27 = 20;
/// Only the first four of these have an exercise.
inline constexpr int kFirstHelicopter = 21, kLastHelicopter = 30;
}  // namespace levels

/// Numbered as the first level that flies it. The Su-27's ten levels repeat the F-16's.
enum class Exercise {
    None = 0,
    TakeOff = 1,
    Landing = 2,
    MissileKill = 3,
    GroundAttack = 4,
    LowFlying = 5,
    CanyonTargets = 6,
    GunKill = 7,
    CanyonCheckpoints = 8,
    FogLanding = 9,
    NightLanding = 10,
    HelicopterTakeOff = 21,
    Escort = 22,
    ConvoyAttack = 23,
    TankAttack = 24,
};

constexpr Exercise exerciseOf(int level) {
    if (level < levels::kFirstF16 || level > static_cast<int>(Exercise::TankAttack)) return Exercise::None;
    const bool su27 = level >= levels::kFirstSu27 && level <= levels::kLastSu27;
    return static_cast<Exercise>(su27 ? level - levels::kLastF16 : level);
}

inline constexpr int kCanyonTargets = 10;
inline constexpr int kCanyonCheckpoints = 8;

}  // namespace game
