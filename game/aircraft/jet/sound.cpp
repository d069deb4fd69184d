// What a jet sounds like. The engine's start and stop are here too, because they last as long as their clips.

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"
#include "game/pilot/settings_panel.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// The start clip is played this much slower than it was recorded.
constexpr float kStartPitch = 0.8f;
/// Seconds from one pull-up warning to the next at least.
constexpr float kPullUpInterval = 4.5f;

void restart(SoundSource& source, const F16::Clip& clip, bool looping) {
    source.stop();
    source.setLoop(looping);
    source.setClip(clip);
    source.play();
}

void silence(SoundSource& source) {
    source.stop();
    source.setLoop(false);
}

// Distance

void hearFromOutside(F16& jet, float distance) {
    // uzaklaşma still holds the distance of the previous step, because fadeWithDistance overwrites
    // it only afterwards.
    const bool movingAway = distance > jet.uzaklaşma;
    const float loudness = 2 * jet.gaz / jet.Maxtork + 0.1f;
    // A jet flying away sounds a quarter louder than one coming closer. At full throttle and a
    // distance of 100 that is 2.1 / 4 = 0.525 against 2.1 / 5 = 0.42. The floor of 0.01 prevents a
    // division by zero.
    jet.uzakucakses = loudness / ((movingAway ? 0.04f : 0.05f) * std::max(distance, 0.01f));
    if (!jet.airborne()) return;
    // Replaces the pitch that SoundUpdate has set from thv earlier in the same step. With fuel, a
    // gaz of 500 gives 1.2.
    jet.AudioSource1->setPitch(jet.fuel < 1 ? jet.gaz / 1500 + 0.5f + jet.speed / 1000 : jet.gaz / 2500 + 1);
}

void fadeWithDistance(F16& jet) {
    const float distance = jet.Oyuncu->distanceTo(jet.object());
    if (!jet.Oyuncu->parentOrNull()) {
        hearFromOutside(jet, distance);
    } else if (jet.holdsPilot()) {
        jet.uzakucakses = jet.Activate == JetControl::Parked ? 1 : 0.4f;
    } else {
        // The player sits in something else. Each step keeps a hundredth of the last value, so 0.4
        // falls to 0.004 and then 0.00004, and the jet is silent almost at once.
        jet.uzakucakses = std::min(jet.uzakucakses * 0.01f, 1.0f);
    }
    jet.uzaklaşma = distance;
}

void setVolumes(F16& jet, bool soundOn) {
    const auto& settings = jet.find(names::kSettingsPanel)->get<Volumecontrol>();
    const float factor = soundOn ? jet.uzakucakses : 0;
    jet.AudioSource1->volume = jet.engine().store().getFloat(keys::kEngineVolume) * factor;
    jet.AudioSource2->volume = jet.AudioSource4->volume = settings.HelmetVolume * factor;
    jet.AudioSource3->volume = settings.NatureVolume * factor;
}

// Warnings and tones

bool gearStowedUnderPower(const F16& jet) {
    return jet.Tekerkapakstate < 0.02f && jet.gaz > 0;
}

void warnOfSpeedAndHeight(F16& jet) {
    SoundSource& voice = *jet.AudioSource2;
    // A warning starts only while the voice is free, so the order of the calls below is their
    // priority.
    const auto warnIf = [&](bool due, const F16::Clip& warning) {
        if (due && !voice.isPlaying()) playFromStart(voice, warning);
    };
    const float takeOffSpeed = jet.kalkishizi;
    const float height = jet.Altitude - jet.ucakyukseklik;
    // Also true without an airfield procedure, as kNone is -1. From touch-down to departure it is
    // false, so a slow taxiing jet is not warned.
    const bool beforeTouchDown = jet.havsıra < airfield::kTouchDown;

    warnIf(beforeTouchDown && height > 500 && jet.speed < takeOffSpeed + 10, jet.Minimumspeed2);
    warnIf(beforeTouchDown && jet.Altitude > 25 && height <= 500 && jet.speed < takeOffSpeed,
           jet.Minimumspeed);
    // On the ground only the two speed warnings are cut short. Other clips play to their end.
    if (!jet.airborne() && (voice.clip() == jet.Minimumspeed || voice.clip() == jet.Minimumspeed2))
        voice.stop();

    const bool slow = height > 0 && jet.Altitude < 100000 && jet.speed < takeOffSpeed + 17;
    warnIf((slow && std::abs(jet.joy1yorj) > 90) || jet.karart > 0.3f, jet.Atackangle);
    warnIf(beforeTouchDown && height >= 0 && jet.gaz < takeOffSpeed, jet.Minimumspeed2);
    warnIf(gearStowedUnderPower(jet) && height > 5 && height < 50, jet.Altitudesnd);
}

