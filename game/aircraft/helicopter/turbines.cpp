// The helicopter's engine sequence. The start-up clip times the start, and the clock `gaznegatif` the stop.

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/ui/slider.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/pilot/settings_panel.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// From here up the start-up clock counts as 0.
constexpr double kClockDone = -0.4;
/// The power at the end of the start and the beginning of the stop.
constexpr float kSpoolPower = 13;

}  // namespace

// Compares the state wanted, ign, with the one last handled, eign: a difference runs the begin
// method once, and the keep method then runs in each step, the first included.
void Ah64D::Soundpl() {
    setEngineVolume();
    if (!AudioSource->clip()) AudioSource->setClip(StartUp);
    if (eStart != TurbineState::Off) gaznegatif = std::max(gaznegatif, kClockAtRest);
    // The throttle unlocks when the start is done. In a stop from running, the clock passes -0.4
    // after about a third of a second and locks it again.
    if (pilotAboard()) find(names::kThrottle)->get<Slider>().interactable = gaznegatif > kClockDone;
    // Tested ahead of the states below, so an empty tank overrides a start in the same step.
    if (!burnFuel()) ign = TurbineState::Stopping;

    if (ign == TurbineState::Starting && Passtart) {
        Passtart = false;
        beginRunning(1);
    } else if (ign == TurbineState::Starting) {
        if (eign != ign) beginStarting();
        keepStarting();
    } else if (ign == TurbineState::Stopping) {
        if (eign != ign) beginStopping();
        keepStopping();
    }
}

void Ah64D::setEngineVolume() {
    dst = 5.8f / (std::min(Oyuncu->distanceTo(object()), 600.0f) + 0.00001f);
    // Nearer than about 6.4 units the factor is halved: at 10 units the product with dst is
    // 0.0116, at 5.8 it is 0.01.
    const float muffling = dst > 0.9f ? 0.01f : 0.02f;
    AudioSource->volume = find(names::kSettingsPanel)->get<Volumecontrol>().EngineVolume * muffling * dst;
    if (carptin > 1.8f) AudioSource->volume /= 20;
}

bool Ah64D::burnFuel() {
    // Charged per step, at rest too: 3 / 5000 with no power, and 21 / 5000 when running at power
    // 13.
    fuel -= ((ign == TurbineState::Off ? 0.0f : 5.0f) + Power + 3) / 5000;
    if (fuel >= 0) return true;
    fuel = 0;
    return false;
}

/// Makes the start-up clip ready to play from `Soundn`.
void Ah64D::cueStartUp() {
    AudioSource->setLoop(false);
    AudioSource->stop();
    AudioSource->setClip(StartUp);
    AudioSource->setPlayPosition(Soundn);
    // Without a clip the length is 0, so the end test in keepStarting passes at once.
    Soundlenght = StartUp ? StartUp->length() : 0;
}

void Ah64D::beginStarting() {
    // The loop is still in the source only after a crash.
    if (AudioSource->clip() != StartUp) Soundn = 75;
    cueStartUp();
    AudioSource->setPitch(1);
    AudioSource->play();
    eign = ign;
}

void Ah64D::keepStarting() {
    Soundn = AudioSource->playPosition();
    gaznegatif += kStep;
    if (gaznegatif > kClockDone) gaznegatif = 0;
    // Rises with the clock from 3.25 at -75 to 13 at 0.
    Power = kSpoolPower + kSpoolPower * (std::abs(gaznegatif) / -100);
    if (Soundn + 1 > Soundlenght) {
        Soundn = 0;
        Soundlenght = ELoop ? ELoop->length() : 0;
        gaznegatif = 0;
        beginRunning(5);
    }
}

void Ah64D::beginRunning(float power) {
    AudioSource->stop();
    AudioSource->setPitch(1);
    AudioSource->setLoop(true);
    AudioSource->setClip(ELoop);
    AudioSource->play();
    // Both are set together, so engineRunning holds at once and no begin method follows.
    ign = eign = TurbineState::Running;
    Power = power;
}

void Ah64D::beginStopping() {
    // Only a stop from running sets the clock and the clip near their ends. An interrupted start
    // keeps its values, so the clip plays backward from where it had got to.
    if (eign == TurbineState::Running) {
        Soundn = 74.98f;
        gaznegatif = -0.02f;
    }
    cueStartUp();
    AudioSource->setPitch(-1);
    AudioSource->play();
    eign = ign;
}

void Ah64D::keepStopping() {
    // Runs back 1.2 times as fast as real time, so a full stop takes about 62 seconds.
    gaznegatif = std::max(gaznegatif - 1.2f * kStep, kClockAtRest);
    Soundn = gaznegatif - kClockAtRest;
    // Falls evenly with the clock: 13 at 0, 6.5 at -37.5 and 0 at -75.
    Power = kSpoolPower - kSpoolPower * gaznegatif / kClockAtRest;
    if (Soundn > 0) return;
    Soundn = 0.01f;
    // eign stays at Stopping, so a later start is still seen as a change.
    ign = TurbineState::Off;
    AudioSource->setLoop(false);
    AudioSource->stop();
}

}  // namespace game
