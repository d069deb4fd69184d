#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

// Widgets are the objects below a Canvas. They are laid out in canvas units, x right and y up, and drawn and
// stacked in tree order, the last on top. One whose scale x is 0 is neither drawn nor touched, nor is
// anything below it.
namespace engine {

class Painter;

/// Where a widget lies on the screen.
struct Placement {
    Rect rect;
    /// Pixels per canvas unit, the widget's own scale included.
    Vec2 scale{1};
    /// What it and the widgets above it leave visible.
    Rect clip;
    /// Whether it is, or is part of, a control that is not interactable.
    bool faded = false;

    /// Pixels per canvas unit for what must keep its shape: letters, corners, icons.
    float evenScale() const { return glm::min(scale.x, scale.y); }
};

/// The root of a tree of widgets. It covers the screen, at the largest scale at which `referenceSize` fits.
class Canvas final : public Component {
public:
    Vec2 referenceSize{1280, 720};
    /// A higher canvas lies over a lower one.
    int order = 0;

    void describe(Fields& fields) override;
};

/// A widget's rectangle within its parent's. The object's local position is the offset of its pivot from its
/// anchor, and its local scale acts about the pivot. An object without one fills its parent.
class Widget final : public Component {
public:
    /// A point of the parent: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 anchor{0.5f};
    /// The point of this rectangle that is placed; the same as `anchor` unless given.
    std::optional<Vec2> pivot;
    /// The size is `stretch` times the parent's, plus `size`.
    Vec2 size{0};
    Vec2 stretch{0};
    /// Whether what lies below it is cut off at its edges.
    bool clips = false;

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    void describe(Fields& fields) override;
};

/// A component that shows something in its widget's rectangle.
class Visual : public Component {
public:
    virtual void draw(Painter&, const Placement&) const {}
    /// Whether a finger stops here instead of reaching what lies behind.
    virtual bool stopsFingers() const { return false; }
};

/// A visual that fingers act on. A finger belongs to the control it pressed until it lifts, wherever it
/// moves. Positions are screen pixels.
class Control : public Visual {
public:
    /// A control that is not interactable looks faded and swallows fingers without acting.
    bool interactable = true;

    void describe(Fields& fields) override;
    bool stopsFingers() const override { return true; }

    virtual void pointerDown(Vec2 /*pixel*/) {}
    virtual void pointerDrag(Vec2 /*pixel*/) {}
    virtual void pointerUp(Vec2 /*pixel*/) {}
    /// After pointerUp(), if the finger lifted over the control.
    virtual void tapped() {}
    /// The mouse wheel turned over it, by notches away from the player. False passes it to the control above.
    virtual bool wheel(float /*notches*/) { return false; }
    /// Whether pointerUp() must wait until a physics step has seen the press.
    virtual bool heldForAStep() const { return false; }

    /// While it has the focus (see Ui::setFocus): text was typed, or an editing key pressed.
    enum class Edit { Erase, Submit };
    virtual void typed(std::string_view /*text*/) {}
    virtual void edit(Edit) {}
};

}  // namespace engine
