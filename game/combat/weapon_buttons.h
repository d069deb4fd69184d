#pragma once

#include <memory>
#include <string>

#include "game/shared/basics.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

class F16;

/// The player's weapon buttons. While the trigger is held it fires the gun of whatever he is in: the rifle on
/// foot, or the aircraft's cannon.
class Targetdesign final : public Component {
public:
    /// The vehicle in which the trigger was pressed.
    std::string Ateseden;
    /// The trigger is held.
    bool gunfireenable = false;
    /// Templates of the cannon's and the rifle's round.
    Ref<Object> mermiprefab, FPSmermiprefab;
    /// The counter runs in seconds up to the rate and starts again; a shot can fall whenever it is 0.
    float gunfirerate = 0.02f, gunfiresayac = 0;

    void describe(Fields& fields) override;
    void physicsStep() override;

    /// Press and release the trigger.
    void Ucakgunfireenable();
    void Ucakgunfiredisable();
    /// Locks what the radar cursor lies on.
    void Targetlockvd();
    void Targetunlockvd();
    /// Launches the missile that the jet has chosen at the locked target.
    void Misilefire();

private:
    /// The jet the pilot sits in, or nullptr.
    F16* flownJet() const;
    void countRoundsOfNewVehicle();
    void shoot();
    void fireRifle(Object& pilot);
    void fireCannon(int& rounds, Object& muzzle, float roundScale);
    void showRounds(int rounds);
    void followSpaceBar();

    bool spaceWasHeld_ = false;
    /// The vehicle whose rounds the button shows.
    Ref<Object> counted_;
};

/// The sound of the gun button.
class gunsnd final : public Component {
public:
    Ref<SoundSource> Aus1;
    std::shared_ptr<SoundClip> sesim;

    void describe(Fields& fields) override;

    void gunsesbasla();
    void gunsesdur();
};

}  // namespace game
