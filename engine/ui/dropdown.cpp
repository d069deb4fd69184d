/*
 * Runs a choice list from press to pick. Being open is nothing but having the Ui's focus, so a
 * press takes the focus and choosing gives it up. Pointer, wheel and typing all move topRow_, a
 * fractional row number from which both hit testing and drawing work out where rows lie. A value
 * set from code or by a pick passes through refresh(), which keeps it in range and updates the
 * label.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// In rows.
constexpr float kDragThreshold = 0.25f;
constexpr float kWheelStride = 3;
constexpr float kBarWidth = 0.8f;
constexpr float kCornerRadius = 0.15f;
constexpr float kTextMargin = 0.35f;

constexpr Color kHoverGlow{1, 1, 1, 0.1f};

/// Whether `start` begins `text`, or follows a `separator` in it.
bool hasWordStarting(const std::string& text, const std::string& start, char separator) {
    // With the separator put before both, one search finds the start of the text as well: "_en_GB"
    // contains "_en" and, ignoring case, "_gb".
    return containsIgnoringCase(separator + text, separator + start);
}

}  // namespace

void Dropdown::describe(Fields& fields) {
    Control::describe(fields);
    fields.add("options", options);
    fields.add("value", value_);
    fields.add("label", label);
    fields.add("changed", changed);
    fields.add("rowHeight", rowHeight);
    fields.add("visibleRows", visibleRows);
    fields.add("listColor", listColor);
    fields.add("markColor", markColor);
}

void Dropdown::setValue(int index) {
    // The comparison comes after the clamp: with three options and 2 chosen, 9 becomes 2 again and
    // `changed` stays quiet.
    const int before = std::exchange(value_, index);
    refresh();
    if (value_ != before) changed.run();
}

void Dropdown::refresh() {
    // The size becomes an int before 1 is taken off, so an empty list gives -1, which the outer
    // max lifts to 0.
    value_ = std::max(0, std::min(value_, static_cast<int>(options.size()) - 1));
    if (label) label->text = options.empty() ? "" : options[value_];
}

bool Dropdown::open() const {
    return engine().ui().focus() == this;
}

int Dropdown::rowsInView() const {
    return std::min(visibleRows, static_cast<int>(options.size()));
}

float Dropdown::rowPixels() const {
    return rowHeight * engine().ui().placementOf(object()).value_or(Placement{}).scale.y;
}

Rect Dropdown::listRect() const {
    const Ui& ui = engine().ui();
    const Rect field = ui.rectOf(object()).value_or(Rect{});
    const float height = static_cast<float>(rowsInView()) * rowPixels();
    // Opens at the field's lower edge but moves up to stay on the screen: an edge at 700, a screen
    // 800 high and a list of 308 give 492. A list taller than the screen starts at 0.
    const float top = std::max(0.0f, std::min(field.high().y, ui.screenSize().y - height));
    return {field.x, top, field.width, height};
}

Rect Dropdown::uncutRowRect(int index) const {
    const Rect list = listRect();
    const float row = rowPixels();
    return {list.x, list.y + (static_cast<float>(index) - topRow_) * row, list.width - kBarWidth * row, row};
}

std::optional<Rect> Dropdown::rowRect(int index) const {
    const float place = static_cast<float>(index) - topRow_;
    if (!open() || place < 0 || place > static_cast<float>(rowsInView() - 1)) return std::nullopt;
    return uncutRowRect(index);
}

void Dropdown::scrollTo(float topRow) {
    topRow_ = std::clamp(topRow, 0.0f, static_cast<float>(options.size() - rowsInView()));
}

void Dropdown::pointerDown(Vec2 pixel) {
    if (open()) {
        const bool onBar = pixel.x > listRect().high().x - kBarWidth * rowPixels();
        gesture_ = onBar ? Gesture::DraggingBar : Gesture::Picking;
        pressedY_ = pixel.y;
        pressedTopRow_ = topRow_;
        // Goes through the drag code at once, so a press on the bar brings the knob there without
        // waiting for a move.
        pointerDrag(pixel);
    } else if (!options.empty()) {
        // With no gesture set, lifting the finger that opened the list picks nothing.
        gesture_ = Gesture::None;
        search_.clear();
        scrollTo(static_cast<float>(value_ - rowsInView() / 2));
        engine().ui().setFocus(this);
    }
}

void Dropdown::pointerDrag(Vec2 pixel) {
    const float rowsMoved = (pressedY_ - pixel.y) / rowPixels();
    // One way only: once a press has moved more than a quarter row it scrolls, and going back
    // doesn't make it a pick again.
    if (gesture_ == Gesture::Picking && std::abs(rowsMoved) > kDragThreshold) gesture_ = Gesture::Dragging;
    if (gesture_ == Gesture::Dragging) scrollTo(pressedTopRow_ + rowsMoved);
    if (gesture_ == Gesture::DraggingBar) {
        // The knob is one row high, so its centre travels from half a row below the top to half a
        // row above the bottom. A list of a single row leaves no travel to divide by.
        const Rect travel = listRect().inset(0, rowPixels() / 2);
        if (!travel.empty())
            scrollTo((pixel.y - travel.y) / travel.height *
                     static_cast<float>(options.size() - rowsInView()));
    }
}

void Dropdown::pointerUp(Vec2 pixel) {
    const Rect list = listRect();
    if (std::exchange(gesture_, Gesture::None) != Gesture::Picking || !open() || !list.contains(pixel))
        return;
    choose(static_cast<int>(topRow_ + (pixel.y - list.y) / rowPixels()));
}

void Dropdown::choose(int index) {
    // Closes the list first, so bindings run by setValue() find it closed.
    engine().ui().setFocus(nullptr);
    setValue(index);
}

bool Dropdown::wheel(float notches) {
    if (open()) scrollTo(topRow_ - notches * kWheelStride);
    return open();
}

void Dropdown::typed(std::string_view text) {
    search_ += text;
    // If the longer search fails, it starts over from the newest text.
    if (!searchResult()) search_ = text;
    if (const auto index = searchResult()) scrollTo(static_cast<float>(*index));
}

void Dropdown::edit(Edit edit) {
    // Without a match the present value is chosen again, which just closes the list.
    if (edit == Edit::Submit) choose(searchResult().value_or(value_));
    search_.clear();
}

std::optional<int> Dropdown::searchResult() const {
    if (search_.empty()) return std::nullopt;
    // The underscore pass covers all options before the space pass begins: for "yo", "York" beats
    // an earlier "New York".
    for (const char separator : {'_', ' '})
        for (std::size_t index = 0; index < options.size(); ++index)
            if (hasWordStarting(options[index], search_, separator)) return static_cast<int>(index);
    return std::nullopt;
}

void Dropdown::drawList(Painter& painter) const {
    const Rect list = listRect();
    const float row = rowPixels();
    painter.setClip(list);
    painter.box(list, listColor, kCornerRadius * row);
    const int first = static_cast<int>(topRow_);
    // One row more than fits, since a fractional topRow_ can leave part of a row at each end; the
    // clip cuts them.
    const int end = std::min(first + rowsInView() + 1, static_cast<int>(options.size()));
    for (int index = first; index < end; ++index) drawRow(painter, index);

    if (const auto hiddenRows = static_cast<float>(options.size() - rowsInView()); hiddenRows > 0) {
        const Rect knob{list.high().x - kBarWidth * row, list.y + topRow_ / hiddenRows * (list.height - row),
                        kBarWidth * row, row};
        painter.box(knob.inset(0.28f * row, 0.08f * row), markColor, row);
    }
    painter.outline(list, markColor, kCornerRadius * row, row / rowHeight);
}

void Dropdown::drawRow(Painter& painter, int index) const {
    const Rect rect = uncutRowRect(index);
    const auto cursor = engine().ui().cursor();
    if (cursor && rect.contains(*cursor)) painter.box(rect, kHoverGlow, 0);

    Lettering style = label ? Lettering(*label) : Lettering{};
    style.align = Align::Start;
    if (index == searchResult().value_or(value_)) style.color = markColor;
    const Rect room = rect.inset(kTextMargin * rect.height, 0);
    painter.write(painter.arrange(options[index], style, room, rect.height / rowHeight), style);
}

}  // namespace engine
