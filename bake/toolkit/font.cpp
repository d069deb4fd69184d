/*
 * Turns text into closed outlines, scaled so that a capital is 1 high. FreeType loads each glyph
 * and walks its contours, calling back for every move, line and curve. The callbacks append points
 * to the one Lettering, whose width doubles as the pen position, so a glyph has to be walked
 * before its advance is added.
 */
#include "bake/toolkit/font.h"

#include <ft2build.h>

#include <memory>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/utf8.h"

namespace bake {
namespace {

/// The height of the DejaVu capitals in the fonts' own units.
constexpr float kCapitalHeight = 1493;
constexpr int kCurveSteps = 6;

// Font units run upward, hence the minus: with the pen at 2, the point (1493, 1493) lands on (3,
// -1).
Vec2 place(const Lettering& lettering, const FT_Vector* point) {
    return {lettering.width + point->x / kCapitalHeight, -point->y / kCapitalHeight};
}

int moveTo(const FT_Vector* to, void* user) {
    auto& lettering = *static_cast<Lettering*>(user);
    lettering.outlines.push_back({place(lettering, to)});
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    auto& lettering = *static_cast<Lettering*>(user);
    lettering.outlines.back().push_back(place(lettering, to));
    return 0;
}

int curveTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto& lettering = *static_cast<Lettering*>(user);
    Outline& outline = lettering.outlines.back();
    // Copied, because the pushes below may move the outline's storage.
    const Vec2 start = outline.back();
    const Vec2 pull = place(lettering, control);
    // Starts at 1 since the start point is already in the outline; step 6 lands exactly on the end
    // point.
    for (int step = 1; step <= kCurveSteps; ++step) {
        const float t = static_cast<float>(step) / kCurveSteps;
        outline.push_back(glm::mix(glm::mix(start, pull, t), glm::mix(pull, place(lettering, to), t), t));
    }
    return 0;
}

}  // namespace

std::string fontFileName(Font font) {
    switch (font) {
        case Font::SansBold: return "DejaVuSans-Bold.ttf";
        case Font::Mono: return "DejaVuSansMono.ttf";
        case Font::MonoBold: return "DejaVuSansMono-Bold.ttf";
        default: return "DejaVuSans.ttf";
    }
}

std::string fontPath(Font font) {
    return FONT_FOLDER "/" + fontFileName(font);
}

Lettering letter(std::string_view text, Font font) {
    const auto check = [&](FT_Error error) {
        if (error) throw std::runtime_error("cannot set \"" + std::string(text) + "\" in " + fontPath(font));
    };
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Also frees the face, including when a later check throws.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, fontPath(font).c_str(), 0, &face));

    // TrueType outlines have no cubic curves.
    const FT_Outline_Funcs steps{moveTo, lineTo, curveTo, nullptr, 0, 0};
    Lettering lettering;
    for (const char32_t code : engine::decodeUtf8(text)) {
        // Unscaled loading gives outline and advance in font units, so no size has to be set.
        check(FT_Load_Char(face, code, FT_LOAD_NO_SCALE));
        check(FT_Outline_Decompose(&face->glyph->outline, &steps, &lettering));
        lettering.width += face->glyph->advance.x / kCapitalHeight;
    }
    return lettering;
}

}  // namespace bake
