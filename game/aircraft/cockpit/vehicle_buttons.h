#pragma once

#include "game/shared/basics.h"

namespace game {

class F16;

/// The flight buttons, which act on the aircraft that the pilot sits in and do nothing while he is on foot.
/// Each pair of operations also swaps its pair of icons. The jets find the one on "UcakBreak".
class Airbreak final : public Component {
public:
    void describe(Fields& fields) override;
    void start() override;
    /// Makes the icons show the state of an aircraft that the pilot has just got into, not that of the last
    /// one.
    void lateFrame() override;

    void AutopilotOn();
    void AutopilotOff();

    /// The air brake of the player's jet. Putting it out also closes the throttle.
    void airbreakOnbenim();
    void airbreakOffbenim();
    /// The air brake of any jet.
    void airbreakOn(F16& jet);
    void airbreakOff(F16& jet);

    /// The altitude hold and the speed hold, of a jet or the helicopter.
    void sabityukseklikOn();
    void sabityukseklikOff();
    void sabitHizOn();
    void sabitHizOff();

    void gearup();
    void geardown();

private:
    Ref<Object> pilot_;
    Ref<Object> shownVehicle_;
};

/// Shows the gear button that would undo the present position.
void showGearIcons(Scene& scene, bool gearDown);

/// The wheel-brake button of a jet. The brake opens again by itself, so a press is a short pulse.
class UcakButtons final : public Component {
public:
    void describe(Fields& fields) override;

    void Break();
    void UnBreak();

    /// The pilot's body and his jet at the last press.
    Ref<Object> Oyuncu, Actucak;

private:
    void setBrakeOpening(float opening);
};

/// The pair of buttons that choose how the head follows the look stick.
class Lookkilitnokilit final : public Component {
public:
    void describe(Fields& fields) override;

    /// The head stays where the stick left it.
    void lookkilitvd();
    /// The head follows the stick directly.
    void looknokilitvd();
};

/// On each trim slider.
class Trimslsifirla final : public Component {
public:
    void describe(Fields& fields) override;

    /// Puts the slider back to 0 if the trims are locked.
    void Trimsifirla();
    /// Shows the slider's value on its handle.
    void TrimValupdate();
};

}  // namespace game
