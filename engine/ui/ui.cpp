/*
 * Carries the player's input to the controls and paints the widget tree. dispatch() empties
 * Input's queue: a press finds its control by a hit test and is remembered in fingers_, later
 * moves and the lift go to the control remembered there, and typing goes to the one with the
 * focus. Hit tests and draw() both work out placements afresh from the scene, so they agree on
 * what lies where. Immediate buttons are no widgets: calls register them, draw() paints those
 * registered since the last dispatch(), and the next dispatch() tests presses against them before
 * it clears the list.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

/// How far a finger may slip and still be a tap rather than the start of a scroll, in canvas units.
constexpr float kTapSlack = 12;
constexpr float kFadedOpacity = 0.4f;
constexpr Color kImmediateButtonColor{0.15f, 0.15f, 0.15f, 0.85f};

/// The nearest T on the object or above it.
template <class T>
T* nearest(const Object* object) {
    // The search starts at the object itself, and a component that is not live is passed over in
    // favour of one further up.
    for (; object; object = object->parentOrNull())
        if (T* found = object->tryGet<T>(); found && found->live()) return found;
    return nullptr;
}

template <class Visit>
void forEachVisual(const Object& widget, Visit&& visit) {
    for (const auto& component : widget.components())
        if (const auto* visual = dynamic_cast<const Visual*>(component.get()); visual && visual->live())
            visit(*visual);
}

}  // namespace

Ui::Ui(Scene& scene, const Clock& clock, Input& input, Vec2 screenSize)
    : scene_(scene), clock_(clock), input_(input), screenSize_(screenSize) {}

std::optional<Placement> Ui::placementOf(const Object& widget) const {
    return place(widget, screenSize_);
}

std::optional<Rect> Ui::rectOf(const Object& widget) const {
    const auto placement = placementOf(widget);
    return placement ? std::optional(placement->rect) : std::nullopt;
}

Object* Ui::widgetAt(Vec2 pixel) const {
    // draw() paints the open list after all widgets, so it is also tested before them.
    if (const Dropdown* dropdown = openDropdown(); dropdown && dropdown->listRect().contains(pixel))
        return &dropdown->object();
    // Each hit replaces the one before, so the last widget visited wins. draw() takes the same
    // walk, which makes that the one painted on top.
    Object* top = nullptr;
    forEachShownWidget(scene_, screenSize_, [&](Object& widget, const Placement& placement) {
        if (!placement.rect.contains(pixel) || !placement.clip.contains(pixel)) return;
        forEachVisual(widget, [&](const Visual& visual) {
            if (visual.stopsFingers()) top = &widget;
        });
    });
    // A press on a visual inside a button counts as the button's. Without a control above, the
    // visual's own object still blocks what lies behind.
    const Control* control = nearest<Control>(top);
    return control ? &control->object() : top;
}

// A control that is not interactable gives nullptr, not the control behind it: this is how it
// swallows fingers.
Control* Ui::controlAt(Vec2 pixel) const {
    Control* control = nearest<Control>(widgetAt(pixel));
    return control && control->interactable ? control : nullptr;
}

Vec2 Ui::anchoredPositionAt(const Widget& widget, Vec2 pixel) const {
    const auto parent = placementOf(*widget.object().parent());
    if (!parent) return widget.anchoredPosition();
    // Pixels count downward and canvas units upward, hence the turned sign of y. At a parent scale
    // of 2, a pixel 30 right of and 40 below the anchor gives (15, -20).
    return (pixel - anchorPixel(widget, *parent)) / parent->scale * Vec2(1, -1);
}

// Checks on every call instead of clearing focus_, so a control that was merely hidden has the
// focus again once it is shown.
Control* Ui::focus() const {
    return focus_ && focus_->interactable && placementOf(focus_->object()) ? focus_.get() : nullptr;
}

Dropdown* Ui::openDropdown() const {
    return dynamic_cast<Dropdown*>(focus());
}

bool Ui::pressed(const Control& control) const {
    return std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second.control == &control; });
}

// The answer comes from the last dispatch(), and the label alone identifies the button: two with
// the same label would both report the click.
bool Ui::immediateButton(const Rect& rect, const std::string& label) {
    immediateButtons_.push_back({rect, label});
    return clickedImmediateButton_ == label;
}

const Ui::ImmediateButton* Ui::immediateButtonAt(Vec2 pixel) const {
    const auto found = std::ranges::find_if(
        immediateButtons_, [&](const ImmediateButton& button) { return button.rect.contains(pixel); });
    return found == immediateButtons_.end() ? nullptr : &*found;
}

void Ui::dispatch() {
    clickedImmediateButton_.reset();
    // The queue is swapped for an empty one, so events that must wait go back in their old order
    // and mustWait() sees just those held back before the current one.
    for (InputEvent& event : std::exchange(input_.events_, {})) {
        if (mustWait(event)) {
            input_.events_.push_back(std::move(event));
        } else {
            handle(event);
        }
    }
    // Only now, because a lift handled above is compared with these rectangles.
    immediateButtons_.clear();
}

bool Ui::mustWait(const InputEvent& event) const {
    if (!event.ofFinger()) return false;
    // Once a finger's lift is waiting, its next press must wait too, or the two would change
    // places.
    const bool behindAnother = std::ranges::any_of(
        input_.events_, [&](const InputEvent& waiting) { return waiting.finger == event.finger; });
    if (behindAnother) return true;
    if (event.kind != Kind::Up && event.kind != Kind::Cancel) return false;

    // While time stands still no step will come.
    const Finger& finger = fingers_.at(event.finger);
    // For a press made at step count 40, the lift waits while the count is still 40 and goes
    // through from 41 on.
    return finger.control && finger.control->heldForAStep() && finger.stepsAtPress == clock_.stepCount() &&
           clock_.timeScale > 0;
}

void Ui::handle(const InputEvent& event) {
    switch (event.kind) {
        case Kind::Down: return pressFinger(event.finger, event.pixel);
        // at() throws for an unknown finger. Input queues moves and lifts only after a press with
        // the same id, and mustWait() keeps that order.
        case Kind::Move: return moveFinger(fingers_.at(event.finger), event.pixel);
        case Kind::Up: return liftFinger(event.finger, true);
        case Kind::Cancel: return liftFinger(event.finger, false);
        case Kind::Wheel: return turnWheel(event.pixel, event.notches);
        case Kind::KeyPress: return pressKey(event.key);
        case Kind::Text:
            if (Control* control = focus())
                scene_.call(*control, "typed", [&] { control->typed(event.text); });
    }
}

void Ui::pressFinger(int id, Vec2 pixel) {
    Control* control = immediateButtonAt(pixel) ? nullptr : controlAt(pixel);
    if (const Dropdown* dropdown = openDropdown()) {
        // A press beside an open list only closes it.
        if (!dropdown->listRect().contains(pixel)) control = nullptr;
    }
    // A field keeps the focus while buttons are pressed, so that typing can go on after them.
    if (!control) focus_ = nullptr;
    // One finger to a control: a second one is recorded without a control, so it neither drags nor
    // taps.
    if (control && pressed(*control)) control = nullptr;

    // Recorded even without a control, since the lift takes the entry out again and needs
    // pressedAt for the immediate buttons.
    fingers_[id] = {
        .control = control, .pressedAt = pixel, .position = pixel, .stepsAtPress = clock_.stepCount()};
    if (control) scene_.call(*control, "pointerDown", [&] { control->pointerDown(pixel); });
}

void Ui::moveFinger(Finger& finger, Vec2 pixel) {
    finger.position = pixel;
    // This may replace finger.control, so the control is read afterwards and the area receives
    // this same move as a drag.
    if (finger.control) handOverToScrollArea(finger);
    if (Control* control = finger.control.get(); control && control->interactable)
        scene_.call(*control, "pointerDrag", [&] { control->pointerDrag(pixel); });
}

void Ui::handOverToScrollArea(Finger& finger) {
    Control& control = *finger.control;
    ScrollArea* area = nearest<ScrollArea>(&control.object());
    if (!area || area == &control || pressed(*area)) return;
    const auto placement = placementOf(area->object());
    // Only vertical movement counts. At 1.5 pixels per unit the finger has to travel 18 pixels
    // before the area takes it.
    if (!placement || std::abs(finger.position.y - finger.pressedAt.y) < kTapSlack * placement->scale.y)
        return;

    finger.control = area;
    area->pointerDown(finger.pressedAt);
    // The old control is let go without tapped(), so scrolling from a button does not click it.
    scene_.call(control, "pointerUp", [&] { control.pointerUp(finger.position); });
}

void Ui::liftFinger(int id, bool mayTap) {
    // Taken out first, so pressed() no longer counts this finger while pointerUp() runs.
    const Finger finger = fingers_.extract(id).mapped();
    const ImmediateButton* button = immediateButtonAt(finger.pressedAt);
    if (mayTap && button && button->rect.contains(finger.position)) clickedImmediateButton_ = button->label;

    Control* control = finger.control.get();
    if (!control) return;
    // Decided before pointerUp(), whose handler may move or hide widgets. The control itself is
    // asked for again afterwards, as it may be gone by then.
    const bool tapped = mayTap && controlAt(finger.position) == control;
    scene_.call(*control, "pointerUp", [&] { control->pointerUp(finger.position); });
    if (tapped && finger.control) scene_.call(*control, "tapped", [&] { control->tapped(); });
}

void Ui::turnWheel(Vec2 pixel, float notches) {
    // An open dropdown gets the wheel wherever the mouse points. A control that returns false
    // passes it to the next control above.
    Control* control = openDropdown() ? openDropdown() : controlAt(pixel);
    for (bool taken = false; control && !taken; control = nearest<Control>(control->object().parentOrNull()))
        scene_.call(*control, "wheel", [&] { taken = control->wheel(notches); });
}

void Ui::pressKey(Key key) {
    if (key == Key::Tab) return focusNextField();
    if (Control* control = focus()) {
        // Everything but Backspace counts as Submit, which works because Input::keyDown() never
        // queues the space bar.
        const auto edit = key == Key::Backspace ? Control::Edit::Erase : Control::Edit::Submit;
        scene_.call(*control, "edit", [&] { control->edit(edit); });
    }
}

void Ui::focusNextField() {
    std::vector<Control*> fields;
    forEachShownWidget(scene_, screenSize_, [&](Object& widget, const Placement& placement) {
        // Only fields that a finger could press at their centre take part, which leaves out
        // covered and non-interactable ones.
        if (auto* field = widget.tryGet<InputField>(); field && controlAt(placement.rect.centre()) == field)
            fields.push_back(field);
    });
    if (fields.empty()) return;
    const auto current = std::ranges::find(fields, focus());
    // After the last field comes the first, which is also the choice when no listed field has the
    // focus.
    focus_ = current == fields.end() || current + 1 == fields.end() ? fields.front() : *(current + 1);
}

void Ui::draw(DrawList& list, Fonts& fonts) {
    Painter painter(list, fonts);
    // Set before the visuals are drawn, so that hovered() is up to date when they ask.
    hovered_ = cursor() ? controlAt(*cursor()) : nullptr;
    forEachShownWidget(scene_, screenSize_, [&](Object& widget, const Placement& placement) {
        if (placement.rect.within(placement.clip).empty()) return;
        painter.setClip(placement.clip);
        painter.opacity = placement.faded ? kFadedOpacity : 1;
        forEachVisual(widget, [&](const Visual& visual) { visual.draw(painter, placement); });
    });

    painter.opacity = 1;
    if (const Dropdown* dropdown = openDropdown()) dropdown->drawList(painter);
    for (const ImmediateButton& button : immediateButtons_) {
        painter.setClip(button.rect);
        painter.box(button.rect, kImmediateButtonColor, 0);
        painter.write(painter.arrange(button.label, {}, button.rect, 1), {});
    }
}

}  // namespace engine
