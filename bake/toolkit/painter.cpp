/*
 * Draws shapes with soft edges by turning them into outlines, which all end in `polygons`. That
 * method maps them to pixels, collects where their edges cross the sampling lines, sorts the
 * crossings and sweeps them row by row into coverage, by which the paint is blended over the
 * image. `fill` and `filter` skip the outlines and visit the pixels inside the clip directly. The
 * methods that change coordinates return altered copies that draw on the same image.
 */
#include "bake/toolkit/painter.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "bake/toolkit/shapes.h"

namespace bake {
namespace {

/// Each row of pixels is cut by this many lines; along a line, coverage is exact.
constexpr int kLinesPerRow = 8;

// The order of the members matters: the default comparison sorts by line and then by x, as the
// sweep in `polygons` needs.
struct Crossing {
    int line;
    float x;
    int winding;
    auto operator<=>(const Crossing&) const = default;
};

/// Adds the places where an edge crosses the lines of the rows from `top` to before `bottom`.
void addCrossings(std::vector<Crossing>& crossings, Vec2 from, Vec2 to, int top, int bottom) {
    // Edges that run down count +1 and edges that run up -1. After the swap both are walked
    // downward.
    const int winding = from.y < to.y ? 1 : -1;
    if (winding < 0) std::swap(from, to);
    const auto lineAfter = [&](float y) {
        return static_cast<int>(std::ceil(std::clamp<float>(y, top, bottom) * kLinesPerRow - 0.5f));
    };
    for (int line = lineAfter(from.y), end = lineAfter(to.y); line < end; ++line) {
        const float y = (line + 0.5f) / kLinesPerRow;
        crossings.push_back({line, glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)), winding});
    }
}

/// How much of each pixel of one row a shape covers, kept as differences from left to right.
class RowCoverage {
public:
    // An edge clamped to `right` still writes to the step after it, hence two spare places.
    RowCoverage(int left, int right) : left_(left), right_(right), steps_(right + 2) {}

    /// The shape begins (+1) or ends (-1) at `x` on one of the row's lines.
    void addEdge(float x, float sign) {
        // What sticks out on the left must still begin at the border, so edges outside are moved
        // there rather than dropped.
        x = std::clamp<float>(x, left_, right_);
        const int pixel = static_cast<int>(x);
        // Splits the step over two pixels by where `x` falls. A beginning at 2.25 adds 0.75 / 8 to
        // pixel 2 and 0.25 / 8 to pixel 3, so the running sum is 0.75 / 8 at pixel 2 and a full 1
        // / 8 from pixel 3 on.
        steps_[pixel] += sign * (pixel + 1 - x) / kLinesPerRow;
        steps_[pixel + 1] += sign * (x - pixel) / kLinesPerRow;
        first_ = std::min(first_, pixel);
        last_ = std::max(last_, pixel + 1);
    }

    /// Calls `visit(x, coverage)` for every covered pixel and empties the row.
    template <class Visit>
    void drain(Visit visit) {
        float coverage = 0;
        for (int x = first_; x <= last_; ++x) {
            coverage += steps_[x];
            steps_[x] = 0;
            // The threshold drops what rounding leaves of a sum that should have returned to zero.
            if (coverage > 1e-3f && x < right_) visit(x, std::min(coverage, 1.0f));
        }
        first_ = right_;
        last_ = left_;
    }

private:
    int left_, right_;
    // Starts as an empty range. These read `left_` and `right_`, which must therefore be declared
    // before them.
    int first_ = right_, last_ = left_;
    std::vector<float> steps_;
};

Color over(Color below, Color above, float coverage) {
    const float added = above.a * coverage;
    // Also avoids 0 / 0 below when both colours are transparent.
    if (added <= 0) return below;
    const float opacity = added + below.a * (1 - added);
    // On a transparent pixel `opacity` equals `added`, so the share is 1 and the old colour leaves
    // no tint.
    return withOpacity(mix(below, above, added / opacity), opacity);
}

Outline corners(Rect rect) {
    return {rect.at({0, 0}), rect.at({1, 0}), rect.at({1, 1}), rect.at({0, 1})};
}

