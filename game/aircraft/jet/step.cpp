// The order of a jet's physics step. Later steps read what earlier ones wrote.

#include "game/aircraft/cockpit/vehicle_buttons.h"
#include "game/aircraft/jet/steps.h"
#include "game/pilot/pilot.h"

namespace game {

namespace {

/// Distances from the pilot within which the gauges are refreshed, and within which their clock runs.
constexpr float kGaugeRange = 100;
constexpr float kGaugeClockRange = 1000;

void releaseAirBrakeBeforeStall(F16& jet) {
    // With a kalkishizi of 200 the brake goes in below a speed of 150, while at exactly 150 it
    // stays out.
    if (jet.frendurum && jet.airborne() && jet.speed < jet.kalkishizi - 50) {
        jet.frendurum = false;
        jet.frendurumeski = true;
        flightButtons(jet).airbreakOff(jet);
    }
}

void servePlayer(F16& jet) {
    if (!jet.Autopilot) {
        switchViewForGearButtons(jet);
        releaseAirBrakeBeforeStall(jet);
        serveOnPad(jet);
    }
    seatPilot(jet);
}

// Fills in a mode only where there is none, so a weapon mode already chosen survives. An engine
// that is stopping still counts as turning.
void switchRadarOnWithEngine(F16& jet) {
    const bool turning = jet.eStart == EngineState::Running || jet.eStart == EngineState::Stopping;
    if (turning && jet.radarmode == RadarMode::None) jet.radarmode = RadarMode::Navigation;
}

void prepareCockpit(F16& jet) {
    // Called for each Su-27, with or without the pilot, because the call first puts the lamps out
    // and lights them again only for a pilot who is locked.
    if (jet.isSu27()) showThreatBearings(jet);
    moveGearDoors(jet);
    if (jet.Activate == JetControl::Player) servePlayer(jet);
    showHeadHud(jet);
    switchRadarOnWithEngine(jet);
    hideEnterSign(jet);
    if (jet.holdsPilot()) {
        jet.find("F16yandakispdalt")->setLocalScale(jet.isF16() ? 1 : 0);
        showLockAlarm(jet);
        lookAround(jet);
    }
}

void fly(F16& jet) {
    burnFuel(jet);
    if (jet.holdsPilot()) updateEngineReadOuts(jet);
    if (jet.Oyuncu->distanceTo(jet.object()) < kGaugeClockRange) jet.Motorcalisiyorken();
    if (jet.speed > 2) jet.Donusler();
    // The limits on airbornstated overlap on purpose of a smooth handover: at 0.05 both
    // Tekerdonusler and Altihesap run, at 0.01 only the first, at 0.5 only the second.
    if (jet.airbornstated < 0.1f) jet.Tekerdonusler();
    jet.Ucakhizhesap();
    if (jet.airbornstated > 0.02) jet.Altihesap();
    if (jet.holdsPilot()) {
        jet.Hudrendererhesabi();
        if (jet.Activate == JetControl::Player) jet.Joysticklerioku();
    }
    drawNavigationLine(jet);
}

void followUp(F16& jet) {
    moveGear(jet);
    moveFlaps(jet);
    if (jet.radarmode > RadarMode::Navigation) sizeWeaponHud(jet);
    if (jet.holdsPilot()) {
        decideFlightPhase(jet);
        lightCockpit(jet);
    }
    // Runs for jets without the pilot too. For his jet it has to follow decideFlightPhase, so that
    // the body is tuned for the phase decided in this step.
    tuneBodyForPhase(jet);
    if (jet.holdsPilot()) {
        showJetPanel(jet);
        if (jet.isSu27()) jet.find("Pusula")->lookAt(jet.find("Kuzey")->position());
        showTarget(jet);
    }
    jet.kilitledim();
}

}  // namespace

void F16::physicsStep() {
    // Advances even when play is halted, as it stands before the return below. showRing uses it as
    // its pulse clock and sets it back to zero.
    stimer += kStep;
    yap = Oyuncu->distanceTo(object()) < kGaugeRange;
    if (!fpsc->playing()) return;

    if (Autopilot) autopilotvd();
    if (holdsPilot()) {
        lightCanopy(*this);
        releasePlayersDecoy(*this);
    }
    if (Passtart) startInTheAir(*this);
    runCrash(*this);
    updateParentAndMapIcons(*this);
    if (Activate == JetControl::Parked) standParked(*this);
    // Activate is read afresh instead of through an else, so a jet that leaves Parked during
    // standParked would go on to fly within the same step.
    if (Activate != JetControl::Parked) {
        prepareCockpit(*this);
        fly(*this);
        // A command that ends the step also skips the cockpit figure, the sound and the radar call
        // at the bottom, not just followUp.
        if (runCockpitCommand(*this) == StepOutcome::Ended) return;
        followUp(*this);
    }
    showCockpitFigure(*this);
    SoundUpdate();
    radartvayar();
}

}  // namespace game
