/*
 * Passes shapes and text to a draw list, with each colour's alpha multiplied by the opacity. Text
 * takes two calls: arrange() finds the size and bounds, and write() needs that block and the same
 * style. A Painter has at most one clip on the list and takes it off when destroyed.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// In pixels; text that does not fit at this size overflows.
constexpr float kSmallestText = 7;

// The casts go by number, so Align must list its values in the same order as both enums here.
TextFormat formatOf(const Lettering& style, float size, const Rect& room) {
    return {.font = style.bold ? Font::Bold : Font::Regular,
            .size = size,
            .align = static_cast<TextAlign>(style.align),
            .verticalAlign = static_cast<VerticalAlign>(style.verticalAlign),
            .wrapWidth = style.wrap ? room.width : 0};
}

/// The share of the spare room that lies before the text.
float share(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

Painter::~Painter() {
    if (clipped_) list_.popClip();
}

void Painter::setClip(const Rect& clip) {
    // Takes the old clip off first, so a Painter's clips replace each other and don't nest.
    if (std::exchange(clipped_, true)) list_.popClip();
    list_.pushClip(clip);
}

void Painter::box(const Rect& rect, Color color, float radius) {
    if (color.a > 0) list_.fill(rect, faded(color), radius);
}

void Painter::outline(const Rect& rect, Color color, float radius, float width) {
    if (color.a > 0) list_.border(rect, faded(color), width, radius);
}

void Painter::picture(const Rect& rect, const Texture& texture, Color tint) {
    if (tint.a > 0) list_.image(rect, texture, faded(tint));
}

TextBlock Painter::arrange(std::string text, const Lettering& style, const Rect& room, float scale) {
    // Whole sizes keep the letters sharp, and the number of their bitmaps small.
    float size = std::max(kSmallestText, std::round(style.size * scale));
    Vec2 extent = fonts_.measure(text, formatOf(style, size, room));
    // Shrinks a pixel at a time, with one pixel of slack each way, and measures again because
    // wrapped lines can break differently.
    while (size > kSmallestText && (extent.x > room.width + 1 || extent.y > room.height + 1)) {
        size -= 1;
        extent = fonts_.measure(text, formatOf(style, size, room));
    }
    // Text larger than the room makes the spare room negative, so centred text sticks out equally
    // on both sides.
    const Vec2 low =
        room.low() + (room.size() - extent) * Vec2(share(style.align), share(style.verticalAlign));
    return {std::move(text), room, Rect::between(low, low + extent), size};
}

void Painter::write(const TextBlock& block, const Lettering& style) {
    list_.text(block.room, block.text,
               {.format = formatOf(style, block.size, block.room),
                .color = faded(style.color),
                .outline = faded(style.outline)});
}

}  // namespace engine
