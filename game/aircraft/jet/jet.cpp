/*
 * Switches the engine state on command and answers what the other jet routines ask about pilot,
 * team, target and surroundings. The switches mostly just set `eStart`, and other code acts on it;
 * `resets` also puts the spool clock back and silences the jet. Lookups go by name through the
 * scene, so `team` must name the group that holds the tower and route. Route points, waypoints and
 * the target may come back empty, while stations and the tower are expected to exist.
 */
#include "game/aircraft/jet/jet.h"

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/text3d.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/aircraft/cockpit/vehicle_buttons.h"
#include "game/aircraft/jet/steps.h"
#include "game/aircraft/jet/tower.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {

namespace {

Ref<Object> numberedInTeam(const F16& jet, const char* prefix, int number) {
    const Ref<Object> group = jet.find(jet.team);
    return group ? group->child(prefix + std::to_string(number)) : group;
}

}  // namespace

void F16::resets() {
    eStart = EngineState::Cold;
    gaz = 0;
    gaznegatif = spool::kDead;
    Stops();
}

// The fourth source, for brakes and lock tones, is left playing.
void F16::Stops() {
    find("hudfeettxt")->get<Text3D>().text = "0";
    find("hudspeedtxt")->get<Text3D>().text = "0";
    AudioSource1->stop();
    AudioSource2->stop();
    AudioSource3->stop();
}

void F16::PowerStarting() {
    gaz = 0;
    eStart = EngineState::PowerOn;
}

void F16::PowerStoping() {
    eStart = EngineState::PowerOff;
}

void F16::EStarting() {
    gaz = 0;
    eStart = EngineState::Starting;
}

void F16::EStoping() {
    eStart = EngineState::Stopping;
}

bool F16::isPilotsVehicle() const {
    return fpsc->ucak == &object();
}

// This compares names rather than objects, so it relies on each jet having its own.
bool F16::isFlownByPilot() const {
    return fpsc->parent == name();
}

Object& F16::station(int number) const {
    return part("pilon/p" + std::to_string(number));
}

Ref<Object> F16::routePoint(int number) const {
    return numberedInTeam(*this, "navpointobj", number);
}

Ref<Object> F16::waypoint(int number) const {
    return numberedInTeam(*this, "airport1-", number);
}

Ref<Object> F16::target() const {
    return Targetname.empty() ? nullptr : find(Targetname);
}

// The nose lies opposite to `forward()`, so a point dead ahead measures 180 there and comes out as
// 0.
float F16::angleOffNose(Vec3 point) const {
    return 180 - angleBetween(object().forward(), point - object().position());
}

Tower& towerOf(const F16& jet) {
    return jet.find(jet.team)->child("Tower")->get<Tower>();
}

Airbreak& flightButtons(const F16& jet) {
    return jet.find("UcakBreak")->get<Airbreak>();
}

void showMessage(const F16& jet, std::string_view text) {
    if (jet.holdsPilot()) jet.find(names::kCockpitMessage)->get<Text>().text = text;
}

bool detailOn(const F16& jet) {
    return jet.engine().store().getInt(keys::kWorldDetail) == 1;
}

float sunlight(const F16& jet) {
    return jet.find(names::kSun)->get<Light>().intensity;
}

// Only the first hit counts: if it carries the jet's own tag the result is empty, even with
// something else behind it.
std::optional<float> distanceToObstacle(const F16& jet, Vec3 origin, Vec3 direction) {
    const auto hit = jet.engine().physics().raycast(origin, direction);
    if (!hit || hit->object().tag() == jet.object().tag()) return std::nullopt;
    return hit->distance;
}

}  // namespace game
