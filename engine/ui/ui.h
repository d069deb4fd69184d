#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "engine/window/input.h"

namespace engine {

class Clock;
class DrawList;
class Dropdown;
class Fonts;

/// Lays out the widgets, hands them the player's input and draws them. It keeps no layout between calls, so a
/// frame without input costs nothing unless it is drawn.
class Ui {
public:
    Ui(Scene& scene, const Clock& clock, Input& input, Vec2 screenSize);

    /// In pixels.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

    /// Nothing while the widget is hidden or inactive, or if the object is not below a canvas.
    std::optional<Placement> placementOf(const Object& widget) const;
    std::optional<Rect> rectOf(const Object& widget) const;
    /// What a finger at that pixel would press: the object of a control, else that of whatever stops the
    /// finger, else nullptr.
    Object* widgetAt(Vec2 pixel) const;
    /// The anchored position that puts the widget's pivot at that pixel; its present one while it is hidden.
    Vec2 anchoredPositionAt(const Widget& widget, Vec2 pixel) const;

    /// The control that typing goes to, or nullptr. One that is hidden has no focus.
    Control* focus() const;
    /// A dropdown with the focus is open.
    void setFocus(Control* control) { focus_ = control; }
    bool pressed(const Control& control) const;
    /// Where the mouse points, if there is one.
    std::optional<Vec2> cursor() const { return input_.cursor(); }
    bool hovered(const Control& control) const { return hovered_ == &control; }

    /// A plain button over all widgets that exists for as long as a frame handler calls this in every frame.
    /// Returns whether it was clicked in this frame.
    bool immediateButton(const Rect& rect, const std::string& label);

    /// Hands the waiting input to the controls. The engine calls it once a frame, after the physics steps.
    void dispatch();
    void draw(DrawList& list, Fonts& fonts);

private:
    struct Finger {
        /// None if it landed on something that is no control.
        Ref<Control> control;
        Vec2 pressedAt{0};
        Vec2 position{0};
        std::uint64_t stepsAtPress = 0;
    };
    struct ImmediateButton {
        Rect rect;
        std::string label;
    };

    bool mustWait(const InputEvent& event) const;
    void handle(const InputEvent& event);
    void pressFinger(int id, Vec2 pixel);
    void moveFinger(Finger& finger, Vec2 pixel);
    void liftFinger(int id, bool mayTap);
    void handOverToScrollArea(Finger& finger);
    void turnWheel(Vec2 pixel, float notches);
    void pressKey(Key key);
    void focusNextField();
    Dropdown* openDropdown() const;
    Control* controlAt(Vec2 pixel) const;
    const ImmediateButton* immediateButtonAt(Vec2 pixel) const;

    Scene& scene_;
    const Clock& clock_;
    Input& input_;
    Vec2 screenSize_;
    std::map<int, Finger> fingers_;
    Ref<Control> focus_;
    Ref<Control> hovered_;
    std::vector<ImmediateButton> immediateButtons_;
    std::optional<std::string> clickedImmediateButton_;
};

}  // namespace engine
