#pragma once

#include <string>

#include "game/shared/basics.h"

// What the set-ups of levels and free flights have in common.
namespace game {

class Oyuncontrol;

enum class JetType { F16, Su27 };

constexpr JetType otherType(JetType type) {
    return type == JetType::F16 ? JetType::Su27 : JetType::F16;
}

/// The name of the jet in its package, and in the levels.
constexpr const char* levelName(JetType type) {
    return type == JetType::F16 ? "F16-01" : "Su27-01";
}

inline constexpr char kLevelHelicopter[] = "Ah64D-01";
inline constexpr char kTank[] = "tank";
inline constexpr char kEnemyTruck[] = "Truck-enemy";

inline std::string truckName(int number) {
    return "Truck-" + std::to_string(number);
}
inline std::string targetMarkerName(int number) {
    return "hedefpoint" + std::to_string(number);
}
inline std::string checkpointName(int number) {
    return "checkpoint (" + std::to_string(number) + ")";
}

/// The player's team's object of that name.
Object& teamAnchor(const Oyuncontrol& missions, const std::string& name);

Object& buildJet(const Oyuncontrol& missions, JetType type);
Object& buildHelicopter(const Oyuncontrol& missions);

/// Deletes every aircraft, the tank and the target board. The pilot must be on foot.
void clearAircraftAndTargets(const Oyuncontrol& missions);
void deleteConvoy(const Oyuncontrol& missions);

/// Replaces the object `name` by a copy of `original` that has the pose and local scale of `anchor`.
Object& placeCopy(const Object& original, Object& parent, const std::string& name, const Object& anchor);
Object& placeTank(const Oyuncontrol& missions);
void placeTargetBoard(const Oyuncontrol& missions);

/// Shows the jet's controls or the helicopter's.
void showControls(const Oyuncontrol& missions, bool helicopter);
void setThrottle(const Oyuncontrol& missions, float value);
/// Unmutes every sound source if there are stored settings, and mutes them if not.
void applyStoredSound(const Oyuncontrol& missions);

}  // namespace game
