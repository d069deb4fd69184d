#pragma once

#include "game/shared/basics.h"

namespace game {

/// Keeps the HUD's compass rose turned to the north, and its camera turned with the aircraft.
class HudPusula final : public Component {
public:
    void describe(Fields& fields) override;
    void lateFrame() override;

    /// The compass rose, and the marker it points at.
    Ref<Object> AltiduteShaper, Kuzey;
    /// The compass camera, and the object whose rotation it takes.
    Ref<Object> PusulaCam, PusulaDonMapCamCap;
};

/// Keeps a symbol on the air radar turned like "HUDBVRrotasyon", so that it reads upright on the screen.
class Hudbvrsembol final : public Component {
public:
    void describe(Fields& fields) override;
    void lateFrame() override;

    Ref<Object> Actucakbvrhudyon;
};

/// The flag on a dial that only works with world detail on. It shows while that is off.
class OffFlag final : public Component {
public:
    void lateFrame() override;
};

}  // namespace game
