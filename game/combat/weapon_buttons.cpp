/*
 * Turns button presses and the space bar into shots, target locks and missile launches. Pressing
 * the trigger only sets a flag; physicsStep() shoots when the flag is set and gunfiresayac stands
 * at 0, then advances the counter, and last lets the space bar work the same flag for the next
 * step. The ammunition is counted in the aircraft, and the button's text is written from there.
 */
#include "game/combat/weapon_buttons.h"

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/render/animation.h"
#include "engine/scene/fields.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/window/input.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/combat/effects.h"
#include "game/combat/gun_round.h"
#include "game/combat/missile.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// One shot of a cannon stands for a burst of this many rounds.
constexpr int kRoundsPerShot = 9;

}  // namespace

void Targetdesign::describe(Fields& fields) {
    fields.add("Ateseden", Ateseden);
    fields.add("gunfireenable", gunfireenable);
    fields.add("mermiprefab", mermiprefab);
    fields.add("FPSmermiprefab", FPSmermiprefab);
    fields.add("gunfirerate", gunfirerate);
    fields.add("gunfiresayac", gunfiresayac);
    fields.operation("Ucakgunfireenable", this, &Targetdesign::Ucakgunfireenable);
    fields.operation("Ucakgunfiredisable", this, &Targetdesign::Ucakgunfiredisable);
    fields.operation("Targetlockvd", this, &Targetdesign::Targetlockvd);
    fields.operation("Targetunlockvd", this, &Targetdesign::Targetunlockvd);
    fields.operation("Misilefire", this, &Targetdesign::Misilefire);
}

void Targetdesign::physicsStep() {
    countRoundsOfNewVehicle();
    if (gunfireenable && gunfiresayac == 0) shoot();
    gunfiresayac += kStep;
    if (gunfiresayac > gunfirerate) gunfiresayac = 0;
    followSpaceBar();
}

void Targetdesign::countRoundsOfNewVehicle() {
    const Ref<Object> vehicle = find(names::kPilot)->parent();
    if (!vehicle || vehicle == counted_) return;
    // Remembered so that the text is written on a change of vehicle and not in every step. It
    // stays set while the pilot is on foot.
    counted_ = vehicle;
    if (const F16* jet = vehicle->tryGet<F16>()) showRounds(jet->mermi);
    if (const Ah64D* helicopter = vehicle->tryGet<Ah64D>()) showRounds(helicopter->mermi);
}

void Targetdesign::shoot() {
    Object& pilot = *find(names::kPilot);
    if (!pilot.parent()) return fireRifle(pilot);

    Object& vehicle = *pilot.parent();
    if (F16* jet = vehicle.tryGet<F16>()) {
        // physicsStep() adds another step after this, so the cannon waits one step less than the
        // rifle, which leaves the counter at 0. At a rate of 5.5 steps the cannon would fire every
        // fifth step and the rifle every sixth.
        gunfiresayac = kStep;
        // Tested before fireCannon() takes rounds away: with 9 left the shot still falls, but the
        // count is 0 afterwards.
        if (jet->mermi >= kRoundsPerShot) find("Riseslider")->get<Slider>().setValue(1);
        fireCannon(jet->mermi, *vehicle.child("gun"), jet->isF16() ? 10 : 500);
        showRounds(jet->mermi);
    } else if (Ah64D* helicopter = vehicle.tryGet<Ah64D>()) {
        gunfiresayac = kStep;
        // While Altitude is not above 0, a gun with enough rounds holds its fire. With too few,
        // the call goes through all the same, because it fires nothing and only clears the rest.
        if (helicopter->Altitude > 0 || helicopter->mermi < kRoundsPerShot)
            fireCannon(helicopter->mermi, *vehicle.child("gunm/gun/guncamera/w/uc"), 2);
        showRounds(helicopter->mermi);
    }
}

