// The needles, figures and lamps that show a jet's state, and its exhaust.

#include <algorithm>

#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/text3d.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/aircraft/jet/steps.h"

namespace game {

namespace {

/// Seconds between two refreshes.
constexpr float kGaugeInterval = 0.1f;
constexpr float kMachOne = 661.4714f;

void write(const Ref<Object>& text3d, std::string text) {
    text3d->get<Text3D>().text = std::move(text);
}

/// The figures go blank as soon as the engine is being stopped.
bool figuresLit(const F16& jet) {
    return jet.eStart >= EngineState::PowerOn && jet.eStart < EngineState::Stopping;
}

// The target is a share for the throttle plus the idle share: on autopilot, a `thv` of 1000 with a
// `Maxtork` of 2000 gives 22.5 + 48.48, about 71 percent. The spool clock is looked at last,
// because during the start and the stop it must override what the settling has just done.
void followRpm(F16& jet) {
    constexpr float kIdle = 48.48f;
    constexpr float kTurnsOverAt = -81;
    const bool byHand = !jet.Autopilot && jet.gaz > 0;
    const float aboveIdle = byHand ? jet.thorlesl->value() / 22 : jet.thv / jet.Maxtork * 45;
    if (jet.gaznegatif > -0.02f && jet.fuel > 3) settleBelow(jet.rpmibreaci, aboveIdle + kIdle, 150 * kStep);
    // Without fuel the target loses its idle share. Between 1 and 3 units of fuel neither line
    // runs, and the needle holds.
    if (jet.fuel < 1) settleBelow(jet.rpmibreaci, aboveIdle, 100 * kStep);
    if (jet.gaznegatif < kTurnsOverAt) {
        jet.rpmibreaci = -3;
    } else if (jet.gaznegatif < spool::kStarted) {
        // The needle rises with the spool clock: at -80 it stands 12 percent above the throttle's
        // share.
        jet.rpmibreaci = aboveIdle + jet.gaznegatif + 92;
    }
}

void showFuel(F16& jet) {
    if (jet.isF16()) {
        write(jet.part("konsol/fuelsayi"), floorText(jet.fuel));
    } else {
        jet.part("konsol/fuelibre").setLocalScale(0.001f, 1, jet.fuel / 10000);
    }
}

// 100 percent is a full circle, and speed shifts the needle by one degree per 100. At 50 percent
// and a speed of 200 the angle is 2 - 180 = -178. Without power it drops back to its rest pose.
void turnRpmNeedle(F16& jet, Object& needle, float percent) {
    if (jet.gaznegatif > spool::kPowered) {
        poseFrom(needle, *jet.rpmibreorj, 5.868f, 0, jet.speed / 100 - 3.6f * percent);
    } else {
        poseFrom(needle, *jet.rpmibreorj, 0, 0, 0);
    }
}

/// Its needle lags behind the first engine's.
void showSecondEngine(F16& jet) {
    // This settles once per gauge refresh, while the first needle moves with each call of
    // `updateEngineReadOuts`; hence the second step while the engine runs.
    const int steps = jet.eStart == EngineState::Running ? 2 : 1;
    for (int i = 0; i < steps; ++i) settleBelow(jet.rpmibreaci2, jet.rpmibreaci, 100 * kStep);
    turnRpmNeedle(jet, jet.part("konsol/rpmibre2"), jet.rpmibreaci2);

    const float afterburnerLamp = jet.thv > 0.8f * jet.thorlesl->max ? 1 : 0;
    jet.part("konsol/fullafterburnlight1").get<Light>().intensity = afterburnerLamp;
    jet.part("konsol/fullafterburnlight2").get<Light>().intensity = afterburnerLamp;
}

// `strength` feeds both effects. A `thv` of 1200 gives 10, and so a flame lifetime of 0.5; while
// the output is still more than 50 behind, it gives 12 and 0.6.
void showExhaust(F16& jet, const char* flame, const char* trail) {
    const bool spoolingUp = jet.gaz > 100 && jet.thv - jet.gaz > 50;
    // The throttle of a cold jet can be moved too.
    const bool burning = jet.eStart == EngineState::Running && jet.thv >= jet.kalkishizi;
    const float strength = !burning ? 0 : jet.thv / (spoolingUp ? 100 : 120);
    jet.part(flame).get<ParticleSystem>().startLifetime = strength / 20;

    const auto steam = jet.object().child(trail);
    // The trail is optional, unlike the flame. With the pilot within 30 units it keeps the
    // lifetime it was last given.
    if (!steam || jet.Oyuncu->distanceTo(jet.object()) <= 30) return;
    const bool atAirfield = jet.havsıra > airfield::kApproachStart && jet.havsıra < airfield::kLineUp;
    // Near the airfield the trail is 200 times shorter: a strength of 10 gives 0.025 there instead
    // of 5.
    steam->get<ParticleSystem>().startLifetime = atAirfield ? strength / 400 : strength * 0.5f;
}

void showSpeedFigure(F16& jet) {
    Text& figure = *jet.speedtxt;
    const bool stalling = jet.Stal > 0 && jet.airborne();
    figure.color = stalling ? colors::kYellow : colors::kWhite;
    // The stall warning comes before the check for power, so it shows whatever the engine state
    // is.
    if (stalling) {
        figure.text = floorText(jet.speed) + " -Stal";
    } else {
        figure.text = figuresLit(jet) ? floorText(jet.speed) : "0";
    }
    jet.speedV = jet.speed;
}

/// Degrees. The dial is wide at landing speeds, and goes round a second time above 1000.
float f16SpeedNeedle(float speed) {
    // On the second round the needle carries on from 55: a speed of 1100 is read as 155 and gives
    // about 75 degrees.
    const float s = speed > 1000 ? speed - 945 : speed;
    if (s < 100) return 0.26f * s;
    // From 100 to 230 a unit of speed moves the needle nearly four times as far as below 100; a
    // speed of 200 gives 119 degrees.
    if (s < 230) return 0.97f * s - 75;
    if (s < 400) return 10 + 0.564f * s;
    if (s < 700) return 133 + 0.255f * s;
    return s < 1000 ? 183 + 0.185f * s : 0;
}

float su27SpeedNeedle(float speed) {
    return speed < 100 ? 0.124f * speed : 0.3f * speed - 21;
}

// The Mach figure is cut to a whole number and shown between its neighbours: a speed of 700 gives
// 1, with 2 above and 0 below. The lower neighbour stops at 0.
void showAirspeed(F16& jet) {
    const int mach = std::max(0, static_cast<int>(jet.speed / kMachOne));
    const std::string above = std::to_string(mach + 1), at = std::to_string(mach);
    const std::string below = std::to_string(std::max(0, mach - 1));
    write(jet.part("konsol/Airspdfon/machtxt"),
          jet.isF16() ? " " + above + "\r\n/" + at + "\\\r\n " + below : above + " /" + at + "\\ " + below);
    poseFrom(*jet.speedibre, *jet.speedibreorj, 0, 0,
             jet.isF16() ? f16SpeedNeedle(jet.speed) : su27SpeedNeedle(jet.speed));
}

// Both pointers start from the same rest pose. On an F-16 an `Altitude` of 850 turns the needle by
// 10 degrees and the second pointer by 680, almost two rounds.
void showAltimeter(F16& jet) {
    const Object& rest = *jet.altibreorj;
    poseFrom(*jet.altibre, rest, 0, 0, 2 * jet.Altitude / 1000 / (jet.isF16() ? 0.17f : 0.18f));
    poseFrom(jet.part("konsol/Altfon/altimetregosterge"), rest, 0, 0, 2 * jet.Altitude / 20 * 8);
}

// The read-out can fall below zero on the ground: an `Altitude` of 0 with a `ucakyukseklik` of 6
// gives -2, which is shown as 0.
std::string altitudeFigure(const F16& jet) {
    return floorText(std::max(0.0f, jet.readOutAltitude()));
}

void showAltitudeFigure(F16& jet) {
    Text& figure = *jet.feettxt;
    figure.color = jet.Negatifhiz ? colors::kYellow : colors::kWhite;
    figure.text = figuresLit(jet) ? altitudeFigure(jet) : "";
}

// The speed is copied from the screen figure, stall suffix included, so `showSpeedFigure` has to
// run first.
void showHudFigures(F16& jet) {
    const std::string altitude = altitudeFigure(jet);
    const std::string& speed = jet.speedtxt->text;
    const auto altitudeText = jet.find("hudfeettxt");
    write(altitudeText, altitude);
    write(jet.find("hudspeedtxt"), speed);
    write(jet.find("feetUcak"), altitude + (jet.isF16() ? "f" : "p"));
    write(jet.find("speedUcak"), speed + (jet.isF16() ? "m" : "c"));

    Object& tape = *jet.find("hudfeetcetvel");
    Vec3 position = tape.localPosition();
    // The tape slides down from the figure as the jet climbs: at a scale of 1, an `Altitude` of
    // 528 puts it 10 units lower.
    position.y = altitudeText->localPosition().y - 0.5f * jet.Altitude / (26.4f * tape.localScale().y);
    tape.setLocalPosition(position);

    for (const char* name : {"F16spdalt", "Su27spdalt"}) {
        Object& group = *jet.find(name);
        if (!shown(group)) group.setLocalScale(1);
    }
}

}  // namespace

void updateEngineReadOuts(F16& jet) {
    followRpm(jet);
    if (jet.engineLit()) showFuel(jet);
}

// A refresh happens only on a call that finds `stimer` at exactly 0, which the reset above it
// brings about. The reset comes before the test of `yap`, so the clock wraps for a distant pilot
// too.
void F16::Motorcalisiyorken() {
    if (stimer > kGaugeInterval) stimer = 0;
    if (stimer != 0 || !yap) return;

    turnRpmNeedle(*this, *rpmibre, rpmibreaci);
    showExhaust(*this, "Afterburner", "Pervane/Steam");
    if (isSu27()) {
        showSecondEngine(*this);
        showExhaust(*this, "Afterburner2", "Pervane/Steam2");
    }
    showAltimeter(*this);
    if (holdsPilot()) {
        showSpeedFigure(*this);
        showAltitudeFigure(*this);
    }
    if (detailOn(*this)) {
        showAirspeed(*this);
        if (isPilotsVehicle()) showHudFigures(*this);
    } else {
        find("Su27spdalt")->setLocalScale(0);
    }
}

// The first part takes the pitch reversed and no bank, the second follows the heading alone, and
// the third takes the heading with the bank reversed.
void F16::Hudrendererhesabi() {
    const Vec3 attitude = object().eulerAngles();
    find("HudAcit")->setRotation(euler(-attitude.x, attitude.y, 0));
    find("HudCamt")->setRotation(euler(0, attitude.y, 0));
    find("Navhuducakyaw")->setRotation(euler(0, attitude.y, -attitude.z));
}

void sizeWeaponHud(F16& jet) {
    const float on = jet.powered() ? 1 : 0;
    if (jet.isSu27()) {
        jet.part("hud/hudekran").setLocalScale(on * Vec3(1.2889345f, 0.52808875f, 0.6923828f));
        jet.part("hud/hudust").setLocalScale(on * Vec3(0.91081417f, 1.1103276f, 0.23919134f));
    } else {
        // Only the width goes to zero without power, which is enough to flatten the screen out of
        // sight.
        jet.part("hud/hudekran").setLocalScale(on * 0.61639977f, 0.61639977f, 0.5072231f);
    }
}

void lightCockpit(F16& jet) {
    const bool night = sunlight(jet) < 0.2f;
    jet.konsolLlight->intensity = night ? 100 : 30;
    jet.konsolRlight->intensity = night ? 40 : 20;
    jet.konsolMlighthud->intensity = night ? 100 : 40;
}

// `egece` records what was last applied, so the light is looked up and written only when `gece`
// changes.
void lightCanopy(F16& jet) {
    if (jet.gece == jet.egece) return;
    jet.find("canopylight")->get<Light>().intensity = jet.gece ? 4 : 0;
    jet.egece = jet.gece;
}

}  // namespace game
