#pragma once

#include <string_view>

#include "game/aircraft/helicopter/helicopter.h"
#include "tests/player/player.h"

/// Flies the helicopter that the player sits in. From takeOff() on he works stick and levers at every tick,
/// until letGo() or land().
class HelicopterPilot {
public:
    explicit HelicopterPilot(Player& player);
    ~HelicopterPilot() { player_.meanwhile = nullptr; }

    const game::Ah64D& helicopter() const { return *helicopter_; }

    /// Waits until it runs.
    HelicopterPilot& startEngine();
    /// Climbs to `altitude` and hovers.
    HelicopterPilot& takeOff(float altitude);
    /// Flies toward `place` until it is no farther than `distance`.
    HelicopterPilot& approach(const engine::Object& place, float distance);
    /// Flies into gun range, keeps out of a turret's, and fires until the target explodes.
    HelicopterPilot& shoot(std::string_view target);
    HelicopterPilot& land();
    /// Takes his hand off the stick and leaves the levers where they are.
    HelicopterPilot& letGo();

private:
    void keepFlying();
    void keepAltitude();
    /// Degrees to the right.
    float bearingOf(const engine::Object& place) const;
    float distanceTo(const engine::Object& place) const;

    Player& player_;
    engine::Ref<game::Ah64D> helicopter_;
    float altitude_ = 0;
    /// What he turns toward, and how near he flies to it.
    engine::Ref<engine::Object> goal_;
    float standOff_ = 0;
};

// The helicopter levels, from their start.
void flyHelicopterTakeOff(Player& player);
void flyEscort(Player& player);
void flyConvoyAttack(Player& player);
void flyTankAttack(Player& player);