/// Runs the same way round as an ellipse, so that the two add up where they overlap.
Outline stroke(Vec2 from, Vec2 to, float width) {
    // Equal points give no direction to normalize. The empty outline draws nothing.
    if (from == to) return {};
    const Vec2 along = glm::normalize(to - from) * width / 2.0f;
    const Vec2 side{-along.y, along.x};
    return {from - side, to - side, to + side, from + side};
}

}  // namespace

Paint linearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Divided by the squared length, so that the dot product is 0 at `from` and 1 at `to`: from
    // (0, 0) to (10, 0), the point (5, 7) gives 0.5. The two points must differ.
    const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
    return [=](Vec2 p) { return mix(fromColor, toColor, glm::clamp(glm::dot(p - from, slope), 0.0f, 1.0f)); };
}

Paint radialGradient(Vec2 center, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return mix(inner, outer, glm::min(glm::distance(p, center) / radius, 1.0f)); };
}

// Keeps a pointer, so the image must outlive the painter and its copies.
Painter::Painter(Image& image) : image_(&image), clipHigh_(image.width(), image.height()) {}

Painter Painter::within(Rect area, Rect coordinates) const {
    // A later step works in the coordinates that the earlier ones made, so points pass through
    // them from last to first. With an area at x = 100, 200 wide, and coordinates from 0 to 1, 0.5
    // lands on 100 + 0.5 * 200 = 200.
    Painter result = moved({area.x, area.y})
                         .scaled({area.width / coordinates.width, area.height / coordinates.height})
                         .moved({-coordinates.x, -coordinates.y});
    // A reversed axis can swap the corners, hence the `min` and `max` below. Clamping to the
    // present clip means that a nested painter cannot reach outside its parent.
    const Vec2 a = glm::round(toPixels(area.at({0, 0})));
    const Vec2 b = glm::round(toPixels(area.at({1, 1})));
    result.clipLow_ = glm::clamp(glm::ivec2(glm::min(a, b)), clipLow_, clipHigh_);
    result.clipHigh_ = glm::clamp(glm::ivec2(glm::max(a, b)), clipLow_, clipHigh_);
    return result;
}

Painter Painter::moved(Vec2 offset) const {
    Painter result = *this;
    // The offset is in the painter's own coordinates, so earlier turns and scales apply to it.
    result.origin_ = toPixels(offset);
    return result;
}

Painter Painter::turned(float degrees) const {
    Painter result = *this;
    result.axes_ = axes_ * glm::mat2(direction(degrees), direction(degrees + 90));
    return result;
}

Painter Painter::scaled(Vec2 factors) const {
    Painter result = *this;
    result.axes_ = axes_ * glm::mat2(factors.x, 0, 0, factors.y);
    return result;
}

void Painter::fill(const Paint& paint) const {
    filter([&](Vec2 point, Color old) { return over(old, paint.at(point), 1); });
}

void Painter::rectangle(Rect rect, const Paint& paint, float cornerRadius) const {
    // A corner is a quarter of a circle, and one more point is needed because its arc includes
    // both ends.
    polygon(cornerRadius > 0 ? roundedRectangle(rect, cornerRadius, pointsFor(cornerRadius) / 4 + 1)
                             : corners(rect),
            paint);
}

void Painter::circle(Vec2 center, float radius, const Paint& paint) const {
    polygon(bake::arc(center, radius, 0, 360, pointsFor(radius)), paint);
}

void Painter::polygon(const Outline& outline, const Paint& paint) const {
    polygons({outline}, paint);
}

void Painter::polygons(const std::vector<Outline>& outlines, const Paint& paint) const {
    std::vector<Crossing> crossings;
    for (const Outline& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The remainder joins the last point to the first, so outlines need not repeat their
            // start.
            addCrossings(crossings, toPixels(outline[i]), toPixels(outline[(i + 1) % outline.size()]),
                         clipLow_.y, clipHigh_.y);
        }
    }
    std::sort(crossings.begin(), crossings.end());

    const glm::mat2 fromPixels = glm::inverse(axes_);
    RowCoverage row(clipLow_.x, clipHigh_.x);
    int winding = 0;
    // A pixel is inside where the winding is not zero. With windings +1, +1, -1, -1 along a line,
    // only the first and last crossings become edges, so overlapping pieces cover once. Closed
    // outlines bring the winding back to 0 by the end of a line; for that, crossings beyond the
    // left and right of the clip must be kept.
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (winding == 0) row.addEdge(crossings[i].x, 1);
        winding += crossings[i].winding;
        if (winding == 0) row.addEdge(crossings[i].x, -1);

        const int y = crossings[i].line / kLinesPerRow;
        // The row is painted once its last crossing is in.
        if (i + 1 < crossings.size() && crossings[i + 1].line / kLinesPerRow == y) continue;
        row.drain([&](int x, float coverage) {
            Color& pixel = image_->at(x, y);
            // Paint expects the painter's coordinates, so the pixel's centre is mapped back. This
            // needs axes that can be inverted: no scale may be 0.
            pixel = over(pixel, paint.at(fromPixels * (Vec2(x, y) + 0.5f - origin_)), coverage);
        });
    }
}

