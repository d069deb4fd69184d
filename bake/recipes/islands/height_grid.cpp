/*
 * Cuts triangle meshes of chosen fineness from a fixed grid of sampled heights. The constructor
 * samples the land and then stores, for each point, the error of leaving it out, raised to at
 * least that of the finer points that depend on it. Building a surface and looking up a height
 * both walk down the same halving of triangles and ask the same question at each step, so they
 * agree when given the same tolerance. Skirts are made from a finished surface, while the sheet of
 * shallows uses only the samples.
 */
#include "bake/recipes/islands/height_grid.h"

#include <algorithm>

namespace bake {
namespace {

// Larger than any tolerance in use, so a point that holds it is kept in each mesh.
constexpr float kAlwaysSplit = 1e9f;
/// From the shore to where the shallows have mostly faded.
constexpr float kOpenWater = 280;

/// A height as it matters to the eye: the waterline counts more, and the depths not at all.
float weighted(float height) {
    // Within 3 of sea level a difference counts 3.5 times: heights of -3.5 and -2.5 become -3.5
    // and 0. Below -6.5 the result is constant, so the deep bed causes no splits.
    return glm::max(height, kSeaLevel - 3) + 2.5f * glm::clamp(height - kSeaLevel, -3.0f, 3.0f);
}

// Its sign tells on which side of the line the point lies, and its size grows with the area of the
// triangle they form; 0 is on the line.
float side(Vec2 from, Vec2 to, Vec2 point) {
    return glm::dot(rightOf(to - from), point - from);
}

}  // namespace

HeightGrid::HeightGrid(const Land& land, Rect square) : square_(square) {
    // Rows run in the order that `index` expects, with 129 points each way for 128 cells.
    for (int y = 0; y <= kCells; ++y) {
        for (int x = 0; x <= kCells; ++x) reliefs_.push_back(land.relief(placeOf({x, y})));
    }
    measureErrors(land);
}

// Goes from the finest level to the coarsest, because each error takes in those of its children.
// Within a level, middles of straight edges come before middles of diagonals, which have them as
// children.
void HeightGrid::measureErrors(const Land& land) {
    errors_.resize(reliefs_.size());
    for (int half = 1; half < kCells; half *= 2) {
        const int size = 2 * half;
        for (int along = half; along < kCells; along += size) {
            for (int across = 0; across <= kCells; across += size) {
                // At the finest level `half / 2` is 0, so the child is the point itself, whose
                // error is still 0.
                measureError(land, {along, across}, {half, 0}, Point(half / 2));
                measureError(land, {across, along}, {0, half}, Point(half / 2));
            }
        }
        for (int y = half; y < kCells; y += size) {
            for (int x = half; x < kCells; x += size) {
                // The diagonals alternate like a chequerboard. At the coarsest level this gives
                // the one from {0, 0} to {128, 128} that `kHalves` starts with.
                measureError(land, {x, y}, {half, (x / size + y / size) % 2 ? -half : half}, {half, 0});
            }
        }
    }
}

void HeightGrid::measureError(const Land& land, Point middle, Point toEnd, Point toChild) {
    const auto height = [&](Point point) { return weighted(reliefs_[index(point)].height); };
    float error = glm::abs(height(middle) - (height(middle - toEnd) + height(middle + toEnd)) / 2);
    // Within one cell of a flat even the smallest error forces a split, which keeps flats exact.
    // Where the error is 0, nothing is gained by splitting.
    if (error > 0 && land.distanceToFlats(placeOf(middle)) < square_.width / kCells) error = kAlwaysSplit;

    if (spansOpenWater(middle - toEnd, middle + toEnd)) error = kAlwaysSplit;

    // Quarter turns visit the four children, and those outside the grid are skipped. Taking the
    // largest error means that a point is never dropped while a finer one that hangs on it is
    // kept, so no cracks open inside the square.
    for (int turn = 0; turn < 4; ++turn, toChild = {toChild.y, -toChild.x}) {
        const Point child = middle + toChild;
        if (child == glm::clamp(child, 0, kCells)) error = glm::max(error, errors_[index(child)]);
    }
    errors_[index(middle)] = error;
}

bool HeightGrid::spansOpenWater(Point a, Point b) const {
    const auto inland = [&](Point point) { return reliefs_[index(point)].inland; };
    return std::max(inland(a), inland(b)) > 0 &&
           std::min({inland(a), inland(b), inland((a + b) / 2)}) < -kOpenWater;
}

bool HeightGrid::splits(const Triangle& triangle, float tolerance) const {
    const Point leg = glm::abs(triangle.a - triangle.c);
    // Legs of length 1 end the halving, since the middle of the long side is then no longer a grid
    // point.
    return leg.x + leg.y > 1 && errors_[index((triangle.a + triangle.b) / 2)] > tolerance;
}

Vertex HeightGrid::vertex(Point point, float height) const {
    return {raised(placeOf(point), height), kUp, Vec2(point) / static_cast<float>(kCells)};
}

void HeightGrid::addTriangles(Mesh& mesh, const Triangle& triangle, float tolerance) const {
    const auto& [a, b, c] = triangle;
    if (splits(triangle, tolerance)) {
        // The old legs become the long sides and the new point the right angle. The corners keep
        // their turning direction, so all triangles face the same way.
        addTriangles(mesh, {c, a, (a + b) / 2}, tolerance);
        addTriangles(mesh, {b, c, (a + b) / 2}, tolerance);
        return;
    }
    Mesh piece{{}, {0, 1, 2}};
    for (const Point& point : {a, b, c})
        piece.vertices.push_back(vertex(point, reliefs_[index(point)].height));
    // Leaves out triangles that lie wholly at or below -6.5.
    if (piece.bounds().high.y > kSeaLevel - 3) mesh.add(piece);
}

Mesh HeightGrid::surface(float tolerance) const {
    Mesh mesh;
    for (const Triangle& half : kHalves) addTriangles(mesh, half, tolerance);
    return mesh.weld();
}

Mesh HeightGrid::skirt(const Mesh& surface, float depth) const {
    Mesh mesh;
    for (std::size_t i = 0; i < surface.indices.size(); ++i) {
        const Vertex& from = surface.vertices[surface.indices[i]];
        // The last corner of a triangle leads back to its first: index 5 is followed by 3.
        const Vertex& to = surface.vertices[surface.indices[i % 3 == 2 ? i - 2 : i + 1]];
        const Vec2 middle = (from.uv + to.uv) / 2.0f;
        // The product is 0 only on the square's border. The middle is tested because a side that
        // cuts a corner has both ends on the border. It needs texture coordinates as `surface`
        // left them.
        if (middle.x * middle.y * (1 - middle.x) * (1 - middle.y) > 0) continue;
        Mesh curtain{{from, to, from, to}, {1, 0, 2, 1, 2, 3}};
        curtain.vertices[2].position.y -= depth;
        curtain.vertices[3].position.y -= depth;
        mesh.add(curtain);
    }
    return mesh.weld();
}

bool HeightGrid::touchesShore(Point corner, int cells) const {
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const Relief& relief = reliefs_[index(corner + Point(x, y))];
            // Coarse meshes dip under the sea some way inland; the sheet shows the land there.
            if (relief.inland > -kShallowsWidth && relief.inland < 260 && relief.height < 30) return true;
        }
    }
    return false;
}