void Targetdesign::fireRifle(Object& pilot) {
    Object& round = fireRound(*FPSmermiprefab, pilot, *find("tufek"));
    round.setName(pilot.name() + "_mermi");
    round.get<Ucakmermi>().speed = 0.1f;
    pilotOf(*this).ani->play("Run Firing");
}

void Targetdesign::fireCannon(int& rounds, Object& muzzle, float roundScale) {
    // A remainder too small for a shot is dropped: 20 rounds go to 11, then 2, then 0, and the
    // third call fires nothing. The reference changes the aircraft's own count.
    if (rounds < kRoundsPerShot) {
        rounds = 0;
    } else if (const Ref<Object> shooter = find(Ateseden)) {
        Object& round = fireRound(*mermiprefab, *shooter, muzzle);
        round.setLocalScale(round.localScale() * roundScale);
        // Taken off only when Ateseden was found and a round has been fired.
        rounds -= kRoundsPerShot;
    }
}

void Targetdesign::showRounds(int rounds) {
    find("Fireguntxtobj")->get<Text>().text = "GUNF \n" + std::to_string(rounds);
}

void Targetdesign::followSpaceBar() {
    const bool held = engine().input().spaceHeld();
    // At 0 the trigger is pressed for a shot in the next step, and once the counter is past one
    // step it is released. Holding the bar thus gives one shot each time the counter comes round.
    if (held && gunfiresayac == 0) Ucakgunfireenable();
    // With the bar up, this releases once, just after it was let go. Without spaceWasHeld_ it
    // would cancel a trigger pressed by the button in every step.
    if (held ? gunfiresayac > kStep : spaceWasHeld_) Ucakgunfiredisable();
    spaceWasHeld_ = held;
}

void Targetdesign::Ucakgunfireenable() {
    // On foot the former name stays, which does no harm as fireRifle() does not read it.
    if (const Ref<Object> vehicle = find(names::kPilot)->parent()) Ateseden = vehicle->name();
    gunfireenable = true;
}

void Targetdesign::Ucakgunfiredisable() {
    pilotOf(*this).ani->play("Idle");
    gunfireenable = false;
}

F16* Targetdesign::flownJet() const {
    const Ref<Object> vehicle = find(names::kPilot)->parent();
    // A vehicle with either name must carry an F16 component, which get() then fetches. For others
    // the result is nullptr, and locking, unlocking and launching do nothing.
    const bool isJet = vehicle && (vehicle->name().starts_with("F16") || vehicle->name().starts_with("Su27"));
    return isJet ? &vehicle->get<F16>() : nullptr;
}

void Targetdesign::Targetlockvd() {
    // Assigns from right to left. Unlocking clears Targetname alone, so oldTargetname still holds
    // the last lock.
    if (F16* jet = flownJet()) jet->Targetname = jet->oldTargetname = jet->Targetdesingname;
}

void Targetdesign::Targetunlockvd() {
    if (F16* jet = flownJet()) jet->Targetname.clear();
}

void Targetdesign::Misilefire() {
    F16* jet = flownJet();
    if (!jet || jet->misilename.empty()) return;
    if (const Ref<Object> missile = find(jet->misilename)) {
        missile->get<Misilesc>().launch(jet->object(), find(jet->Targetname));
        // Cleared after the launch, so another press cannot launch the same missile. If the
        // missile was not found, the name stays.
        jet->misilename.clear();
    }
}

void gunsnd::describe(Fields& fields) {
    fields.add("Aus1", Aus1);
    fields.add("sesim", sesim);
    fields.operation("gunsesbasla", this, &gunsnd::gunsesbasla);
    fields.operation("gunsesdur", this, &gunsnd::gunsesdur);
}

void gunsnd::gunsesbasla() {
    playAnew(*Aus1, sesim);
    // The factor is 1 at 10 units from the pilot and a half at 20.
    Aus1->volume = 10 / distanceToPilot(object()) * explosionVolume(engine());
}

void gunsnd::gunsesdur() {
    Aus1->stop();
}

}  // namespace game
