/*
 * Turns a finger's position into a knob position, and in each late frame the knob's distance from
 * the zero point into `jox` and `joy`. The stick area has no output of its own; it forwards its
 * finger to the stick while no finger presses the stick itself. `start()` has to run before any
 * press, since it fetches the widget that the handlers move.
 */
#include "game/pilot/touch_stick.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"

namespace game {

void SimpleJoystick::describe(Fields& fields) {
    Control::describe(fields);
    fields.add("MovementRange", MovementRange);
    fields.add("HideOnRelease", HideOnRelease);
    fields.add("MoveBase", MoveBase);
    fields.add("SnapsToFinger", SnapsToFinger);
    fields.add("Base", Base);
    fields.add("Stick", Stick);
    fields.add("jox", jox);
    fields.add("joy", joy);
    fields.add("joy_x_sifir", joy_x_sifir);
    fields.add("joy_y_sifir", joy_y_sifir);
    fields.add("_stickTransform", _stickTransform);
    fields.add("_initialStickPosition", _initialStickPosition);
    fields.add("_intermediateStickPosition", _intermediateStickPosition);
}

void SimpleJoystick::start() {
    _stickTransform = Stick->object().get<Widget>();
    _initialStickPosition = _intermediateStickPosition = _stickTransform->anchoredPosition();
    if (HideOnRelease) Hide(true);
}

void SimpleJoystick::pointerDown(Vec2 pixel) {
    // Without snapping, the zero point and the centre of the limit stay as they were, so drags are
    // measured from the resting place.
    if (!SnapsToFinger) return;
    _intermediateStickPosition = knobPositionAt(pixel);
    _stickTransform->setAnchoredPosition(_intermediateStickPosition);
    joy_x_sifir = _intermediateStickPosition.x;
    joy_y_sifir = _intermediateStickPosition.y;
}

void SimpleJoystick::pointerDrag(Vec2 pixel) {
    Vec2 knob = knobPositionAt(pixel);
    const Vec2 travel = knob - _intermediateStickPosition;
    // With a range of 500, a travel of (600, 800) is 1000 long and is cut to (300, 400).
    if (glm::length(travel) > MovementRange && !(MoveBase && SnapsToFinger))
        knob = _intermediateStickPosition + glm::normalize(travel) * MovementRange;
    _stickTransform->setAnchoredPosition(knob);
}

void SimpleJoystick::pointerUp(Vec2) {
    _intermediateStickPosition = _initialStickPosition;
    _stickTransform->setAnchoredPosition(_initialStickPosition);
    joy_x_sifir = joy_y_sifir = 0;
    if (HideOnRelease) Hide(true);
}

void SimpleJoystick::lateFrame() {
    const Vec2 knob = _stickTransform->anchoredPosition();
    // A press at x 100 that is dragged to 150 gives -50.
    jox = joy_x_sifir - knob.x;
    joy = joy_y_sifir - knob.y;
}

void SimpleJoystick::Hide(bool hide) {
    Stick->color = Base->color = hide ? colors::kClear : colors::kWhite;
}

Vec2 SimpleJoystick::knobPositionAt(Vec2 pixel) const {
    return engine().ui().anchoredPositionAt(*_stickTransform, pixel);
}

void StickArea::describe(Fields& fields) {
    Control::describe(fields);
    fields.add("stick", stick);
}

bool StickArea::holdsStick() {
    if (engine().ui().pressed(*stick)) holding_ = false;
    return holding_;
}

void StickArea::pointerDown(Vec2 pixel) {
    // Set before the test, which may clear it again at once if the stick is already pressed.
    holding_ = true;
    if (holdsStick()) stick->pointerDown(pixel);
}

void StickArea::pointerDrag(Vec2 pixel) {
    if (holdsStick()) stick->pointerDrag(pixel);
}

void StickArea::pointerUp(Vec2 pixel) {
    // While another finger presses the stick, a release here must not send the knob back to rest.
    if (!engine().ui().pressed(*stick)) stick->pointerUp(pixel);
}

}  // namespace game
