/*
 * Lays four views of a jet into one picture and maps the skin onto them. The constructor pairs
 * each view's pixels with the metres it spans; painters and texture coordinates both come from
 * those pairs, so paint lands where wrap() looks it up. Painting covers what is already there, so
 * the order of calls matters, with weather() at the end.
 */
#include "bake/recipes/jet_airframes/livery.h"

#include <span>

namespace bake {
namespace {

constexpr float kWidth = 1024, kTopHeight = 680, kBottomHeight = 256, kSideHeight = 300;
/// Metres of paint beyond the airframe, so that the views do not bleed into each other.
constexpr float kMargin = 0.2f;
constexpr float kLineWidth = 0.022f;
constexpr Color kLineColor = rgb(0x10161c, 0.38f);

}  // namespace

Livery::Livery(Bounds extent, Color primer)
    : picture_(kWidth, kTopHeight + kBottomHeight + 2 * kSideHeight, primer) {
    const Vec3 low = extent.low - kMargin;
    const Vec3 high = extent.high + kMargin;
    const Vec3 size = high - low;
    // Starts at the highest y with a negative height, because y grows upward but the picture's
    // rows grow downward.
    const Rect profile{low.z, high.y, size.z, -size.y};
    top_ = {{0, 0, kWidth, kTopHeight}, {low.z, low.x, size.z, size.x}};
    // Holds the left half alone, from one margin beyond the centreline; wrap() folds the right
    // half onto it.
    bottom_ = {{0, kTopHeight, kWidth, kBottomHeight}, {low.z, -kMargin, size.z, high.x + kMargin}};
    left_ = {{0, kTopHeight + kBottomHeight, kWidth, kSideHeight}, profile};
    right_ = {{0, left_.pixels.y + kSideHeight, kWidth, kSideHeight}, profile};
}

Painter Livery::top() {
    return painterOf(top_);
}

Painter Livery::bottom() {
    return painterOf(bottom_);
}

std::array<Painter, 2> Livery::sides() {
    return {painterOf(left_), painterOf(right_)};
}

void Livery::onBothWings(const std::function<void(const Painter&)>& paint) {
    paint(top());
    paint(top().scaled({1, -1}));
}

void Livery::writeOnSides(Vec2 at, std::string_view text, const TextStyle& style) {
    // Flipping y undoes the flip in the profile. On the right side z also runs against the reading
    // direction, so it is flipped as well.
    painterOf(left_).moved(at).scaled({1, -1}).text({}, text, style);
    painterOf(right_).moved(at).scaled({-1, -1}).text({}, text, style);
}

void Livery::weather() {
    const Noise noise(27);
    Painter(picture_).filter([&](Vec2 pixel, Color color) {
        const float blotches = noise.fractal(pixel / 70.0f, 3);
        // Stretched to 90 pixels along z against 4 across, which turns the noise into streaks.
        const float streaks = noise.at(pixel / Vec2(90, 4));
        return shade(color, 1 + 0.05f * blotches + 0.025f * streaks);
    });
}

Vec2 Livery::uvIn(const View& view, Vec2 point) const {
    const Vec2 share = (point - view.metres.at({0, 0})) / Vec2(view.metres.width, view.metres.height);
    return view.pixels.at(share) / picture_.size();
}

Mesh Livery::wrap(Mesh mesh) const {
    // Neighbouring triangles may show different views, so each needs corners of its own while they
    // are mapped.
    mesh.unweld();
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 3) {
        const std::span corners(&mesh.vertices[first], 3);
        const Vec3 facing = corners[0].normal + corners[1].normal + corners[2].normal;
        for (Vertex& corner : corners) {
            const Vec3 at = corner.position;
            if (glm::abs(facing.x) > glm::abs(facing.y)) {
                corner.uv = uvIn(facing.x > 0 ? left_ : right_, {at.z, at.y});
            } else {
                // A tie between x and y ends here, and with y at 0 it takes the view from below.
                corner.uv = facing.y > 0 ? uvIn(top_, {at.z, at.x}) : uvIn(bottom_, {at.z, glm::abs(at.x)});
            }
        }
    }
    return mesh.weld();
}

void panelLine(const Painter& painter, const Outline& points) {
    painter.path(points, kLineWidth, kLineColor);
}

void frameLines(const Painter& painter, std::initializer_list<float> zs, float from, float to) {
    for (const float z : zs) panelLine(painter, {{z, from}, {z, to}});
}

void hatches(const Painter& painter, std::initializer_list<Rect> rects) {
    for (const Rect& rect : rects) {
        painter.rectangle(rect, rgb(0x000000, 0.05f));
        painter.frame(rect, kLineWidth, kLineColor);
    }
}

Outline star(Vec2 center, float radius, float pointAngle) {
    Outline outline;
    for (int i = 0; i < 10; ++i) {
        // Odd corners are the notches: a star pointing to 90 has tips at 90 and 162 and a notch at
        // 126.
        outline.push_back(center + direction(pointAngle + 36.0f * i) * radius * (i % 2 == 0 ? 1 : 0.38f));
    }
    return outline;
}

}  // namespace bake
