/*
 * Registers the fields of canvases, widgets and controls by name, and keeps a widget's anchored
 * position in its object's local position instead of a copy.
 */
#include "engine/ui/widget.h"

#include "engine/scene/fields.h"

namespace engine {

void Canvas::describe(Fields& fields) {
    fields.add("referenceSize", referenceSize);
    fields.add("order", order);
}

Vec2 Widget::anchoredPosition() const {
    return Vec2(object().localPosition());
}

// The object's local z is reset to 0.
void Widget::setAnchoredPosition(Vec2 position) {
    object().setLocalPosition(Vec3(position, 0));
}

void Widget::describe(Fields& fields) {
    fields.add("anchor", anchor);
    fields.add("pivot", pivot);
    fields.add("size", size);
    fields.add("stretch", stretch);
    fields.add("clips", clips);
}

void Control::describe(Fields& fields) {
    fields.add("interactable", interactable);
}

}  // namespace engine
