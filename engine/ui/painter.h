#pragma once

#include <string_view>

#include "engine/ui/text.h"

namespace engine {

class DrawList;
class Fonts;
class Texture;

/// A run of text and the place it was given.
struct TextBlock {
    std::string text;
    /// The room it is aligned in, and the part of that which its letters cover.
    Rect room;
    Rect bounds;
    /// The size in pixels at which it fits.
    float size = 0;
};

/// What widgets draw with: a draw list, seen through the opacity and clip of the widget in hand. Lengths are
/// pixels.
class Painter {
public:
    Painter(DrawList& list, Fonts& fonts) : list_(list), fonts_(fonts) {}
    ~Painter();

    /// Multiplies every colour's own.
    float opacity = 1;

    void setClip(const Rect& clip);
    void box(const Rect& rect, Color color, float radius);
    void outline(const Rect& rect, Color color, float radius, float width);
    void picture(const Rect& rect, const Texture& texture, Color tint);
    /// Aligns text in `room`, at `scale` pixels per canvas unit or smaller if it would not fit.
    TextBlock arrange(std::string text, const Lettering& style, const Rect& room, float scale);
    void write(const TextBlock& block, const Lettering& style);

private:
    Color faded(Color color) const { return {color.r, color.g, color.b, color.a * opacity}; }

    DrawList& list_;
    Fonts& fonts_;
    bool clipped_ = false;
};

}  // namespace engine
