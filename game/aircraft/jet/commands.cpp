// The cockpit commands: options that the pilot has chosen on the switches of the jet he sits in. A command
// that is carried out is cleared; one that is refused stays, and is refused again each step.

#include <algorithm>

#include "game/aircraft/jet/labels.h"
#include "game/aircraft/jet/steps.h"
#include "game/missions/panel_manager.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "game/pilot/switch.h"

namespace game {

namespace {

// Shown through showMessage as they stand. The first three serve more than one refusal, and
// kNoPower answers an engine start without power.
constexpr char kStillMoving[] = "Speed not zero down throtle first";
constexpr char kStillFlying[] = "Landing first. I am Airburned";
constexpr char kEngineStillOn[] = "turn off engine first";
constexpr char kNoPower[] = "turn on the power first";

/// Seconds for which a refused switch stays where the pilot put it.
constexpr float kSpringBackDelay = 0.1f;

Switch& switchOf(F16& jet, const char* name) {
    return jet.part(name).get<Switch>();
}

// Meant to be called again each step while the command stays refused. waitingsecond gathers kStep
// until it passes kSpringBackDelay; then the lever goes back and the count restarts. The count is
// one per jet, so two refusals in one step, as for a jet both moving and airborne, add to it
// twice.
void refuse(F16& jet, const char* reason, Switch& lever, const std::string& optionToReturnTo) {
    showMessage(jet, reason);
    jet.waitingsecond += kStep;
    if (jet.waitingsecond <= kSpringBackDelay) return;
    lever.show(optionToReturnTo);
    jet.waitingsecond = 0;
}

// The lever returns to its s2 option here, while a refused engine start returns it to s1.
void refuseSwitchingOff(F16& jet, const char* reason, const char* switchName) {
    Switch& lever = switchOf(jet, switchName);
    refuse(jet, reason, lever, lever.s2);
}

// Emptying the message along with the change takes away the reason that an earlier refusal left on
// show.
void enterState(F16& jet, EngineState state) {
    jet.eStart = state;
    showMessage(jet, "");
}

// Each of the following returns whether the command is done with.

bool stopEngine(F16& jet) {
    // The height limit is relative to ucakyukseklik: with a value of 8, the engine stops below an
    // Altitude of 13. A running engine may stop at a speed of 5, since the stricter 0.02 below is
    // looked at only after this test has failed.
    if (jet.eStart == EngineState::Running && jet.speed < 10 && jet.Altitude < jet.ucakyukseklik + 5) {
        enterState(jet, EngineState::Stopping);
        return true;
    }
    if (jet.speed > 0.02f) refuseSwitchingOff(jet, kStillMoving, "EngineSwitch");
    if (jet.airborne()) refuseSwitchingOff(jet, kStillFlying, "EngineSwitch");
    return false;
}

bool startEngine(F16& jet) {
    // An engine that is winding down can be lit again without going through PowerOn, as long as
    // gaznegatif is still above spool::kPowered.
    const bool stillSpinning = jet.eStart == EngineState::Stopping && jet.gaznegatif > spool::kPowered;
    if (jet.eStart == EngineState::PowerOn || stillSpinning) {
        enterState(jet, EngineState::Starting);
        return true;
    }
    // The engine burns already, so there is nothing to refuse: the lever stays and only the
    // message is emptied.
    if (jet.engineLit()) {
        showMessage(jet, "");
    } else {
        refuseEngineStart(jet);
    }
    return false;
}

bool switchPowerOn(F16& jet) {
    if (jet.eStart == EngineState::Cold || jet.eStart == EngineState::PowerOff) {
        jet.part("konsol/Rtv1").setLocalScale(jet.Rtv1_size);
        enterState(jet, EngineState::PowerOn);
        return false;
    }
    // These go straight to showMessage and not through refuse(), so the lever is not sent back and
    // waitingsecond does not advance.
    if (jet.engineLit()) showMessage(jet, kEngineStillOn);
    if (jet.speed > 0.02f) showMessage(jet, kStillMoving);
    if (jet.airborne()) showMessage(jet, kStillFlying);
    return false;
}

bool switchPowerOff(F16& jet) {
    // Stopping is among these states, so a jet at rest on the ground can lose its power while the
    // engine is still turning. The gaznegatif test further down is reached only when this
    // switching off has failed.
    const bool idleWithPower = jet.eStart == EngineState::Stopped || jet.eStart == EngineState::PowerOn ||
                               jet.eStart == EngineState::Stopping;
    if (jet.speed < 0.1f && !jet.airborne() && idleWithPower) {
        enterState(jet, EngineState::PowerOff);
        return true;
    }
    if (jet.engineLit() || jet.gaznegatif != spool::kDead)
        refuseSwitchingOff(jet, kEngineStillOn, "PowerSwitch");
    if (jet.speed > 0.1f) refuseSwitchingOff(jet, kStillMoving, "PowerSwitch");
    if (jet.airborne()) refuseSwitchingOff(jet, kStillFlying, "PowerSwitch");
    return false;
}

// The gear commands set only the wanted position and are done at once. The engine and power
// commands depend on the state of the jet.
bool runSystemsCommand(F16& jet, std::string_view command) {
    if (command == commands::kGearUp || command == commands::kGearDown) {
        jet.gear = command == commands::kGearUp ? kGearUp : kGearDown;
        return true;
    }
    if (command == commands::kEngineOff) return stopEngine(jet);
    if (command == commands::kEngineOn) return startEngine(jet);
    if (command == commands::kPowerOn) return switchPowerOn(jet);
    if (command == commands::kPowerOff) return switchPowerOff(jet);
    return false;
}

// Sets the wanted flap position. applyLift reads this same value and not flapstate, so the lift
// changes as soon as the command is carried out.
bool setFlaps(F16& jet, std::string_view command) {
    if (command != commands::kFlapsUp && command != commands::kFlapsDown) return false;
    jet.flap = command == commands::kFlapsUp ? kFlapsUp : kFlapsDown;
    return true;
}

// The number stands before the kMapZoom marker: "2" followed by the marker zooms by 2. With the
// marker present the command counts as done even if no number can be read, so it does not stay
// behind.
bool setZoom(F16& jet, std::string_view command) {
    const auto numberEnd = command.find(commands::kMapZoom);
    if (numberEnd == std::string_view::npos) return false;
    if (const auto step = parseInt(command.substr(0, numberEnd))) zoomScreens(jet, *step);
    return true;
}

bool setRadarMode(F16& jet, std::string_view command) {
    if (!contains(command, commands::kAnyMode)) return false;
    selectRadarMode(jet, command);
    return true;
}

bool chooseRoutePoint(F16& jet, std::string_view command) {
    if (command == commands::kPreviousPoint) {
        // The choice stops at both ends of the route and does not wrap round.
        jet.navsıra = std::max(jet.navsıra - 1, route::kNone);
    } else if (command == commands::kNextPoint) {
        jet.navsıra = std::min(jet.navsıra + 1, route::kLastPoint);
    } else {
        return false;
    }
    // Choosing the airfield puts its procedure at the long final, whatever step havsıra had
    // reached before.
    if (jet.navsıra == route::kAirfield) jet.havsıra = airfield::kLongFinal;
    switchOf(jet, "Navdugme").durum = "";
    return true;
}

/// A mode that other code has set reaches the screens as if the pilot had chosen it.
void announceRadarMode(F16& jet, OyuncuGozray& gaze) {
    // eRadarmode holds the mode last announced. Setting choname as well lets the announcement pass
    // the jet check in runCockpitCommand, which comes afterwards; a command still waiting in the
    // gaze is overwritten.
    if (jet.radarmode == jet.eRadarmode) return;
    jet.eRadarmode = jet.radarmode;
    gaze.choname = jet.name();
    switch (jet.radarmode) {
        case RadarMode::AirToAir: gaze.durum = commands::kAirToAirMode; break;
        case RadarMode::AirToGround: gaze.durum = commands::kAirToGroundMode; break;
        default: gaze.durum = commands::kNavigationMode;
    }
}

bool cursorInUse(const F16& jet) {
    // The comparison relies on the order of RadarMode: modes declared after Navigation use the
    // cursor.
    return jet.radarmode > RadarMode::Navigation &&
           jet.find(names::kPanelManager)->get<Panelcon>().Panelgoster != Panel::Settings;
}

// The handlers are tried in turn until one takes the command. designateTarget stands outside that
// chain, so it runs after any cursor move but before a change of radar mode, and also when the
// command is refused. Only the player's own jet obeys the systems commands.
bool carryOut(F16& jet, std::string_view command) {
    const bool done = setFlaps(jet, command) || setZoom(jet, command) || moveCursor(jet, command);
    if (cursorInUse(jet)) designateTarget(jet);
    return done || setRadarMode(jet, command) || chooseRoutePoint(jet, command) ||
           (jet.Activate == JetControl::Player && runSystemsCommand(jet, command));
}

void letPilotOut(F16& jet) {
    openParachuteIfHigh(jet);
    switchOf(jet, "ExitSwitch").durum = "";
    gazeOf(jet).durum = "";
    jet.fpsc->Exitarac();
    if (!jet.Autopilot) jet.tducakkapat();
}

}  // namespace

void refuseEngineStart(F16& jet) {
    Switch& lever = switchOf(jet, "EngineSwitch");
    refuse(jet, kNoPower, lever, lever.s1);
}

// Only an unset durum ends the step early. A cleared one still holds a value, so the radar
// announcement and the target designation go on between commands.
StepOutcome runCockpitCommand(F16& jet) {
    if (!jet.holdsPilot()) return StepOutcome::GoesOn;
    OyuncuGozray& gaze = gazeOf(jet);
    if (!gaze.durum) return StepOutcome::GoesOn;
    announceRadarMode(jet, gaze);
    if (gaze.choname != jet.name()) return StepOutcome::GoesOn;

    // A copy is needed: gaze.durum may be cleared on the next line, while the text is still
    // compared with kExit and kEnter below.
    const std::string command = *gaze.durum;
    if (carryOut(jet, command)) gaze.durum = "";
    if (command == commands::kExit) {
        letPilotOut(jet);
        return StepOutcome::Ended;
    }
    if (command == commands::kEnter) {
        // He is in already.
        switchOf(jet, "EnterSwitch").durum = "";
        jet.object().setParent(nullptr);
        return StepOutcome::Ended;
    }
    return StepOutcome::GoesOn;
}

}  // namespace game
