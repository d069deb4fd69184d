// A jet's end: it throws the player out, falls, and is deleted by its explosion.

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "game/aircraft/jet/crash_trigger.h"
#include "game/aircraft/jet/steps.h"
#include "game/aircraft/jet/tower.h"
#include "game/combat/effects.h"
#include "game/combat/explosion.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/pilot/switch.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// Seconds from a hit to the ejection.
constexpr float kEjectDelay = 0.3f;
/// Where the seat throws the pilot, from the point at which he would climb out.
constexpr Vec3 kEjectOffset{0, 8, -5};

void ejectPilot(F16& jet) {
    jet.fpsc->Exitarac();
    jet.find(names::kVehiclePanel)->setLocalScale(0);
    jet.Oyuncu->setPosition(jet.part("inmeyeri").position() + kEjectOffset);
    openParachuteIfHigh(jet);

    forgetRoute(jet);
    jet.Autopilot = false;
    jet.Activate = JetControl::Parked;
    jet.atesses = false;
    jet.kilitsescal = false;
    jet.Stops();
    jet.part("ExitSwitch").get<Switch>().durum = "";
}

void disarmTrigger(F16& jet) {
    auto& trigger = jet.part("Meshtrigger").get<F16Meshtrigger>();
    trigger.Devrede = false;
    trigger.setEnabled(false);
}

void loosenBody(RigidBody& body) {
    body.drag = 0.01f;
    body.angularDrag = 0.01f;
    body.useGravity = true;
    body.constraints = Freeze::None;
}

void windEngineDown(F16& jet) {
    if (jet.carptin >= 2) {
        if (jet.gaz > 0.2f && jet.airborne()) jet.thv -= kStep;
    } else if (jet.carptin >= 1) {
        jet.thv = jet.gaz = jet.speed = 50;
        forgetRoute(jet);
    }
}

/// A jet that was hit falls burning until it is down on the ground or the sea.
bool fallingBurning(F16& jet) {
    // Radar altitude, below which the jet is down.
    constexpr float kDown = 20;
    // World units above the surface, beyond which the jet is let go.
    constexpr float kHighest = 4000;
    if (!exploding(jet.object())) return false;
    // Measured here too, since nothing else measures it once the player has left the jet.
    jet.Altihesap();
    return jet.Altitude > kDown && jet.Altitude < kHighest * kAltitudeScale;
}

/// The ends of the hits' explosions, which delete the jet, wait, and so does their withering.
void keepBurning(F16& jet) {
    for (Object* part : jet.object().children()) {
        if (part->name() == names::kHitExplosion) part->get<Paatsc>().hold();
    }
}

void explodeAt(F16& jet, const char* partName, const char* explosionName) {
    Object& explosion = jet.scene().copy(*jet.fpsc->paat, &jet.object());
    explosion.setPosition(jet.part(partName).position());
    explosion.setName(explosionName);
}

}  // namespace

bool exploding(const Object& jet) {
    return static_cast<bool>(jet.child(names::kHitExplosion));
}

void openParachuteIfHigh(F16& jet) {
    if (jet.Altitude <= 10) return;
    jet.fpsc->paraşüt = 0.2f;
    jet.fpsc->isgnd = false;
}

void runCrash(F16& jet) {
    if (jet.object().position().y < jet.find(names::kWaterSurface)->position().y) jet.carptin = 1;
    if (jet.carptin == 0) return;

    jet.carptin += kStep;
    if (jet.isPilotsVehicle()) {
        if (jet.carptin > kEjectDelay) ejectPilot(jet);
        jet.gc->Gamelevel = levels::kAborted;
    }
    disarmTrigger(jet);
    towerOf(jet).release(Tower::kRunway, Tower::kRunway, jet.object());
    // The jet's own explosion, whose end deletes it too, waits for the fall to end.
    const bool falling = fallingBurning(jet);
    if (!falling) jet.patla();
    loosenBody(*jet.rb);
    windEngineDown(jet);
    if (falling) keepBurning(jet);
}

void F16::patla() {
    if (find("paat1")) return;
    AudioSource1->setPitch(1);
    AudioSource1->stop();
    AudioSource1->setLoop(false);
    AudioSource2->stop();
    playFromStart(*AudioSource3, PowStopSnd);
    gaznegatif = spool::kDead;
    explodeAt(*this, "pilon", "paat1");
    explodeAt(*this, "AltRay", "paat2");
}

}  // namespace game
