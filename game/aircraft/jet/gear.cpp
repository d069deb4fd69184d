// The landing gear with its doors and wheels, the flaps, and the lamps of both.

#include <algorithm>
#include <initializer_list>

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"

namespace game {

namespace {

/// The wheels carry the jet once the gear is further out than this.
constexpr double kWheelsCarryFrom = 0.4;

/// Lamps are brighter by day. They stay all but dark until what they show is well on its way.
void lightLamps(const Object& group, std::initializer_list<const char*> lamps, float position,
                float brightness) {
    const float intensity = position * brightness < 100 ? position : position * brightness;
    for (const char* lamp : lamps) group.child(lamp)->get<Light>().intensity = intensity;
}

/// The gear is drawn up into its bays by scaling it.
Vec3 wheelGroupScale(float position) {
    if (position < 0.06f || position > 0.92) return Vec3(position);
    return {position >= kWheelsCarryFrom ? 1 : position, position, 1};
}

void turnNoseWheelToWaypoint(F16& jet) {
    constexpr float kFullLock = 200;
    const float aside = glm::dot(jet.navyol - jet.object().position(), jet.object().right());
    settleBelow(jet.tekerdonus, std::clamp(aside / kFullLock, -1.0f, 1.0f), kStep);
}

}  // namespace

void moveGearDoors(F16& jet) {
    float& opening = jet.Tekerkapakstate;
    if (jet.gearstate >= 0.03f && opening < 1) opening += 4 * kStep;
    if (jet.gearstate <= 0.04f) opening = std::max(opening - kStep, 0.0f);

    const Object& rest = jet.part("Tekerkapakyon");
    const float angle = 100 * opening - 90;
    poseFrom(jet.part("TekerKapakF"), rest, angle, 0, 0);
    poseFrom(jet.part("TekerKapakL"), rest, -angle, 0, 0);
    poseFrom(jet.part("TekerKapakR"), rest, angle, 0, 0);
}

void moveGear(F16& jet) {
    if (jet.gearstate == jet.gear) return;
    const float step = jet.isF16() ? kStep : 2 * kStep;
    const float drawn = jet.tekerler->localScale().y;
    if (drawn > jet.gear) jet.gearstate = std::max(jet.gearstate - step, kGearUp);
    if (drawn < jet.gear) jet.gearstate = std::min(jet.gearstate + step, kGearDown);

    jet.tekerler->setLocalScale(wheelGroupScale(jet.gearstate));
    for (const char* wheel : {"on-wl", "sag-wl", "sol-wl"})
        jet.tekerler->child(wheel)->get<Collider>().setEnabled(jet.gearstate > kWheelsCarryFrom);
    lightLamps(jet.part("Gearligtt"), {"gearlight", "gearlight1", "gearlight2", "gearlight3"}, jet.gearstate,
               650 + 600 * sunlight(jet));
}

void moveFlaps(F16& jet) {
    if (jet.flapstate == jet.flap) return;
    settleAbove(jet.flapstate, jet.flap, 2 * kStep);
    poseFrom(jet.part("flaplar"), jet.part("flaporj"), -10 * (1 - jet.flapstate), 0, 0);
    lightLamps(jet.part("flapligtt"), {"flaplight", "flaplight1", "flaplight2", "flaplight3", "flaplight4"},
               jet.flapstate, 250 + 250 * sunlight(jet));
}

/// A standing jet dips its nose against the thrust, and lifts it again as it rolls.
void poseWheelGroup(F16& jet) {
    if (jet.gearstate <= 0.5f) return;
    if (!jet.airborne()) {
        const float surplus = (jet.gaz - jet.speed) / jet.Maxtork;
        if (jet.speed < 5) {
            jet.ucakkafay =
                jet.frendurum ? jet.burunhareket(3 * surplus) / 60 : jet.burunhareket(surplus) / 50;
        } else if (jet.speed < jet.kalkishizi && jet.ucakkafay > 0) {
            jet.ucakkafay -= kStep;
        }
    }
    poseFrom(*jet.tekerler, *jet.tekerlerorjyon, jet.airborne() ? 0 : jet.ucakkafay, 0, 0);
}

void F16::Tekerdonusler() {
    poseFrom(*tekerler, object(), 0, 0, 0);
    if (Autopilot && navsıra == route::kAirfield) turnNoseWheelToWaypoint(*this);
    const float deflection = 2 * Lrtrimsl->value() - joy1xorj / 5 - 60 * tekerdonus;
    poseFrom(*tekerler->child("on-wl"), *tekerler->child("ontekeryon"), -deflection, 0, 0);

    if (gear <= 0.8f || speed <= 0) return;
    for (const char* wheel : {"on-wl/Onteker", "sag-wl/Sagteker", "sol-wl/Solteker"})
        tekerler->child(wheel)->turn(0, 2 * speed, 0);
}

}  // namespace game
