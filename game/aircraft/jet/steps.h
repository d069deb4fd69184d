#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "game/aircraft/jet/jet.h"

// What the files of this folder share; nothing outside it needs this. Listed by the file that defines it.
namespace game {

class Airbreak;
class Tower;

// jet.cpp

Tower& towerOf(const F16& jet);
Airbreak& flightButtons(const F16& jet);
/// Writes the cockpit's message line, if the pilot sits in this jet: the line is his alone, and an AI jet
/// that starts its engine or is rearmed leaves it as it is.
void showMessage(const F16& jet, std::string_view text);
/// Whether the pilot has world detail on, which also brings the extra read-outs and the head sway.
bool detailOn(const F16& jet);
/// The sun's intensity: 1 on a plain day.
float sunlight(const F16& jet);
/// Distance along a ray to the first collider, unless that carries the jet's own tag.
std::optional<float> distanceToObstacle(const F16& jet, Vec3 origin, Vec3 direction);

// start.cpp

void startInTheAir(F16& jet);

// seating.cpp

void showMapIcon(F16& jet, bool friendly, float size);
void updateParentAndMapIcons(F16& jet);
void standParked(F16& jet);
void seatPilot(F16& jet);
void switchViewForGearButtons(F16& jet);
void showHeadHud(F16& jet);
void hideEnterSign(F16& jet);
void showJetPanel(F16& jet);
void showCockpitFigure(F16& jet);

// service.cpp

void serveOnPad(F16& jet);
void serveOnStand(F16& jet);

// commands.cpp

enum class StepOutcome { GoesOn, Ended };
StepOutcome runCockpitCommand(F16& jet);
/// Answers "Engine On" without power.
void refuseEngineStart(F16& jet);

// crash.cpp

void runCrash(F16& jet);
void openParachuteIfHigh(F16& jet);
/// Whether the jet carries the explosion of a hit, which will delete it.
bool exploding(const Object& jet);

// flight_phase.cpp

void decideFlightPhase(F16& jet);
void tuneBodyForPhase(F16& jet);

// throttle.cpp

void followThrottle(F16& jet);
void spoolEngine(F16& jet);
void burnFuel(F16& jet);

// sound.cpp

/// Interrupts the source for one run through the clip, at its own pitch.
void playFromStart(SoundSource& source, const F16::Clip& clip);

// controls.cpp

void controlAttitude(F16& jet);

// head.cpp

void lookAround(F16& jet);

// gauges.cpp

void updateEngineReadOuts(F16& jet);
void sizeWeaponHud(F16& jet);
void lightCockpit(F16& jet);
void lightCanopy(F16& jet);

// gear.cpp

void moveGearDoors(F16& jet);
void moveGear(F16& jet);
void moveFlaps(F16& jet);
void poseWheelGroup(F16& jet);

// screens.cpp

/// Sets the screens of a jet that has just come into being.
void prepareScreens(F16& jet);
void selectRadarMode(F16& jet, std::string_view command);
void zoomScreens(F16& jet, int step);
/// Lays the map's one line from the jet toward a world point.
void drawLineTo(F16& jet, Vec3 point, Vec3 scale);
void drawNavigationLine(F16& jet);

// targeting.cpp

/// Whether `command` was one of the cursor's.
bool moveCursor(F16& jet, std::string_view command);
/// Whether the running level is to be fought without missiles.
bool gunsOnly(const F16& jet);
/// The first thing on the line from the nose to the target, or nullptr.
const Object* sightToward(F16& jet, const Object& target);
void designateTarget(F16& jet);
void showTarget(F16& jet);

// threat_lamps.cpp

void showLockAlarm(F16& jet);
void showThreatBearings(F16& jet);

// stores.cpp

bool stationLoaded(const F16& jet, int station);
/// The scene path of the missile that belongs on a station.
std::string missilePath(const F16& jet, int station);
void releasePlayersDecoy(F16& jet);

// airfield.cpp

void flyAirfieldProcedure(F16& jet);

// air_combat.cpp

void answerIncomingMissile(F16& jet);
void fight(F16& jet);
void setAttackThrottle(F16& jet);

// pilot_ai.cpp

/// Leaves the jet with neither a route point nor an airfield procedure.
void forgetRoute(F16& jet);
/// Ends the airfield procedure and makes for the first route point.
void joinRoute(F16& jet);
/// Leaves the route at `routePoint` for the approach that is nearer to it.
void headHome(F16& jet, int routePoint);

// Small helpers

/// `F16::Altitude` per world unit.
inline constexpr float kAltitudeScale = 5;

/// A target within this many degrees of the nose can be attacked.
inline constexpr float kAttackCone = 60;

/// Gives `part` the rotation of `rest`, turned by these angles.
inline void poseFrom(Object& part, const Object& rest, float x, float y, float z) {
    if (part.parentOrNull() == rest.parentOrNull()) {
        part.setLocalRotation(rest.localRotation() * euler(x, y, z));
    } else if (part.parentOrNull() == &rest) {
        part.setLocalRotation(euler(x, y, z));
    } else {
        part.setRotation(rest.rotation() * euler(x, y, z));
    }
}

/// One step toward `target`, coming to rest less than a step below it.
inline void settleBelow(float& value, float target, float step) {
    if (value < target) value += step;
    if (value > target) value -= step;
}

/// One step toward `target`, coming to rest less than a step above it.
inline void settleAbove(float& value, float target, float step) {
    if (value > target) value -= step;
    if (value < target) value += step;
}

/// A stick deflection on a square curve, which makes small movements finer.
inline float shaped(float deflection, float range) {
    return signOf(deflection) * deflection * deflection / range;
}

/// The number rounded down, as text.
inline std::string floorText(float number) {
    return std::to_string(static_cast<int>(std::floor(number)));
}

}  // namespace game
