#pragma once

#include "engine/scene/bindings.h"
#include "engine/ui/widget.h"

namespace engine {

/// A number between two limits that follows the finger. The value rises to the right, or upward.
class Slider final : public Control {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Whether the value rises the other way, as that of a scroll bar does.
    bool reversed = false;
    /// If above 0, a finger moves the value in steps of this size.
    double detent = 0;
    /// The widget whose length stands for the range; none means the slider's own.
    Ref<Widget> track;
    /// Optional children of the track: the bar up to the value, and the knob at it.
    Ref<Widget> fill;
    Ref<Widget> handle;
    /// Another slider for the same thing, which is given every new value of this one.
    Ref<Slider> twin;
    Bindings changed;

    float value() const { return value_; }
    /// Clamps, and runs `changed` if that gives a new value.
    void setValue(float value);
    /// Where a finger gives that value, in screen pixels; nothing while the slider is hidden.
    std::optional<Vec2> pixelOf(float value) const;

    void describe(Fields& fields) override;
    void created() override { showValue(); }
    void pointerDown(Vec2 pixel) override { pointerDrag(pixel); }
    void pointerDrag(Vec2 pixel) override;

private:
    /// From 0 at the left or bottom to 1.
    float fractionOf(float value) const;
    std::optional<Rect> trackRect() const;
    void showValue();

    float value_ = 0;
};

/// Lets a list be dragged and turned with the wheel, by moving the slider that scrolls it. It takes over a
/// finger that starts on a control inside it and moves away.
class ScrollArea final : public Control {
public:
    Ref<Slider> slider;
    /// Canvas units that the list moves up when the slider's value rises by one.
    float unitsPerValue = 1;

    void describe(Fields& fields) override;
    void pointerDown(Vec2 pixel) override { lastY_ = pixel.y; }
    void pointerDrag(Vec2 pixel) override;
    bool wheel(float notches) override;

private:
    void scrollUp(float units);

    float lastY_ = 0;
};

}  // namespace engine
