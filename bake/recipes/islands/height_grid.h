#pragma once

#include <glm/vec2.hpp>

#include "bake/recipes/islands/land.h"

namespace bake {

/// The heights of one square of land, from which meshes of any fineness are cut. Right triangles are halved
/// until they follow the land closely enough, so plains take few and crags many.
class HeightGrid {
public:
    HeightGrid(const Land& land, Rect square);

    /// The surface, no farther than about `tolerance` from the land and exact on flats, without the deep sea
    /// bed. Texture coordinates run from 0 to 1 across the square and all normals point up.
    Mesh surface(float tolerance) const;
    /// A curtain that hangs from the square's edges and hides the gaps between neighbours of unlike fineness.
    Mesh skirt(const Mesh& surface, float depth) const;
    /// A sheet at sea level over the shore and its shallows.
    Mesh shallows() const;

    /// The height of `surface(tolerance)` at a place in the square.
    float heightAt(Vec2 place, float tolerance) const;

private:
    using Point = glm::ivec2;
    /// `a` to `b` is its long side.
    struct Triangle {
        Point a, b, c;
    };
    static constexpr int kCells = 128;
    static constexpr Triangle kHalves[] = {{{0, 0}, {kCells, kCells}, {kCells, 0}},
                                           {{kCells, kCells}, {0, 0}, {0, kCells}}};

    static int index(Point point) { return point.y * (kCells + 1) + point.x; }
    Vec2 placeOf(Point point) const { return square_.at(Vec2(point) / static_cast<float>(kCells)); }
    Vertex vertex(Point point, float height) const;
    void measureErrors(const Land& land);
    void measureError(const Land& land, Point middle, Point toEnd, Point toChild);
    /// Whether an edge from the land would stand above open water, where nothing hides it.
    bool spansOpenWater(Point a, Point b) const;
    bool splits(const Triangle& triangle, float tolerance) const;
    void addTriangles(Mesh& mesh, const Triangle& triangle, float tolerance) const;
    bool touchesShore(Point corner, int cells) const;

    Rect square_;
    std::vector<Relief> reliefs_;
    /// For each point, how far off a mesh is that leaves it out, and with it all that depend on it.
    std::vector<float> errors_;
};

}  // namespace bake
