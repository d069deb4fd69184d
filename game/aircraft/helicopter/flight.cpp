// How the flown helicopter moves: altimeter, stick, trims, lift and drive.

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/slider.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr char kSpeedMarker[] = "eposobj";
/// Up to this altitude the wheels count as on the ground.
constexpr float kGroundAltitude = 0.4f;
/// The pitch measure beyond which the stick no longer tilts the helicopter.
constexpr float kPitchLimit = 5;

/// Moves `value` by `amount` toward `target`; one that overshoots comes straight back.
void slew(float& value, float target, float amount) {
    if (value < target) value += amount;
    if (value > target) value -= amount;
}

void smooth(float& smoothed, float stick) {
    if (stick != 0) return slew(smoothed, stick, 20 * kStep);
    slew(smoothed, 0, 80 * kStep);
    if (std::abs(smoothed) < 1.64f) smoothed = 0;
}

}  // namespace

/// Takes a small share of the tilt away, whatever the heading.
void Ah64D::levelOnGround() {
    constexpr float kShare = 0.0087f;
    const Quat level = euler(0, object().eulerAngles().y, 0);
    object().setRotation(glm::normalize(glm::slerp(object().rotation(), level, kShare)));
}

void Ah64D::Altihesap() {
    const auto hit = engine().physics().raycast(part("AltRay").position(), -kUp);
    if (hit && hit->object().name() != object().name()) Altitude = hit->distance;
}

/// Sets the airborne flag, and keeps a helicopter without power from sliding.
void Ah64D::judgeContact() {
    const bool liftingOff = joy1y < -20 && thv > 20 && Power > kalkishizi;
    const bool airborne = liftingOff || Altitude > kGroundAltitude;
    AirBorned = airborne ? 1 : 0;
    if (airborne || Power > 5) {
        body_->constraints = Freeze::None;
    } else if (Power < 1) {
        body_->constraints = Freeze::Position;
    }
}

void Ah64D::Donusler() {
    followWithMap();
    Gecikmelidonus();
    if (ign == TurbineState::Running && gaznegatif > -1) {
        pitchByStick();
        rollAndYawByStick();
        applyTrims();
    }
    Ucakbangel = object().position().y - part("Forwardobj").position().y;
    Autotrim = find("UcakAutoTrim")->get<Slider>().value() == 1;
}

void Ah64D::Gecikmelidonus() {
    smooth(joy1x, joy1xorj);
    smooth(joy1y, joy1yorj);
}

void Ah64D::pitchByStick() {
    Ucakbangel = std::clamp(Ucakbangel, -5.1f, 5.1f);
    // A reversal gets past the limiter for one step, so that the stick can leave the limit.
    if (signOf(joy1yorj) != signOf(joy2yorjes)) Ucakbangel /= 2;
    joy2yorjes = joy1yorj;
    if (Ucakbangel > kPitchLimit) joy1yorj = (10 - joy1yorj / 10) / -10;
    if (Ucakbangel < -kPitchLimit) joy1yorj = (joy1yorj / 10 + 10) / 10;
    object().turn(joy1yorj / -100, 0, 0);
}

void Ah64D::rollAndYawByStick() {
    Ucaklangel = std::clamp(object().position().y - part("Leftobj").position().y, -0.2f, 0.2f);
    if (joy1xorj == 0) return object().turn(0, 0, Ucaklangel * 5);
    object().turnInWorld(-object().forward(), glm::degrees(joy1xorj / 100000));
    object().turnInWorld(-kUp, glm::degrees(joy1xorj / 10000));
}

void Ah64D::applyTrims() {
    const float side = Lrtrimsl->value() / 80;
    if (Autotrim) {
        object().move(-5 * side, 0, 0);
    } else {
        object().turnInWorld(object().up(), glm::degrees(side / 5));
    }
    if (joy1xorj != 0) object().turn(Udtrimsl->value() / -80 * 0.5f, 0, 0);
}

void Ah64D::leaveSpeedMarker() {
    if (eposobj->parent() != &object()) return;
    Object& world = *find(names::kWorldRoot);
    const std::string name = object().name() + kSpeedMarker;
    // An earlier helicopter of this name may have left its own behind.
    scene().destroy(world.child(name));
    eposobj->setName(name);
    eposobj->setParent(world);
}

void Ah64D::takeSpeedMarker() {
    if (eposobj->parent() == &object()) return;
    eposobj->setName(kSpeedMarker);
    eposobj->setParent(object());
}

void Ah64D::sampleSpeed() {
    hizolcsay += kStep;
    if (hizolcsay >= hizolctime) {
        ypos = object().position();
        epos = eposobj->position();
        speed = glm::length(Vec2(ypos.x - epos.x, ypos.z - epos.z));
        eposobj->setPosition(ypos);
        hizolcsay = 0;
    }
    if (hizolctime == 0) hizolctime = 0.4f;
    spd2 = std::floor(signOf(Ucakbangel) * speed * 10);
}

void Ah64D::applyFlightForces() {
    const auto& collective = find(names::kThrottle)->get<Slider>();
    AudioSource->setPitch(0.9f + Power / 1024);
    newPower = collective.value() * 0.25f;
    // The rotor bites half as well while its power is still changing.
    const float response = std::abs(Power - newPower) <= 10 ? 0.8f : 0.4f;
    slew(Power, newPower, 200 * kStep);

    body_->centerOfMass.reset();
    ozgurAltitude = object().position().y - find(names::kWorldRoot)->position().y;
    const float power = std::max(std::min(Power, collective.max / 2), 50.0f);
    body_->addForce(object().up() * lift(response, power));
    drive(response);
}

/// The altitude hold lifts only below its targets, and the harder the further below.
float Ah64D::lift(float response, float power) const {
    const float base = 15 - Ucakbangel;
    const float surplus = response * (power - 150);
    if (sabitAltitude == kHoldOff) return base + 0.2f * surplus;

    float total = 0;
    if (ozgurAltitude < sabitAltitude)
        total += base + 0.2f * surplus * ((sabitAltitude - ozgurAltitude) / 20 + 1);
    if (Altitude < sabitwAltitude) total += std::abs(base + surplus * ((sabitwAltitude - Altitude) / 20 + 1));
    return total;
}

/// The drive lever pushes the way the helicopter is tilted.
void Ah64D::drive(float response) {
    const float lever = find("Ah64dspeedthorle")->get<Slider>().value();
    const bool wantsSpeed = sabithiz == kHoldOff || sabithiz > spd2;
    if (lever >= 10 && wantsSpeed && std::abs(Ucakbangel) > kLevelPitch)
        body_->addAcceleration(object().forward() * (-response * lever * signOf(Ucakbangel)));
}

}  // namespace game
