/*
 * Makes meshes of simple solids, and the flat outlines that they and the painter start from. Round
 * and extruded solids are outlines set at heights along z and skinned by `loft`; flat faces are
 * cut into triangles by `triangulate`. Solids between two points are built from the origin along
 * +z and then laid in place by `aim`.
 */
#include "bake/toolkit/shapes.h"

#include <algorithm>
#include <numeric>

#include "bake/toolkit/loft.h"

namespace bake {
namespace {

/// Positive if a, b, c turn from +x toward +y.
float turning(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the corner `at` of the points still `left` can be cut off without crossing the outline.
bool isEar(const Outline& outline, const std::vector<std::uint32_t>& left, std::size_t at) {
    const Vec2 a = outline[left[(at + left.size() - 1) % left.size()]];
    const Vec2 b = outline[left[at]];
    const Vec2 c = outline[left[(at + 1) % left.size()]];
    // A corner that bends inward or lies on a straight line is no ear.
    if (turning(a, b, c) <= 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec2 p = outline[index];
        // Points are compared by place, so that a repeated point does not block the ear at its
        // twin. A point on the triangle's edge does block it.
        return p != a && p != b && p != c && turning(a, b, p) >= 0 && turning(b, c, p) >= 0 &&
               turning(c, a, p) >= 0;
    });
}

/// Triangles that face -z, by clipping ears.
std::vector<std::uint32_t> triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // `isEar` counts on positive turns, so outlines that run the other way are read backwards. The
    // triangles then face the same way for both.
    if (signedArea(outline) < 0) std::ranges::reverse(left);

    std::vector<std::uint32_t> triangles;
    while (left.size() >= 3) {
        std::size_t at = 0;
        while (at < left.size() && !isEar(outline, left, at)) ++at;
        if (at == left.size()) break;  // what is left has no area
        // Next, corner, previous: against the outline's run, which makes the triangle face -z.
        triangles.insert(triangles.end(), {left[(at + 1) % left.size()], left[at],
                                           left[(at + left.size() - 1) % left.size()]});
        left.erase(left.begin() + static_cast<long>(at));
    }
    return triangles;
}

/// Lays a mesh that was built from the origin along +z between two points.
Mesh& aim(Mesh& mesh, Vec3 from, Vec3 to, Vec3 up = kUp) {
    const Vec3 along = glm::normalize(to - from);
    // The cross product's length is the sine of the angle between them. An `up` along the
    // direction itself would leave the rotation undefined, so another axis stands in.
    const bool parallel = glm::length(glm::cross(along, glm::normalize(up))) < 1e-3f;
    return mesh.turn(lookRotation(along, parallel ? kForward : up)).move(from);
}

}  // namespace

Mesh box(Vec3 size) {
    Mesh mesh;
    for (const Vec3& angles :
         {Vec3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}}) {
        // One plate, two units wide and one unit in front of the origin, is turned to all six
        // sides.
        mesh.add(plate({2, 2}).move(-kForward).turn(angles));
    }
    return mesh.edit([&](Vertex& vertex) {
        // Turning leaves small rounding errors. Rounding puts the corners back on exactly -1 or 1,
        // so that faces meet without gaps. `abs` keeps the box from turning inside out if
        // `boxBetween` gets its corners swapped.
        vertex.position = glm::round(vertex.position) * glm::abs(size) / 2.0f;
        vertex.normal = glm::round(vertex.normal);
    });
}

Mesh boxBetween(Vec3 low, Vec3 high) {
    return box(high - low).move((low + high) / 2.0f);
}

Mesh beam(Vec3 from, Vec3 to, Vec2 section, Vec3 up) {
    const float length = glm::distance(from, to);
    // The box is centred, so it moves by half its length to start at the origin, as `aim` expects.
    return aim(box({section, length}).move({0, 0, length / 2}), from, to, up);
}

Mesh plate(Vec2 size, Rect uv) {
    const Vec2 half = size / 2.0f;
    return Mesh().addQuad({-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0},
                          {-half.x, -half.y, 0}, uv);
}

