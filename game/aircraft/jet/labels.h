#pragma once

#include "game/shared/names.h"

// The cockpit commands that only jets know. They travel as the labels of the switches.
namespace game::commands {

inline constexpr char kPowerOn[] = "Power On";
inline constexpr char kPowerOff[] = "Power Off";
inline constexpr char kFlapsUp[] = "Flap Off";
inline constexpr char kFlapsDown[] = "Flap On";
inline constexpr char kGearUp[] = "Gear Off";
inline constexpr char kGearDown[] = "Gear On";
inline constexpr char kPreviousPoint[] = "Nav Point -";
inline constexpr char kNextPoint[] = "Nav Point +";
inline constexpr char kNavigationMode[] = "Nav_ModeR";
inline constexpr char kAirToAirMode[] = "Aim_ModeR";
inline constexpr char kAirToGroundMode[] = "Agm_ModeR";
/// Part of every radar mode's label.
inline constexpr char kAnyMode[] = "_Mode";
/// Follows the zoom step.
inline constexpr char kMapZoom[] = "x Map";

}  // namespace game::commands
