/*
 * Turns finger and wheel movement into a slider's value and shows it by moving two widgets. Both
 * controls end in Slider::setValue(), which clamps, stores, shows, tells the twin and last runs
 * the bindings. A ScrollArea holds no scroll position: it turns distances into changes of its
 * slider, which must be set.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// Canvas units that a list moves for one notch of the wheel.
constexpr float kWheelStride = 60;

}  // namespace

void Slider::describe(Fields& fields) {
    Control::describe(fields);
    fields.add("min", min);
    fields.add("max", max);
    fields.add("value", value_);
    fields.add("wholeNumbers", wholeNumbers);
    fields.add("vertical", vertical);
    fields.add("reversed", reversed);
    fields.add("detent", detent);
    fields.add("track", track);
    fields.add("fill", fill);
    fields.add("handle", handle);
    fields.add("twin", twin);
    fields.add("changed", changed);
}

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    value = std::max(min, std::min(max, wholeNumbers ? std::round(value) : value));
    // This also ends the exchange between two sliders that are each other's twin, since value_ is
    // stored before the twin is told.
    if (value == value_) return;
    value_ = value;
    showValue();
    if (twin) twin->setValue(value);
    changed.run();
}

std::optional<Vec2> Slider::pixelOf(float value) const {
    const auto rect = trackRect();
    if (!rect) return std::nullopt;
    const float fraction = fractionOf(value);
    return rect->low() + rect->size() * (vertical ? Vec2(0.5f, 1 - fraction) : Vec2(fraction, 0.5f));
}

void Slider::pointerDrag(Vec2 pixel) {
    const auto rect = trackRect();
    if (!rect || rect->empty()) return;
    const Vec2 along = (pixel - rect->low()) / rect->size();
    const float fraction = vertical ? 1 - along.y : along.x;
    float value = std::lerp(min, max, reversed ? 1 - fraction : fraction);
    // Steps count from 0, not from min: with a detent of 0.25, 0.6 gives 2.4, rounds to 2 and
    // becomes 0.5.
    if (detent > 0) value = static_cast<float>(std::round(value / detent) * detent);
    // Adding zero turns a negative zero into the plain one, which a label shows without a sign.
    setValue(value + 0.0f);
}

float Slider::fractionOf(float value) const {
    // Equal limits would divide by 0, so they give 0.
    const float fraction = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0;
    return reversed ? 1 - fraction : fraction;
}

std::optional<Rect> Slider::trackRect() const {
    return engine().ui().rectOf(track ? track->object() : object());
}

void Slider::showValue() {
    const int axis = vertical ? 1 : 0;
    if (fill) fill->stretch[axis] = fractionOf(value_);
    if (handle) handle->anchor[axis] = fractionOf(value_);
}

void ScrollArea::describe(Fields& fields) {
    Control::describe(fields);
    fields.add("slider", slider);
    fields.add("unitsPerValue", unitsPerValue);
}

void ScrollArea::pointerDrag(Vec2 pixel) {
    if (const auto placement = engine().ui().placementOf(object()))
        scrollUp((lastY_ - pixel.y) / placement->scale.y);
    // Kept up to date even without a placement, so the next drag counts from the latest position.
    lastY_ = pixel.y;
}

bool ScrollArea::wheel(float notches) {
    scrollUp(-notches * kWheelStride);
    return true;
}

void ScrollArea::scrollUp(float units) {
    // At scale 1.5, a finger moving up 30 pixels gives 20 units, which is a rise of 0.5 at 40
    // units per value.
    slider->setValue(slider->value() + units / unitsPerValue);
}

}  // namespace engine
