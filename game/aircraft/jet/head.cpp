// The pilot's head in the cockpit: where he looks, and how it sways with the stick.

#include <algorithm>

#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"
#include "game/pilot/touch_stick.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// How far the head turns either way, in look-stick units.
constexpr float kLookLimit = 400;

void aimHead(F16& jet) {
    const float range = jet.joy2->MovementRange;
    poseFrom(*jet.Oyuncukafa, *jet.find("kafaorjyer"), jet.joy2yorj * range / 1200,
             -jet.joy2xorj * range / 900, 0);
}

/// It shows while he looks well to the side, away from the HUD.
void showHelmetScreen(F16& jet) {
    const bool lookingAside = jet.Oyuncu->rotation().y - jet.Oyuncukafa->rotation().y > 0.2f;
    jet.find("kafahudekran")->setLocalScale(lookingAside ? 0.05f : 0, 0.03f, 0.03f);
}

void turnBy(float& look, float deflection, float zoom) {
    const bool atLimit = deflection < 0 ? look <= -kLookLimit : look >= kLookLimit;
    if (!atLimit) look += 0.25f * deflection * zoom * kStep;
}

void followLookStick(F16& jet) {
    const SimpleJoystick& stick = *jet.joy2;
    if (jet.lookkitil) {
        jet.joy2xorj = stick.jox;
        jet.joy2yorj = stick.joy;
        return;
    }
    // The narrower the view, the slower the head.
    const auto& slider = jet.find(names::kZoom)->get<Slider>();
    const float zoom = slider.value() / (slider.max - slider.min);
    turnBy(jet.joy2xorj, shaped(stick.jox, stick.MovementRange), zoom);
    turnBy(jet.joy2yorj, shaped(stick.joy, stick.MovementRange), zoom);
}

/// The head lags behind a stick that has moved since it was sampled, and settles while it is held.
void swayAxis(float& sway, float stick, float& sample, bool lagging) {
    if (lagging && stick == 0) sample = 0;
    if (stick == sample) {
        settleAbove(sway, 0, 0.5f * kStep);
    } else if (lagging) {
        sway += signOf(stick - sample) * 2 * kStep;
    }
}

}  // namespace

void lookAround(F16& jet) {
    aimHead(jet);
    showHelmetScreen(jet);
    followLookStick(jet);
    jet.Oyuncu->placeAt(*jet.oyuncukonum);
    aimHead(jet);
    jet.Oyuncu->move(0, 0.002f * jet.find("Riseslider")->get<Slider>().value(), 0);
}

void F16::Donusler() {
    if (!isPilotsVehicle()) return;
    if (kaymatimer > 1) {
        kaymatimer = 0;
        joy1xorjesk = joy1xorj;
        joy1yorjesk = joy1yorj;
    }
    kaymatimer += kStep;

    kaymax = std::clamp(kaymax, -2.0f, 2.0f);
    kaymay = std::clamp(kaymay, -3.0f, 3.0f);
    Oyuncukafa->turn(-kaymay, kaymax, 0);

    if (std::abs(joy1x) <= 5 && std::abs(joy1y) <= 5) return;
    const bool lagging = detailOn(*this);
    swayAxis(kaymax, joy1xorj, joy1xorjesk, lagging);
    swayAxis(kaymay, joy1yorj, joy1yorjesk, lagging);
}

}  // namespace game
