#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/rect.h"

namespace engine {

class GlyphAtlas;

struct TextStyle {
    TextFormat format;
    Color color;
    /// Not drawn while they are clear.
    Color outline = colors::kClear, shadow = colors::kClear;
};

/// Flat shapes, pictures and text to lay over the screen, in pixels and in the order given. Edges are smooth.
class DrawList {
public:
    DrawList(Fonts& fonts, GlyphAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

    /// A `radius` of half the size or more gives a disc or a pill.
    void fill(const Rect& rect, Color color, float radius = 0) { gradient(rect, color, color, radius); }
    void gradient(const Rect& rect, Color top, Color bottom, float radius = 0);
    /// A band along the inside of the edge.
    void border(const Rect& rect, Color color, float thickness, float radius = 0);
    void convexPolygon(std::span<const Vec2> corners, Color color);
    void line(Vec2 from, Vec2 to, Color color, float thickness);
    /// The part `uv` of a texture, turned clockwise about its centre.
    void image(const Rect& rect, const Texture& texture, Color tint = {}, const Rect& uv = {0, 0, 1, 1},
               float degrees = 0);
    /// Aligned within `box`, which does not clip it.
    void text(const Rect& box, std::string_view text, const TextStyle& style);

    /// Until the matching popClip(), nothing is drawn outside `rect`.
    void pushClip(const Rect& rect);
    void popClip() { clips_.pop_back(); }

    /// A run of indices that is drawn in one go.
    struct Batch {
        /// None for plain colour and for letters.
        std::shared_ptr<const Texture> texture;
        bool letters = false;
        std::optional<Rect> clip;
        std::uint32_t first = 0;
    };

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void useBatch(const Texture* texture, bool letters);
    /// Adds the points of a convex outline, moved `outward`, and returns the index of the first.
    std::uint32_t addLoop(std::span<const Vec2> outline, float outward, Color color);
    void joinLoops(std::uint32_t outer, std::uint32_t inner, std::size_t count);
    void addFan(std::uint32_t first, std::size_t count);
    void addQuad(const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
    void addLetters(const TextLayout& layout, Vec2 origin, const TextFormat& format, int outline,
                    Color color);

    Fonts& fonts_;
    GlyphAtlas& atlas_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
};

}  // namespace engine
