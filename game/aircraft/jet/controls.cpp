// From the player's stick and trims to the jet's attitude. Every change is a direct turn of the jet.

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"
#include "game/pilot/touch_stick.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// What the nose ray reads when nothing lies ahead.
constexpr float kClearAhead = 10000;
/// `airbornstated` from which the stick flies the jet and no longer steers it.
constexpr double kStickFliesFrom = 0.04;

/// Moves one axis of the filtered stick after the finger. Returns whether that is in the dead zone.
bool filterAxis(float& filtered, float raw, float deadZone, float gain, float authority) {
    const float beyond = std::abs(raw) - deadZone;
    if (beyond <= 0) {
        settleBelow(filtered, raw, 200 * kStep * authority);
        return true;
    }
    settleBelow(filtered, raw, authority * gain * kStep * beyond);
    const bool reversing = raw * filtered < 0;
    if (reversing) filtered += signOf(raw) * 100 * kStep * authority;
    return false;
}

/// A hard pull at speed darkens the view, and a hard push reddens it.
void tintViewByLoad(F16& jet) {
    Color& tint = jet.find(names::kVehiclePanel)->get<Image>().color;
    const bool flyingFast = jet.Altitude > jet.ucakyukseklik && jet.Altitude < 100000 && jet.speed > 600;
    if (flyingFast && std::abs(jet.joy1yorj) > 70) {
        if (jet.karart < 1) jet.karart += kStep / (jet.Maxtork * 20 / (jet.speed + 0.01f));
        if (jet.joy1yorj > 0) tint.r = 0.5f * jet.karart;
    } else {
        if (jet.karart > 0) jet.karart -= kStep / 1.5f;
        tint.r = jet.karart;
    }
    tint.a = jet.karart;
}

/// From -1 to 1, on a square curve.
float trimOf(const Slider& slider) {
    return shaped(slider.value() / slider.max, 1);
}

void applyTrims(F16& jet) {
    if (jet.speed <= 1) return;
    float yaw = 0, pitch = 0;
    if (jet.holdsPilot()) {
        yaw = 2 * trimOf(*jet.Lrtrimsl);
        if (jet.airbornstated > 0.1f) yaw /= 4;
        if (jet.speed < jet.kalkishizi) yaw /= 4;
        pitch = 0.5f * trimOf(*jet.Udtrimsl);
    }
    if (jet.Altitude < jet.ucakyukseklik) {
        jet.Stal = 0;
        jet.object().turn(0, yaw, 0);
    } else {
        jet.object().turn(pitch, 0, 0);
        jet.object().turn(0, yaw, -2 * trimOf(*jet.Rottrimsl));
    }
}

void steerOnGround(F16& jet) {
    jet.Doncarpan = 3000 / (jet.speed + 0.01f) / 9000 * -0.8f;
    const float pitch = jet.gaz >= jet.kalkishizi ? jet.Doncarpan * jet.joy1y / 24 : 0;
    jet.object().turn(pitch, jet.Doncarpan * jet.joy1x / 32, 0);
}

/// Makes a bank into a turn: the nose yaws toward the low wing and is held up.
void coordinateTurn(F16& jet) {
    const float strength = jet.find("UcakAutoTrim")->get<Slider>().value();
    jet.Autotrim = strength >= 1;
    if (!jet.Autotrim) return;
    if (std::abs(jet.Ucaklangel) < 0.2) {
        jet.Ucaklangel = 0;
        return;
    }
    jet.Ucaklangel -= signOf(jet.Ucaklangel) * 0.02f;
    jet.object().turn(strength * std::abs(jet.Ucaklangel) / 48, 0, 0);
    jet.object().turn(0, -jet.Ucaklangel / 16, 0);
}

void steerInTheAir(F16& jet) {
    jet.Doncarpan = 3000 / (jet.speed + 500) / 100 * 2;
    const bool roomToRoll = jet.Altitude > jet.ucakyukseklik + 4;
    const bool rolling = roomToRoll && (std::abs(jet.joy1xorj) > 30 || std::abs(jet.joy1x) > 10);
    jet.object().turn(-0.4f * jet.Doncarpan * jet.joy1y, 0,
                      rolling ? -2.0f / 3 * jet.Doncarpan * jet.joy1x : 0);
    coordinateTurn(jet);
}

bool inverted(const F16& jet) {
    return jet.part("upside").position().y < jet.object().position().y;
}

void lookAhead(F16& jet) {
    poseFrom(jet.part("BurunR"), jet.object(), 0, 0, 0);
    poseFrom(jet.part("burunsabit"), jet.object(), 0, 0, inverted(jet) ? 180 : 0);
    const Object& probe = jet.part("burunsabit/burunalt");
    jet.burunraymesafe = distanceToObstacle(jet, probe.position(), -probe.forward()).value_or(kClearAhead);
}

void holdAltitude(F16& jet) {
    if (!jet.airborne() || jet.sabityükseklik == kHoldOff || jet.soabityukseklik == kHoldOff) return;
    const float shortfall = (jet.sabityükseklik - jet.Altitude) * (inverted(jet) ? -1 : 1);
    jet.object().move(0, shortfall / 100, 0);
    jet.object().turn(shortfall / 400, 0, 0);
    jet.object().turn(0, jet.Ucaklangel * shortfall / 400, 0);
}

}  // namespace

void F16::Joysticklerioku() {
    joy1xorj = shaped(joy1->jox, joy1->MovementRange);
    joy1yorj = shaped(joy1->joy, joy1->MovementRange);
    poseFrom(part("joyorj"), part("joyorjyon"), 0, joy1yorj / 16, joy1xorj / 12);
    poseFrom(part("Thorleobj"), part("Thorleobjorjyon"), gaznegatif / 10 + thorlesl->value() / 40, 0, 0);
}

void F16::Gecikmelidonus() {
    const bool pilotElsewhere = Oyuncu->parentOrNull() && !holdsPilot();
    const float share = pilotElsewhere ? 0 : gearstate > 0.5f ? 0.5f : 1;
    joy1xorj = joy1->jox * share;
    joy1yorj = joy1->joy * share;
    if (filterAxis(joy1x, joy1xorj, XÖlÜBölge, 2, Manevragucu) && std::abs(joy1x) < 1) joy1x = 0;
    if (filterAxis(joy1y, joy1yorj, YÖlÜBölge, 1, Manevragucu) && joy1->joy == 0 && std::abs(joy1y) < 10)
        joy1y = 0;
}

void controlAttitude(F16& jet) {
    tintViewByLoad(jet);
    jet.Gecikmelidonus();
    if (!jet.holdsPilot()) jet.joy1x = jet.joy1y = 0;
    applyTrims(jet);
    if (jet.airbornstated < kStickFliesFrom && jet.speed > 1) steerOnGround(jet);
    if (jet.airbornstated >= kStickFliesFrom || jet.gearstate < kGearDown) steerInTheAir(jet);
    lookAhead(jet);
    holdAltitude(jet);
}

}  // namespace game
