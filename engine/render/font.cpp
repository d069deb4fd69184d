/*
 * Lays out UTF-8 text as letters with pen positions, and rasterises single letters into coverage
 * bytes, both through FreeType. Layout works from unscaled font units and is therefore independent
 * of the pixel size that rasterize() sets on the same face. Faces owns the library and keeps each
 * face open after its first use.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <string>

#include "engine/core/utf8.h"
#include "engine/core/value.h"

namespace engine {
namespace {

// In the order of the Font enumerators, which index this array.
constexpr std::array kFontFiles{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                "DejaVuSansMono-Bold.ttf"};
/// FreeType measures in 64ths of a pixel.
constexpr int kSubpixels = 64;

// Scales from font units: an advance of 1024 in an em of 2048 is 8 at size 16.
float advanceOf(FT_Face face, char32_t code, float size) {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) * size / face->units_per_EM;
}

/// Takes the next line off `rest`.
std::u32string_view takeLine(std::u32string_view& rest, FT_Face face, const TextFormat& format) {
    std::size_t end = 0, lastSpace = 0;
    for (float width = 0; end < rest.size() && rest[end] != '\n'; ++end) {
        if (rest[end] == ' ') lastSpace = end;
        if (format.wrapWidth > 0) width += advanceOf(face, rest[end], format.size);
        // Breaks at the last space once the line is too wide. With advances of 10 and a width of
        // 50, "ab cd ef" overflows at its second space and yields "ab cd". A lastSpace of 0 means
        // none yet, so an overlong first word runs on to the next space.
        if (width > format.wrapWidth && lastSpace > 0) {
            end = lastSpace;
            break;
        }
    }
    const std::u32string_view line = rest.substr(0, end);
    // Drops the space or line feed too. At least one character goes each time, which ends the loop
    // in layOut().
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

/// 0, one half or 1 for the first, second or third choice of an alignment.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return 0.5f * static_cast<float>(alignment);
}

}  // namespace

struct Fonts::Faces {
    explicit Faces(std::string fontFolder) : folder(std::move(fontFolder)) { FT_Init_FreeType(&library); }
    // This also frees the faces that belong to the library.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face open(Font font) {
        // A reference, so that FT_New_Face() below fills the cache itself.
        FT_Face& face = faces[static_cast<std::size_t>(font)];
        if (face) return face;
        const std::string path = folder + "/" + kFontFiles[static_cast<std::size_t>(font)];
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
            throw ContentError(path + ": cannot read the font");
        return face;
    }

    std::string folder;
    FT_Library library = nullptr;
    std::array<FT_Face, kFontFiles.size()> faces{};
};

Fonts::Fonts(std::string folder) : faces_(std::make_unique<Faces>(std::move(folder))) {}

Fonts::~Fonts() = default;

TextLayout Fonts::layOut(std::string_view text, const TextFormat& format) {
    const FT_Face face = faces_->open(format.font);
    const float unit = format.size / face->units_per_EM;
    // The descender is negative below the baseline: 1900 and -500 in an em of 2048 give 18.75 at
    // size 16.
    const float lineHeight = static_cast<float>(face->ascender - face->descender) * unit;
    const std::u32string codes = decodeUtf8(text);

    TextLayout layout;
    float top = 0;
    for (std::u32string_view rest = codes; !rest.empty(); top += lineHeight * format.lineSpacing) {
        const std::size_t first = layout.letters.size();
        Vec2 pen(0, top + face->ascender * unit);
        for (char32_t code : takeLine(rest, face, format)) {
            if (code < ' ') continue;
            if (code != ' ') layout.letters.push_back({code, pen});
            pen.x += advanceOf(face, code, format.size);
        }
        // The pen now stands at the width of the line, so a centred line of 30 moves left by 15.
        for (std::size_t i = first; i < layout.letters.size(); ++i)
            layout.letters[i].pen.x -= pen.x * shareBefore(format.align);
        layout.size = {std::max(layout.size.x, pen.x), top + lineHeight};
    }
    // This has to wait for the last line, when the full height is known.
    for (auto& letter : layout.letters) letter.pen.y -= layout.size.y * shareBefore(format.verticalAlign);
    return layout;
}

GlyphBitmap Fonts::rasterize(Font font, char32_t code, int size, int outline) {
    const FT_Face face = faces_->open(font);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (FT_Stroker stroker; outline > 0 && FT_Stroker_New(faces_->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, outline * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, so the result is the whole letter grown, not a hollow ring.
        // It replaces `glyph`, as the bitmap conversion does, so one FT_Done_Glyph() at the end is
        // enough.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = drawn->bitmap;
        result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                  Vec2(drawn->left, -drawn->top)};
        for (int row = 0; row < result.height; ++row) {
            // Rows may be padded, so they are stepped by pitch but copied by width.
            const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
            result.coverage.insert(result.coverage.end(), start, start + result.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