void warnOfTerrain(F16& jet) {
    if (const auto ahead = distanceToObstacle(jet, jet.part("Burun").position(), -jet.object().forward()))
        jet.burunraymesafe = *ahead;

    SoundSource& voice = *jet.AudioSource2;
    // The limit grows with the throttle: at a gaz of 300 anything nearer than 600 is close. Zero
    // means no obstacle, which is what flyRoute stores when its ray finds none.
    const bool close = jet.burunraymesafe > 0 && jet.burunraymesafe < 2 * jet.gaz;
    // The clip left in the voice marks the warning as given, so it does not start again on every
    // step.
    if (close && gearStowedUnderPower(jet) && voice.clip() != jet.Pullup) {
        playFromStart(voice, jet.Pullup);
        // pullupsay counts on only while it is above zero, so it has to start with a positive
        // value.
        jet.pullupsay = 0.02f + kStep;
    } else if (jet.pullupsay > 0) {
        jet.pullupsay += kStep;
    }
    if (voice.clip() == jet.Pullup && jet.pullupsay > kPullUpInterval && !voice.isPlaying()) {
        // Taking the clip out allows the next warning. This waits for both the interval and the
        // end of the clip.
        voice.setClip(nullptr);
        jet.pullupsay = 0;
    }
}

void squealAtTouchDown(F16& jet) {
    // The jet is on the ground now and its AirBorned differs from the last step's, so this is the
    // step of the touch-down.
    if (jet.airborne() || jet.AirBorned == jet.EskiAirBorned || jet.AudioSource4->isPlaying()) return;
    const Slider& throttle = *jet.thorlesl;
    if (throttle.value() < (throttle.max - throttle.min) / 2)
        playFromStart(*jet.AudioSource4, jet.Breaksound);
}

void soundLockTones(F16& jet) {
    SoundSource& tone = *jet.AudioSource4;
    if (jet.misilekilit) {
        // Starts only from the lock tone's clip, whether that was sounding or just set. Once the
        // clip is swapped the test fails, so the missile tone loops on without a restart at each
        // step.
        if (tone.clip() == jet.kilitsound) restart(tone, jet.geliyorsound, true);
    } else if (jet.kilitaldim && jet.kilitsescal) {
        if (!tone.isPlaying()) restart(tone, jet.kilitsound, true);
    } else if (jet.kilitaldim && !tone.isPlaying()) {
        // Silent, but ready to turn into the missile tone.
        tone.setClip(jet.kilitsound);
    } else if (tone.clip() != jet.Breaksound) {
        silence(tone);
    }
}

void silenceWreck(F16& jet) {
    jet.AudioSource2->stop();
    jet.AudioSource3->stop();
    jet.AudioSource4->stop();
    jet.kilitaldim = nullptr;
}

// The engine sequence

void lockThrottleUnlessRunning(F16& jet) {
    const bool running = jet.eStart == EngineState::Running;
    // Repeated at each step, so the lever cannot be set before the engine runs.
    if (!running) jet.thorlesl->setValue(0);
    jet.thorlesl->interactable = running;
}

// gaznegatif tells how far the power-up is: below -96 it has not begun, at exactly -95 the clip is
// playing, and -90 means done. The equality holds because the clock is set to that constant and
// not counted in this state. startOwnEngine waits for the last mark before it starts the engine.
void powerUp(F16& jet) {
    if (jet.gaznegatif <= spool::kPoweringUp - 1) {
        playFromStart(*jet.AudioSource3, jet.PowStartSnd);
        jet.gaznegatif = spool::kPoweringUp;
    } else if (jet.gaznegatif == spool::kPoweringUp && !jet.AudioSource3->isPlaying()) {
        jet.gaznegatif = spool::kPowered;
    }
}

