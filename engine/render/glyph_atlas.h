#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/font.h"
#include "engine/ui/rect.h"

namespace engine {

/// One square picture that collects letters as they are asked for.
class GlyphAtlas {
public:
    static constexpr int kSide = 1024;

    struct Glyph {
        /// In pixels from the pen.
        Rect place;
        Rect uv;
    };

    /// Letters are kept `padding` pixels apart, so that filtering does not mix them.
    GlyphAtlas(Fonts& fonts, int padding);

    /// Empty if there is no room left in this frame.
    Glyph glyph(Font font, char32_t code, int size, int outline = 0);
    /// Starts afresh if the last frame ran out of room.
    void beginFrame();

    /// One byte for each pixel.
    const std::vector<std::uint8_t>& coverage() const { return coverage_; }
    /// Whether letters were added since the last call.
    bool takeChanged() { return std::exchange(changed_, false); }

private:
    Glyph add(const GlyphBitmap& bitmap);

    Fonts& fonts_;
    int padding_;
    std::vector<std::uint8_t> coverage_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    /// The next free place, and the bottom of the row that is being filled.
    int x_ = 0, y_ = 0, rowBottom_ = 0;
    bool full_ = false, changed_ = true;
};

}  // namespace engine