void Painter::line(Vec2 from, Vec2 to, float width, const Paint& paint) const {
    polygon(stroke(from, to, width), paint);
}

void Painter::path(const Outline& points, float width, const Paint& paint) const {
    // Discs at the points round off the joints. All pieces go into one call, so that translucent
    // paint is not laid on twice where they overlap.
    std::vector<Outline> pieces;
    for (std::size_t i = 0; i < points.size(); ++i) {
        pieces.push_back(bake::arc(points[i], width / 2, 0, 360, pointsFor(width / 2)));
        if (i > 0) pieces.push_back(stroke(points[i - 1], points[i], width));
    }
    polygons(pieces, paint);
}

void Painter::loop(Outline points, float width, const Paint& paint) const {
    points.push_back(points.at(0));
    path(points, width, paint);
}

void Painter::frame(Rect rect, float width, const Paint& paint) const {
    Outline hole = corners(rect.inset(width / 2));
    // Run backwards, the hole takes the winding inside from 1 back to 0.
    std::ranges::reverse(hole);
    polygons({corners(rect.inset(-width / 2)), hole}, paint);
}

void Painter::ring(Vec2 center, float radius, float width, const Paint& paint) const {
    arc(center, radius, 0, 360, width, paint);
}

void Painter::arc(Vec2 center, float radius, float fromAngle, float toAngle, float width,
                  const Paint& paint) const {
    const int points = pointsFor(radius + width);
    // Out along the outer edge and back along the inner one. In a full ring the two seams coincide
    // and cancel.
    Outline band = bake::arc(center, radius + width / 2, fromAngle, toAngle, points);
    for (const Vec2& point : bake::arc(center, radius - width / 2, toAngle, fromAngle, points))
        band.push_back(point);
    polygon(band, paint);
}

void Painter::text(Vec2 anchor, std::string_view text, const TextStyle& style) const {
    const Lettering lettering = letter(text, style.font);
    // The share of the text's width that lies before the anchor.
    const float before = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5f : 1;
    // The letters are first shifted at a capital height of 1, where 0.5 is half a capital, then
    // scaled, turned and moved to the anchor.
    moved(anchor)
        .turned(style.angle)
        .scaled({style.height * style.stretch, style.height})
        .moved({-lettering.width * before, 0.5f})
        .polygons(lettering.outlines, style.color);
}

void Painter::picture(Rect rect, const Image& source) const {
    rectangle(rect, [&](Vec2 p) {
        return source.sample((p - rect.at({0, 0})) / Vec2(rect.width, rect.height));
    });
}

void Painter::filter(const std::function<Color(Vec2, Color)>& change) const {
    const glm::mat2 fromPixels = glm::inverse(axes_);
    for (int y = clipLow_.y; y < clipHigh_.y; ++y) {
        for (int x = clipLow_.x; x < clipHigh_.x; ++x) {
            image_->at(x, y) = change(fromPixels * (Vec2(x, y) + 0.5f - origin_), image_->at(x, y));
        }
    }
}

int Painter::pointsFor(float radius) const {
    const float pixels = glm::abs(radius) * glm::max(glm::length(axes_[0]), glm::length(axes_[1]));
    // The gap between a circle and its chords grows with the radius and shrinks with the square of
    // the number of points, so the square root keeps it about even. A radius of 16 pixels gives 9
    // + 32 = 41 points.
    return 9 + static_cast<int>(8 * glm::sqrt(pixels));
}

}  // namespace bake
