#pragma once

#include "engine/ui/image.h"
#include "game/shared/basics.h"

namespace game {

/// An on-screen stick: a base, and a knob that follows the finger.
class SimpleJoystick final : public Control {
public:
    /// The knob's travel in canvas units. Readers divide the output by it.
    float MovementRange = 500;
    /// Makes both images transparent from the start; the stick keeps working.
    bool HideOnRelease = false;
    /// Together with `SnapsToFinger`, lifts the limit on the travel.
    bool MoveBase = true;
    /// Whether a press pulls the knob under the finger and takes that point as zero.
    bool SnapsToFinger = true;
    Ref<Image> Base;
    /// The knob. It must rest at the anchored position (0, 0) for a released stick to read 0.
    Ref<Image> Stick;

    /// The zero point minus the knob's position, in canvas units: pushing right or up is negative.
    float jox = 0;
    float joy = 0;

    void Hide(bool hide);

    void describe(Fields& fields) override;
    void start() override;
    void lateFrame() override;
    void pointerDown(Vec2 pixel) override;
    void pointerDrag(Vec2 pixel) override;
    void pointerUp(Vec2 pixel) override;
    bool heldForAStep() const override { return true; }

private:
    Vec2 knobPositionAt(Vec2 pixel) const;

    Ref<Widget> _stickTransform;
    Vec2 _initialStickPosition{0};
    /// The centre of the travel limit.
    Vec2 _intermediateStickPosition{0};
    /// The zero point: where the knob was at the press.
    float joy_x_sifir = 0;
    float joy_y_sifir = 0;
};

/// More room for a stick: a finger that presses here works it too. The look stick needs it, since its travel
/// is longer than its distance from the screen's edge.
class StickArea final : public Control {
public:
    Ref<SimpleJoystick> stick;

    void describe(Fields& fields) override;
    void pointerDown(Vec2 pixel) override;
    void pointerDrag(Vec2 pixel) override;
    void pointerUp(Vec2 pixel) override;

private:
    /// Ends once a finger takes the stick itself.
    bool holdsStick();

    bool holding_ = false;
};

}  // namespace game
