#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Font { Regular, Bold, Mono, MonoBold };

constexpr std::array<std::string_view, 4> enumNames(Font) {
    return {"regular", "bold", "mono", "monoBold"};
}

enum class TextAlign { Left, Center, Right };

constexpr std::array<std::string_view, 3> enumNames(TextAlign) {
    return {"left", "center", "right"};
}

enum class VerticalAlign { Top, Middle, Bottom };

constexpr std::array<std::string_view, 3> enumNames(VerticalAlign) {
    return {"top", "middle", "bottom"};
}

struct TextFormat {
    Font font = Font::Regular;
    /// Height of the font's em square; every length of the layout is in the same unit.
    float size = 16;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Lines are broken between words to stay within this width; 0 breaks only at line feeds.
    float wrapWidth = 0;
};

struct TextLayout {
    struct Letter {
        char32_t code;
        /// Its start on the baseline, x right and y down from the point that the text is aligned to.
        Vec2 pen;
    };

    std::vector<Letter> letters;
    Vec2 size{0};
};

/// The coverage of one letter, one byte for each pixel, row by row from the top left.
struct GlyphBitmap {
    int width = 0, height = 0;
    /// From the pen to the top left corner, y down.
    Vec2 offset{0};
    std::vector<std::uint8_t> coverage;
};

/// Lays out and rasterises UTF-8 text. Each font file is opened when first needed; a missing one throws
/// ContentError.
class Fonts {
public:
    explicit Fonts(std::string folder);
    ~Fonts();

    TextLayout layOut(std::string_view text, const TextFormat& format);
    Vec2 measure(std::string_view text, const TextFormat& format) { return layOut(text, format).size; }
    /// The letter at a size in pixels, grown by `outline` pixels all round.
    GlyphBitmap rasterize(Font font, char32_t code, int size, int outline);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