Mesh polygon(const Outline& outline) {
    Mesh mesh{{}, triangulate(outline)};
    // The triangles index into the outline, so the vertices must follow in the same order.
    for (const Vec2& point : outline) mesh.vertices.push_back({{point, 0}, -kForward});
    const auto [low, high] = mesh.bounds();
    // The picture starts at the upper left, and v runs down while y runs up.
    return mesh.project({low.x, high.y, 0}, {high.x - low.x, 0, 0}, {0, low.y - high.y, 0});
}

Mesh extrude(const Outline& outline, float depth) {
    Mesh mesh = loft({section(outline, -depth / 2), section(outline, depth / 2)}, Ends::Open, 35);
    mesh.add(polygon(outline).move({0, 0, -depth / 2}));
    // `polygon` faces -z, so the far cap is flipped to face outward.
    return mesh.add(polygon(outline).flip().move({0, 0, depth / 2}));
}

Mesh cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Ends ends) {
    const float length = glm::distance(from, to);
    Mesh mesh = loft({section(ellipse({}, Vec2(fromRadius), sides), 0),
                      section(ellipse({}, Vec2(toRadius), sides), length)},
                     ends, sides > 4 ? 80 : 0);
    return aim(mesh, from, to);
}

Mesh cylinder(Vec3 from, Vec3 to, float radius, int sides, Ends ends) {
    return cone(from, to, radius, radius, sides, ends);
}

Mesh sphere(float radius, int sides) {
    // Half a circle from pole to pole, with an equator at the least. 12 sides give 7 points, 30
    // degrees apart both along the profile and around it.
    Outline profile = arc({}, radius, -90, 90, std::max(3, sides / 2 + 1));
    // The cosine of 90 degrees is not exactly 0 in floats, so the poles are put on the axis by
    // hand.
    profile.front().x = profile.back().x = 0;
    return lathe(profile, sides, 180);
}

Mesh lathe(const Outline& profile, int sides, float creaseAngle) {
    std::vector<Section> sections;
    for (const Vec2& point : profile) sections.push_back(section(ellipse({}, Vec2(point.x), sides), point.y));
    return loft(sections, Ends::Open, creaseAngle);
}

Mesh grid(int columns, int rows, const std::function<Vec3(Vec2)>& pointAt) {
    std::vector<Section> lines(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // uv reaches 1 at the last row and column, hence one more line and point than there
            // are cells. Both counts must be at least 1.
            lines[row].push_back(pointAt(Vec2(column, row) / Vec2(columns, rows)));
        }
    }
    return sheet(lines, 180);
}

Outline ellipse(Vec2 center, Vec2 radii, int points, float squareness) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        // Stops one step short of 360, so the first point is not repeated, unlike in `arc`.
        const Vec2 round = direction(360.0f * i / points);
        // Scales the direction until |x|^s + |y|^s = 1. At 45 degrees a squareness of 2 leaves
        // 0.707 as it is, while 4 gives 0.707 / 0.5^(1/4) = 0.841, nearer the corner.
        const Vec2 powers = glm::pow(glm::abs(round), Vec2(squareness));
        outline.push_back(center + radii * round / glm::pow(powers.x + powers.y, 1 / squareness));
    }
    return outline;
}

Outline roundedRectangle(Rect rect, float radius, int pointsPerCorner) {
    const Rect centers = rect.inset(radius);
    Outline outline;
    float angle = 0;
    // The order of the corners must match the angles: the arc from 0 to 90 belongs to the corner
    // at high x and high y.
    for (const Vec2& corner : {Vec2{1, 1}, {0, 1}, {0, 0}, {1, 0}}) {
        for (const Vec2& point : arc(centers.at(corner), radius, angle, angle + 90, pointsPerCorner)) {
            outline.push_back(point);
        }
        angle += 90;
    }
    return outline;
}

Outline arc(Vec2 center, float radius, float fromAngle, float toAngle, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        // Dividing by one less than the count reaches both ends, so at least two points are
        // needed. A `toAngle` below `fromAngle` runs backwards, which `Painter::arc` uses for its
        // inner edge.
        outline.push_back(center + radius * direction(glm::mix(fromAngle, toAngle, i / (points - 1.0f))));
    }
    return outline;
}

float signedArea(const Outline& outline) {
    float twice = 0;
    // A fan from the first point. Triangles that turn the other way subtract, so hollow outlines
    // come out right, and fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i) twice += turning(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

}  // namespace bake
