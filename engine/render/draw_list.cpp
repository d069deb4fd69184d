/*
 * Turns flat shapes, pictures and text into shared vertex and index lists, cut into batches by
 * texture, kind and clip. A shape becomes closed loops of points: one in full colour half a pixel
 * inside the edge and a clear one half a pixel outside, with a strip between them that fades.
 * Pictures and letters are plain quads without that strip. A batch records only where it starts,
 * so useBatch() has to run before the indices it covers are added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

/// An edge fades out from this far inside it to this far outside, in pixels.
constexpr float kFeather = 0.5f;
constexpr int kLargestText = 256;

Color cleared(Color color) {
    return {color.r, color.g, color.b, 0};
}

/// Clockwise from the top left.
std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.low(), Vec2(rect.high().x, rect.y), rect.high(), Vec2(rect.x, rect.high().y)};
}

/// Clockwise, without two points in one place.
std::vector<Vec2> roundedOutline(const Rect& rect, float radius) {
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    const std::array<Vec2, 4> centres = cornersOf(rect.inset(radius, radius));
    // At a radius of 16 this is ceil(4 * 1.2) = 5 steps, so 6 points a corner. Below one pixel the
    // corners stay square.
    const int steps = radius < 1 ? 0 : static_cast<int>(std::ceil(std::sqrt(radius) * 1.2f));
    if (steps == 0) {
        const std::array<Vec2, 4> corners = cornersOf(rect);
        return {corners.begin(), corners.end()};
    }
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + static_cast<float>(step) / steps) * std::numbers::pi_v<float> / 2;
            const Vec2 point = centres[corner] - radius * Vec2(std::cos(angle), std::sin(angle));
            // At a full radius neighbouring arcs meet in one point. Keeping both would leave an
            // edge of no length, which has no normal for addLoop() to use. The last arc can also
            // end on the first point.
            const auto isApart = [&](Vec2 other) { return glm::distance(point, other) > 0.05f; };
            if (points.empty() || (isApart(points.back()) && isApart(points.front())))
                points.push_back(point);
        }
    }
    return points;
}

/// Points out of a clockwise outline.
Vec2 edgeNormal(Vec2 from, Vec2 to) {
    return Vec2(normalized(Vec3(to.y - from.y, from.x - to.x, 0)));
}

// The sum is twice the signed area. With y down, clockwise is positive: (0, 0), (1, 0), (1, 1),
// (0, 1) gives 2.
bool isClockwise(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area >= 0;
}

}  // namespace

void DrawList::gradient(const Rect& rect, Color top, Color bottom, float radius) {
    if (rect.empty() || (top.a <= 0 && bottom.a <= 0)) return;
    const std::size_t first = vertices_.size();
    // Drawn in white first, so that each new vertex holds just its share of the edge, alpha 1
    // inside and 0 outside, to multiply the gradient by.
    convexPolygon(roundedOutline(rect, radius), colors::kWhite);
    for (Vertex& vertex : std::span(vertices_).subspan(first)) {
        const float down = std::clamp((vertex.position.y - rect.y) / rect.height, 0.0f, 1.0f);
        const Vec4 feather = Vec4(vertex.color) / 255.0f;
        vertex.color = toVertexColor(glm::mix(toVec4(top), toVec4(bottom), down) * feather);
    }
}

void DrawList::border(const Rect& rect, Color color, float thickness, float radius) {
    if (rect.empty() || color.a <= 0 || thickness <= 0) return;
    useBatch(nullptr, false);
    const std::vector<Vec2> outline = roundedOutline(rect, radius);
    // A band thinner than a pixel is drawn one pixel wide but fainter: 0.25 becomes 1 at a quarter
    // of the alpha.
    color.a *= std::min(thickness, 1.0f);
    thickness = std::max(thickness, 1.0f);
    // From the outside in: clear, full, full, clear. A thickness of 3 puts the loops at 0.5, -0.5,
    // -2.5 and -3.5 pixels.
    const std::array loops{addLoop(outline, kFeather, cleared(color)), addLoop(outline, -kFeather, color),
                           addLoop(outline, kFeather - thickness, color),
                           addLoop(outline, -kFeather - thickness, cleared(color))};
    for (std::size_t i = 1; i < loops.size(); ++i) joinLoops(loops[i - 1], loops[i], outline.size());
}

void DrawList::convexPolygon(std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3 || color.a <= 0) return;
    useBatch(nullptr, false);
    const std::uint32_t inner = addLoop(corners, -kFeather, color);
    addFan(inner, corners.size());
    joinLoops(addLoop(corners, kFeather, cleared(color)), inner, corners.size());
}

void DrawList::line(Vec2 from, Vec2 to, Color color, float thickness) {
    // From (0, 0) to (10, 0) with a thickness of 4, the side is (0, -2) and the corners run
    // clockwise from (0, -2).
    const Vec2 side = edgeNormal(from, to) * (thickness / 2);
    convexPolygon(std::array{from + side, to + side, to - side, from - side}, color);
}

void DrawList::image(const Rect& rect, const Texture& texture, Color tint, const Rect& uv, float degrees) {
    if (tint.a <= 0) return;
    useBatch(&texture, false);
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    std::array<Vec2, 4> corners = cornersOf(rect);
    // With y down this matrix turns clockwise: at 90 degrees the offset (1, 0), to the right,
    // becomes (0, 1), below.
    for (Vec2& corner : corners)
        corner = rect.centre() + glm::mat2(cosine, sine, -sine, cosine) * (corner - rect.centre());
    addQuad(corners, uv, tint);
}

void DrawList::text(const Rect& box, std::string_view text, const TextStyle& style) {
    const TextFormat& format = style.format;
    if (text.empty() || format.size < 1 || style.color.a <= 0) return;
    useBatch(nullptr, true);
    const TextLayout layout = fonts_.layOut(text, format);
    // The layout has already shifted its letters by the alignment, so this only picks the anchor:
    // the choices count 0, 1, 2, and centred text hangs on the middle of the box.
    const Vec2 origin =
        box.low() +
        box.size() * 0.5f * Vec2(static_cast<int>(format.align), static_cast<int>(format.verticalAlign));
    // One pixel at size 16, two at 28. Shadow, outline and letters follow from back to front.
    const int rim = std::max(1, static_cast<int>(format.size / 14));
    if (style.shadow.a > 0) addLetters(layout, origin + Vec2(rim), format, 0, style.shadow);
    if (style.outline.a > 0) addLetters(layout, origin, format, rim, style.outline);
    addLetters(layout, origin, format, 0, style.color);
}

void DrawList::pushClip(const Rect& rect) {
    // Batches look only at the top of the stack, so each clip is first combined with the one below
    // it.
    clips_.push_back(clips_.empty() ? rect : rect.within(clips_.back()));
}

// Goes on with the last batch if texture, kind and clip all match, and otherwise starts a new one.
// Earlier batches are not searched, since joining them would change the order of drawing.
void DrawList::useBatch(const Texture* texture, bool letters) {
    if (!batches_.empty()) {
        const Batch& last = batches_.back();
        const bool sameClip = clips_.empty() ? !last.clip
                                             : last.clip && last.clip->low() == clips_.back().low() &&
                                                   last.clip->high() == clips_.back().high();
        if (last.texture.get() == texture && last.letters == letters && sameClip) return;
    }
    batches_.push_back({texture ? texture->shared_from_this() : nullptr, letters,
                        clips_.empty() ? std::nullopt : std::optional(clips_.back()),
                        static_cast<std::uint32_t>(indices_.size())});
}

std::uint32_t DrawList::addLoop(std::span<const Vec2> outline, float outward, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const std::size_t count = outline.size();
    // On a counterclockwise outline the edge normals point inwards.
    if (!isClockwise(outline)) outward = -outward;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = edgeNormal(outline[i], outline[(i + 1) % count]);
        // Shifts both edges by the full distance: the normals (-1, 0) and (0, -1) of a square
        // corner give (-1, -1). The limit of 0.25 keeps sharp spikes within about 2.8 times the
        // distance.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.25f);
        vertices_.push_back(
            {.position = Vec3(outline[i] + mitre * outward, 0), .color = toVertexColor(toVec4(color))});
    }
    return first;
}

// Both loops need `count` points in matching order. Each side becomes two triangles; with 4
// points, side 3 runs back to point 0.
void DrawList::joinLoops(std::uint32_t outer, std::uint32_t inner, std::size_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto next = static_cast<std::uint32_t>((i + 1) % count);
        indices_.insert(indices_.end(),
                        {outer + i, outer + next, inner + i, outer + next, inner + next, inner + i});
    }
}

void DrawList::addFan(std::uint32_t first, std::size_t count) {
    for (std::uint32_t i = 2; i < count; ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void DrawList::addQuad(const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
    const std::array<Vec2, 4> uvs = cornersOf(uv);
    // The fan names vertices that are only added below, so it has to come first.
    addFan(static_cast<std::uint32_t>(vertices_.size()), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices_.push_back(
            {.position = Vec3(corners[i], 0), .uv = uvs[i], .color = toVertexColor(toVec4(color))});
}

/// Letters are rasterised at their size on the screen and start on whole pixels, which keeps them crisp.
void DrawList::addLetters(const TextLayout& layout, Vec2 origin, const TextFormat& format, int outline,
                          Color color) {
    const int size = std::min(static_cast<int>(std::lround(format.size)), kLargestText);
    // Text of size 512 takes the glyph rasterised at 256 and doubles its place around the pen.
    const float enlarged = size < kLargestText ? 1 : format.size / kLargestText;
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Glyph glyph = atlas_.glyph(format.font, letter.code, size, outline);
        const Vec2 pen = glm::round(origin + letter.pen);
        addQuad(
            cornersOf(Rect::between(pen + glyph.place.low() * enlarged, pen + glyph.place.high() * enlarged)),
            glyph.uv, color);
    }
}

}  // namespace engine