Mesh HeightGrid::shallows() const {
    constexpr int kBlock = 8;
    Mesh mesh;
    for (int y = 0; y < kCells; y += kBlock) {
        for (int start = 0; start < kCells; start += kBlock) {
            int end = start;
            while (end < kCells && touchesShore({end, y}, kBlock)) end += kBlock;
            // Nothing to draw from here; otherwise neighbouring blocks that touch the shore become
            // one long rectangle.
            if (end == start) continue;
            const auto corner = [&](int x, int row) { return vertex({x, row}, kSeaLevel + 0.1f); };
            mesh.add({{corner(start, y + kBlock), corner(end, y + kBlock), corner(end, y), corner(start, y)},
                      {0, 1, 2, 0, 2, 3}});
            // The loop then steps over block `end`, which has just failed the test or lies past
            // the grid.
            start = end;
        }
    }
    return mesh;
}

float HeightGrid::heightAt(Vec2 place, float tolerance) const {
    const Vec2 point = (place - square_.at({0, 0})) / square_.width * static_cast<float>(kCells);
    // Picks the half on the point's side of the diagonal, then follows the splits that `surface`
    // would make.
    Triangle triangle = kHalves[point.x > point.y ? 0 : 1];
    while (splits(triangle, tolerance)) {
        const auto [a, b, c] = triangle;
        const Point middle = (a + b) / 2;
        const bool nearA = side(c, middle, point) * side(c, middle, a) > 0;
        triangle = nearA ? Triangle{c, a, middle} : Triangle{b, c, middle};
    }
    const auto& [a, b, c] = triangle;
    const auto height = [&](Point corner) { return reliefs_[index(corner)].height; };
    // Each corner is weighted by the part of the triangle opposite to it, so at `a` the result is
    // exactly the height of `a`.
    return (side(b, c, point) * height(a) + side(c, a, point) * height(b) + side(a, b, point) * height(c)) /
           side(a, b, c);
}

}  // namespace bake
