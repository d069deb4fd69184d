/*
 * Turns button presses into changes on the aircraft that the pilot sits in, and keeps the button
 * icons in step. A press looks that aircraft up afresh, sets its fields and then swaps icons that
 * are found by name in the scene. Gear, air brake, altitude hold and speed hold go through
 * handFlownJet, so they leave a jet on autopilot alone; the autopilot, wheel-brake and look-lock
 * buttons still reach it. Airbreak::lateFrame covers the change to another aircraft, when the
 * icons must change without a press.
 */
#include "game/aircraft/cockpit/vehicle_buttons.h"

#include "engine/scene/fields.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"
#include "game/shared/toggles.h"

namespace game {

namespace {

constexpr float kIconScale = 1.4f;

/// The aircraft that the pilot sits in, if it is of that class.
template <class Aircraft>
Aircraft* pilots(const Component& button) {
    // Being seated means being parented: the pilot object's parent is the vehicle, and on foot
    // there is none, which gives null.
    const Object* vehicle = button.find(names::kPilot)->parentOrNull();
    return vehicle ? vehicle->tryGet<Aircraft>() : nullptr;
}

/// The pilot's jet, unless the autopilot has it.
F16* handFlownJet(const Component& button) {
    F16* jet = pilots<F16>(button);
    return jet && !jet->Autopilot ? jet : nullptr;
}

/// Shows `onIcon` if `on`, else `offIcon`, and hides the other.
void swapIcons(Scene& scene, const char* onIcon, const char* offIcon, bool on, float scale = kIconScale) {
    setShown(*scene.find(onIcon), on, scale);
    setShown(*scene.find(offIcon), !on, scale);
}

void showAirBrake(F16& jet) {
    // With the brake out, "UcakUnbreak" shows at scale 1; with it in, "UcakBreak" shows at 1.4.
    swapIcons(jet.scene(), "UcakUnbreak", "UcakBreak", jet.frendurum, jet.frendurum ? 1 : kIconScale);
}

void showAutopilot(F16& jet) {
    swapIcons(jet.scene(), "Autopilotoff", "Autopiloton", jet.Autopilot, 1);
}

void showAltitudeHold(Scene& scene, bool on) {
    swapIcons(scene, "UcaksabitH", "UcakozgurH", on);
}

void showSpeedHold(Scene& scene, bool on) {
    swapIcons(scene, "UcaksabitV", "UcakozgurV", on);
}

void setAirBrake(F16& jet, bool on) {
    if (!jet.Oyuncu->parentOrNull()) return;
    jet.frendurum = on;
    // Set to the opposite, so that the two flags differ after the call even if the brake was
    // already in this position.
    jet.frendurumeski = !on;
    // The icons stand for the pilot's own jet, so the brake of another jet must not touch them.
    if (jet.holdsPilot()) showAirBrake(jet);
}

// A jet on autopilot matches neither branch, so the call returns before the icons change.
void setAltitudeHold(const Component& button, bool on) {
    if (F16* jet = handFlownJet(button)) {
        jet->sabityükseklik = jet->soabityukseklik = on ? jet->Altitude : kHoldOff;
    } else if (auto* helicopter = pilots<Ah64D>(button)) {
        helicopter->sabitAltitude = on ? helicopter->ozgurAltitude : Ah64D::kHoldOff;
        // The helicopter holds two heights: above the world root and above the ground below. This
        // one may go stale when the hold ends, since lift() reads it only while sabitAltitude is
        // not kHoldOff.
        if (on) helicopter->sabitwAltitude = helicopter->Altitude;
    } else {
        return;
    }
    showAltitudeHold(button.scene(), on);
}

void setSpeedHold(const Component& button, bool on) {
    if (F16* jet = handFlownJet(button)) {
        jet->sabithiz = on ? jet->speedV : kHoldOff;
    } else if (auto* helicopter = pilots<Ah64D>(button)) {
        // A hold at 40 makes drive() stop pushing once spd2 reaches 40; kHoldOff lifts that cap.
        helicopter->sabithiz = on ? helicopter->spd2 : Ah64D::kHoldOff;
    } else {
        return;
    }
    showSpeedHold(button.scene(), on);
}

void setGear(const Component& button, bool down) {
    F16* jet = handFlownJet(button);
    if (!jet) return;
    jet->gear = down ? kGearDown : 0;
    showGearIcons(button.scene(), down);
}

void setLookLock(const Component& button, bool on) {
    // The pilot gets the setting as well as the aircraft, so the buttons also work on foot.
    button.find(names::kPilot)->get<Fpscontrolsc>().lookkitil = on;
    if (F16* jet = pilots<F16>(button)) jet->lookkitil = on;
    if (auto* helicopter = pilots<Ah64D>(button)) helicopter->lookkitil = on;
    swapIcons(button.scene(), "looknokilitbtn", "lookkilitbtn", on, 1);
}

}  // namespace

void showGearIcons(Scene& scene, bool gearDown) {
    swapIcons(scene, "Gearupimg", "Geardownimg", gearDown);
}

void Airbreak::describe(Fields& fields) {
    fields.operation("AutopilotOn", this, &Airbreak::AutopilotOn);
    fields.operation("AutopilotOff", this, &Airbreak::AutopilotOff);
    fields.operation("airbreakOnbenim", this, &Airbreak::airbreakOnbenim);
    fields.operation("airbreakOffbenim", this, &Airbreak::airbreakOffbenim);
    fields.operation("sabityukseklikOn", this, &Airbreak::sabityukseklikOn);
    fields.operation("sabityukseklikOff", this, &Airbreak::sabityukseklikOff);
    fields.operation("sabitHizOn", this, &Airbreak::sabitHizOn);
    fields.operation("sabitHizOff", this, &Airbreak::sabitHizOff);
    fields.operation("gearup", this, &Airbreak::gearup);
    fields.operation("geardown", this, &Airbreak::geardown);
}

void Airbreak::start() {
    pilot_ = find(names::kPilot);
}

void Airbreak::lateFrame() {
    Object* vehicle = pilot_ ? pilot_->parentOrNull() : nullptr;
    // shownVehicle_ keeps the last aircraft while the pilot is on foot, so getting back into the
    // same one redraws nothing.
    if (!vehicle || shownVehicle_ == vehicle) return;
    shownVehicle_ = vehicle;
    if (auto* jet = vehicle->tryGet<F16>()) {
        showAltitudeHold(scene(), jet->sabityükseklik != kHoldOff);
        showSpeedHold(scene(), jet->sabithiz != kHoldOff);
        showAutopilot(*jet);
        showAirBrake(*jet);
    } else if (auto* helicopter = vehicle->tryGet<Ah64D>()) {
        showAltitudeHold(scene(), helicopter->sabitAltitude != Ah64D::kHoldOff);
        showSpeedHold(scene(), helicopter->sabithiz != Ah64D::kHoldOff);
    }
}

void Airbreak::AutopilotOn() {
    F16* jet = pilots<F16>(*this);
    if (!jet) return;
    jet->engageAutopilot();
    showAutopilot(*jet);
}

void Airbreak::AutopilotOff() {
    // handFlownJet would give null here, because the autopilot still has the jet.
    F16* jet = pilots<F16>(*this);
    if (!jet) return;
    if (jet->navsıraorj != route::kNone) jet->navsıra = jet->navsıraorj;
    jet->Activate = JetControl::Player;
    jet->Autopilot = false;
    showAutopilot(*jet);
}

void Airbreak::airbreakOnbenim() {
    F16* jet = handFlownJet(*this);
    if (!jet) return;
    airbreakOn(*jet);
    jet->thorlesl->setValue(jet->thorlesl->min);
}

void Airbreak::airbreakOffbenim() {
    if (F16* jet = handFlownJet(*this)) airbreakOff(*jet);
}

void Airbreak::airbreakOn(F16& jet) {
    setAirBrake(jet, true);
}

void Airbreak::airbreakOff(F16& jet) {
    setAirBrake(jet, false);
}

void Airbreak::sabityukseklikOn() {
    setAltitudeHold(*this, true);
}

void Airbreak::sabityukseklikOff() {
    setAltitudeHold(*this, false);
}

void Airbreak::sabitHizOn() {
    setSpeedHold(*this, true);
}

void Airbreak::sabitHizOff() {
    setSpeedHold(*this, false);
}

void Airbreak::gearup() {
    setGear(*this, false);
}

void Airbreak::geardown() {
    setGear(*this, true);
}

void UcakButtons::describe(Fields& fields) {
    fields.add("Oyuncu", Oyuncu);
    fields.add("Actucak", Actucak);
    fields.operation("Break", this, &UcakButtons::Break);
    fields.operation("UnBreak", this, &UcakButtons::UnBreak);
}

void UcakButtons::Break() {
    setBrakeOpening(0.9f);
}

void UcakButtons::UnBreak() {
    setBrakeOpening(1);
}

// Oyuncu is refreshed on any press, but Actucak only when the pilot sits in a jet; otherwise it
// keeps the jet of an earlier press.
void UcakButtons::setBrakeOpening(float opening) {
    Oyuncu = find(names::kPilot);
    F16* jet = pilots<F16>(*this);
    if (!jet) return;
    Actucak = jet->object();
    jet->fren = opening;
}

void Lookkilitnokilit::describe(Fields& fields) {
    fields.operation("lookkilitvd", this, &Lookkilitnokilit::lookkilitvd);
    fields.operation("looknokilitvd", this, &Lookkilitnokilit::looknokilitvd);
}

// False clears lookkitil and brings up "lookkilitbtn"; the other button does the reverse.
void Lookkilitnokilit::lookkilitvd() {
    setLookLock(*this, false);
}

void Lookkilitnokilit::looknokilitvd() {
    setLookLock(*this, true);
}

void Trimslsifirla::describe(Fields& fields) {
    fields.operation("Trimsifirla", this, &Trimslsifirla::Trimsifirla);
    fields.operation("TrimValupdate", this, &Trimslsifirla::TrimValupdate);
}

void Trimslsifirla::Trimsifirla() {
    if (!find(names::kPilot)->get<Fpscontrolsc>().TrimmerLocked) return;
    object().get<Slider>().setValue(0);
    // Comes after setValue because it reads the number back from the slider.
    TrimValupdate();
}

void Trimslsifirla::TrimValupdate() {
    // The label is reached by its path below the slider, so renaming or moving an object on that
    // path breaks the update.
    object().child("Handle Slide Area/Handle/im/val")->get<Text>().text =
        toText(object().get<Slider>().value());
}

}  // namespace game