void spoolUp(F16& jet) {
    SoundSource& turbine = *jet.AudioSource1;
    // Another clip in the source means that this is the first step of the start.
    if (turbine.clip() != jet.EStartSnd) {
        jet.AudioSource3->stop();
        turbine.setPitch(kStartPitch);
        restart(turbine, jet.EStartSnd, false);
    }
    jet.gaznegatif += 3 * kStep;
    // The end of the clip ends the start, not the clock. A clip of 20 seconds lasts 25 at this
    // pitch, in which the clock climbs from -90 to -15 and then jumps to kStarted.
    if (turbine.isPlaying()) return;
    jet.eStart = EngineState::Running;
    jet.gaznegatif = spool::kStarted;
}

/// Entering and leaving swap the loop heard from inside for the one heard from outside.
void run(F16& jet) {
    const bool justStarted = jet.gaznegatif == spool::kStarted && !jet.AudioSource1->isPlaying();
    if (justStarted || jet.Activate != jet.EActivate) {
        jet.AudioSource3->stop();
        restart(*jet.AudioSource1, jet.isPilotsVehicle() ? jet.EngineSnd : jet.DisariEngineSnd, true);
        jet.gaznegatif = spool::kLooping;
    }
    // seatPilot compares Activate with this under autopilot, so it can see a change only until
    // this line has run.
    jet.EActivate = jet.Activate;
}

// The first step only starts the clip and sets the clock to -40. At 4 a second the clock needs 15
// seconds to reach kDead and is held there, but the engine counts as stopped only when the clip
// ends.
void runDown(F16& jet) {
    SoundSource& turbine = *jet.AudioSource1;
    if (turbine.clip() != jet.EStopSnd) {
        playFromStart(turbine, jet.EStopSnd);
        jet.gaznegatif = spool::kRunningDown;
    } else if (!turbine.isPlaying()) {
        jet.gaznegatif = spool::kDead;
        jet.gaz = 0;
        jet.eStart = EngineState::Stopped;
    }
    jet.gaznegatif = std::max(jet.gaznegatif - 4 * kStep, spool::kDead);
    jet.gaz = std::max(jet.gaz - kStep, 0.0f);
}

void powerDown(F16& jet) {
    // The clip stays in the source after it has ended, so this test lets it play once although the
    // state lasts.
    if (jet.AudioSource3->clip() != jet.PowStopSnd) playFromStart(*jet.AudioSource3, jet.PowStopSnd);
    jet.gaz = 0;
    jet.gaznegatif = spool::kDead;
}

// Separate tests rather than a switch, so that a start finished by spoolUp reaches run in the same
// step and the loop follows the start clip without a gap.
void advanceEngine(F16& jet) {
    if (jet.eStart == EngineState::PowerOn) powerUp(jet);
    if (jet.eStart == EngineState::Starting) spoolUp(jet);
    if (jet.eStart == EngineState::Running) run(jet);
    if (jet.eStart == EngineState::Stopping) runDown(jet);
    if (jet.eStart == EngineState::PowerOff) powerDown(jet);
}

}  // namespace

void playFromStart(SoundSource& source, const F16::Clip& clip) {
    // Undoes whatever pitch the source was left with, such as kStartPitch on the turbine.
    source.setPitch(1);
    restart(source, clip, false);
}

void F16::SoundUpdate() {
    const bool soundOn = engine().store().getInt(keys::kSettingsStored) != 0;
    if (!soundOn && AudioSource1->isPlaying()) AudioSource1->setPitch(1);
    gaznegatif = std::max(gaznegatif, spool::kDead);
    if (Activate != JetControl::Parked && eStart == EngineState::Running)
        AudioSource1->setPitch(thv / 90000 + 0.82f);

    // Cold and Stopped, 0 and -1, skip all of this, so uzakucakses keeps its last value for
    // setVolumes.
    if (eStart > EngineState::Cold) {
        fadeWithDistance(*this);
        warnOfSpeedAndHeight(*this);
        warnOfTerrain(*this);
        if (isPilotsVehicle()) lockThrottleUnlessRunning(*this);
        squealAtTouchDown(*this);
        if (holdsPilot()) soundLockTones(*this);
        // Has to follow the warnings and tones, so that it stops the ones they started in this
        // step.
        if (carptin > 0) silenceWreck(*this);
        advanceEngine(*this);
    }
    // Stored only after squealAtTouchDown has compared the two. Any earlier and they would be
    // equal, and no touch-down would be noticed.
    EskiAirBorned = AirBorned;
    setVolumes(*this, soundOn);
}

}  // namespace game
