/*
 * Switches the helicopter's simulation on and off around the pilot's visits, and reports crashes
 * from its trigger volumes. In each frame HeliControl handles idling and the "Enter" command while
 * the pilot is on foot, then applies the team check and the freeze whoever is aboard. A crash
 * reaches it through carptin, which the triggers set on Ah64D.
 */
#include "game/aircraft/helicopter/activation.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/pilot/gaze.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr float kLandedAltitude = 2;
constexpr float kIdlePower = 4;
constexpr float kIdleFrames = 5;
constexpr float kEnterSwitchScale = 4.2f;

}  // namespace

void HeliControl::describe(Fields& fields) {
    fields.add("team", team);
    fields.add("Deaktificingerisayim", Deaktificingerisayim);
    fields.add("Ah64Dcs", Ah64Dcs);
    fields.add("Oyuncukafa", Oyuncukafa);
    fields.add("Oyuncugozraysc", Oyuncugozraysc);
}

void HeliControl::start() {
    Oyuncukafa = find(names::kHead);
    Oyuncugozraysc = Oyuncukafa->get<OyuncuGozray>();
    Ah64Dcs = object().get<Ah64D>();
    team = Ah64Dcs->team;
    Deaktificingerisayim = 0;
}

void HeliControl::frame() {
    const bool pilotOnFoot = !find(names::kPilot)->parent();
    if (pilotOnFoot) {
        switchOffWhenIdle();
        switchOnForPilot();
    }
    // Comes after switchOnForPilot, so a missing team object overrides an "Enter" of the same
    // frame.
    if (!find(team)) Ah64Dcs->setEnabled(false);
    if (Ah64Dcs->Altitude < kLandedAltitude && !Ah64Dcs->enabled())
        object().get<RigidBody>().constraints = Freeze::All;
    if (pilotOnFoot) Ah64Dcs->showEnterSigns(kEnterSwitchScale);
}

void HeliControl::switchOffWhenIdle() {
    Ah64D& helicopter = *Ah64Dcs;
    const bool idle =
        helicopter.Power < kIdlePower && helicopter.Altitude < kLandedAltitude && helicopter.carptin == 0;
    if (!idle || !helicopter.enabled() || Deaktificingerisayim >= kIdleFrames) return;
    // The fifth idle frame takes the count from 4 to 5 and switches off. At 5 the check above
    // stops any further switching off until "Enter" sets it to 0.
    if (++Deaktificingerisayim >= kIdleFrames) helicopter.setEnabled(false);
}

/// The command stays pending: it is the pilot who hands it on.
void HeliControl::switchOnForPilot() {
    const OyuncuGozray& gaze = *Oyuncugozraysc;
    if (Ah64Dcs->enabled() || gaze.choname != object().name() || gaze.durum != commands::kEnter) return;
    Deaktificingerisayim = 0;
    Ah64Dcs->setEnabled(true);
    object().get<RigidBody>().constraints = Freeze::None;
}

void ah64dcarpmatriger::triggerStay(Collider& other) {
    const std::string& name = other.object().name();
    // The volume must be a direct child of the object that carries Ah64D.
    Object& helicopter = *object().parent();
    if (name == names::kPilot || contains(name, names::kHarmless) || contains(name, helicopter.name()))
        return;
    helicopter.get<Ah64D>().carptin = 1;
    log::debug(name);
}

}  // namespace game
