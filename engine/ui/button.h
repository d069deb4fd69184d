#pragma once

#include "engine/scene/bindings.h"
#include "engine/ui/widget.h"

namespace engine {

/// Runs bindings when it is pressed, released or clicked. It lights up over the Image beside it.
class Button final : public Control {
public:
    /// A physics step always runs between these two, however short the tap.
    Bindings press;
    Bindings release;
    /// When the finger lifts over the button.
    Bindings click;

    void describe(Fields& fields) override;
    void draw(Painter& painter, const Placement& placement) const override;
    void pointerDown(Vec2) override { press.run(); }
    void pointerUp(Vec2) override { release.run(); }
    void tapped() override { click.run(); }
    bool heldForAStep() const override { return !press.empty() || !release.empty(); }
};

}  // namespace engine
