/*
 * Edits a line of UTF-8 text at its end and draws it with a caret. typed() appends and edit()
 * removes or submits; both work in whole characters by telling the first byte of each from the
 * bytes that continue it. Focus lives in the Ui, and here it decides whether the outline and caret
 * are drawn.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// In canvas units.
constexpr float kTextMargin = 16;
constexpr float kLineWidth = 2;

constexpr float kPlaceholderOpacity = 0.4f;

bool startsCharacter(char byte) {
    // Continuation bytes have the top bits 10. In "é", bytes c3 a9, just c3 counts.
    return (byte & 0xc0) != 0x80;
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

}  // namespace

void InputField::describe(Fields& fields) {
    Control::describe(fields);
    fields.add("text", text);
    fields.add("placeholder", placeholder);
    fields.add("masked", masked);
    fields.add("maxLength", maxLength);
    fields.add("textSize", textSize);
    fields.add("textColor", textColor);
    fields.add("focusColor", focusColor);
    fields.add("changed", changed);
    fields.add("submitted", submitted);
}

void InputField::focus() {
    engine().ui().setFocus(this);
}

bool InputField::focused() const {
    return engine().ui().focus() == this;
}

std::string InputField::shownText() const {
    if (!masked) return text;
    std::string dots;
    for (int count = characterCount(text); count > 0; --count) dots += "●";
    return dots;
}

void InputField::typed(std::string_view characters) {
    const std::size_t before = text.size();
    for (const char byte : characters) {
        // Checked at first bytes alone, so a character once begun is completed. With a limit of 3,
        // "ab" and typed "cd" give "abc".
        if (startsCharacter(byte) && characterCount(text) >= maxLength) break;
        // Where char is signed, bytes above 0x7f would be negative and fail this test without the
        // cast.
        if (static_cast<unsigned char>(byte) >= ' ') text += byte;
    }
    if (text.size() != before) changed.run();
}

void InputField::edit(Edit edit) {
    if (edit == Edit::Submit) return submitted.run();
    // An edit other than Submit removes the last character: its continuation bytes go first, then
    // the byte that began it.
    if (text.empty()) return;
    while (text.size() > 1 && !startsCharacter(text.back())) text.pop_back();
    text.pop_back();
    changed.run();
}

void InputField::draw(Painter& painter, const Placement& placement) const {
    const float scale = placement.evenScale();
    const Rect room = placement.rect.inset(kTextMargin * scale, 0);
    Lettering style{.size = textSize, .color = textColor, .align = Align::Start};
    if (text.empty()) style.color.a *= kPlaceholderOpacity;
    const TextBlock block = painter.arrange(text.empty() ? placeholder : shownText(), style, room, scale);
    painter.write(block, style);
    if (!focused()) return;

    const auto* face = object().tryGet<Image>();
    painter.outline(placement.rect, focusColor, face ? face->radius * scale : 0, kLineWidth * scale);
    if (std::fmod(engine().clock().realTime(), 1.0) < 0.6) {
        // While the text is empty the block holds the placeholder, so the caret stands just left
        // of it instead of after it.
        const float x = text.empty() ? room.x - kLineWidth * scale : block.bounds.high().x;
        painter.box({x, block.bounds.y, kLineWidth * scale, block.bounds.height}, focusColor, 0);
    }
}

}  // namespace engine
