/*
 * Packs rasterized glyphs into one square coverage map, row by row, and caches where each went.
 * When a glyph doesn't fit, the map is merely marked full; beginFrame empties it, so places handed
 * out earlier in a frame stay valid until then.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas(Fonts& fonts, int padding)
    : fonts_(fonts), padding_(padding), coverage_(kSide * kSide) {}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font font, char32_t code, int size, int outline) {
    // Fields must not overlap: the size has 16 bits, outline and font 8 each.
    const std::uint64_t key = std::uint64_t{code} << 32 | size << 16 | outline << 8 | static_cast<int>(font);
    const auto [entry, added] = glyphs_.try_emplace(key);
    if (added) entry->second = add(fonts_.rasterize(font, code, size, outline));
    return entry->second;
}

void GlyphAtlas::beginFrame() {
    if (!std::exchange(full_, false)) return;
    std::ranges::fill(coverage_, 0);
    glyphs_.clear();
    x_ = y_ = rowBottom_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * padding_, height = bitmap.height + 2 * padding_;
    if (x_ + width > kSide) {
        x_ = 0;
        y_ = rowBottom_;
    }
    // The empty result is cached too, so the glyph isn't tried again before the map is cleared.
    if (width > kSide || y_ + height > kSide) {
        full_ = true;
        return {};
    }
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    coverage_.begin() + (y_ + padding_ + row) * kSide + x_ + padding_);
    }
    // Half the padding is drawn too: a letter that is scaled down blurs beyond its own pixels.
    const auto rim = static_cast<float>(padding_ / 2);
    // With a padding of 4, a 10 by 12 bitmap takes up 18 by 20 but is drawn as 14 by 16.
    const Vec2 size = Vec2(bitmap.width, bitmap.height) + 2 * rim;
    const Vec2 corner = Vec2(x_ + padding_, y_ + padding_) - rim;
    x_ += width;
    rowBottom_ = std::max(rowBottom_, y_ + height);
    changed_ = true;
    return {Rect::between(bitmap.offset - rim, bitmap.offset - rim + size),
            Rect::between(corner / Vec2(kSide), (corner + size) / Vec2(kSide))};
}

}  // namespace engine
