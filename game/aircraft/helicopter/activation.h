#pragma once

#include <string>

#include "game/shared/basics.h"

namespace game {

class Ah64D;
class OyuncuGozray;

/// Beside `Ah64D`: switches it off while the helicopter stands landed and empty, and on again for a pilot who
/// chooses "Enter".
class HeliControl final : public Component {
public:
    /// The helicopter stays off while no object has this name.
    std::string team;
    /// Frames counted toward switching off. Only "Enter" resets it.
    float Deaktificingerisayim = 0;

    void describe(Fields& fields) override;
    void start() override;
    void frame() override;

private:
    void switchOffWhenIdle();
    void switchOnForPilot();

    Ref<Ah64D> Ah64Dcs;
    /// The pilot's head, and the gaze on it.
    Ref<Object> Oyuncukafa;
    Ref<OyuncuGozray> Oyuncugozraysc;
};

/// On the trigger volumes of the fuselage and the rotor: anything foreign inside crashes the helicopter.
class ah64dcarpmatriger final : public Component {
public:
    void triggerStay(Collider& other) override;
};

}  // namespace game
