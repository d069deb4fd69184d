#pragma once

#include <functional>

#include "bake/toolkit/basics.h"

namespace bake {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// Multiplies the material's colour.
    Color color;
};

struct Bounds {
    Vec3 low, high;
};

/// Triangles. A triangle a, b, c faces along cross(b - a, c - a): seen from its front it runs clockwise.
/// Every operation changes the mesh and returns it, so that calls chain: `box({1, 2, 1}).turn({0, 45, 0})`.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds bounds() const;

    Mesh& add(const Mesh& other);
    Mesh& addTriangle(Vec3 a, Vec3 b, Vec3 c);
    /// The corners as seen from the front; the picture `uv` stands upright on them.
    Mesh& addQuad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft, Rect uv = {});
    /// Adds its own mirror image across x = 0.
    Mesh& addMirrorImage();
    /// Adds the back of every triangle.
    Mesh& addBackFaces();

    Mesh& move(Vec3 offset);
    Mesh& turn(Quat rotation);
    Mesh& turn(Vec3 eulerAngles) { return turn(euler(eulerAngles)); }
    /// A negative factor mirrors; the outside stays outside.
    Mesh& scale(Vec3 factors);
    Mesh& scale(float factor) { return scale(Vec3(factor)); }
    Mesh& mirrorX() { return scale({-1, 1, 1}); }
    /// Turns the inside out.
    Mesh& flip();
    /// Changes every vertex freely. After moving vertices, make the normals anew.
    Mesh& edit(const std::function<void(Vertex&)>& change);
    /// Keeps the triangles for which `wanted(centre, normal)` holds.
    Mesh& keep(const std::function<bool(Vec3, Vec3)>& wanted);

    /// Blends the normals of triangles that meet at less than `creaseAngle`; sharper edges stay sharp.
    Mesh& smooth(float creaseAngle = 60);
    Mesh& flat() { return smooth(0); }

    Mesh& paint(Color color);
    /// Squeezes texture coordinates from 0 to 1 into a part of an atlas.
    Mesh& mapInto(Rect uv);
    /// Gives every vertex the same texture coordinate: one colour of an atlas.
    Mesh& mapTo(Vec2 uv) { return mapInto({uv.x, uv.y, 0, 0}); }
    /// Projects a picture whose top left corner lies at `origin` and whose edges are `across` and `down`.
    Mesh& project(Vec3 origin, Vec3 across, Vec3 down, Rect uv = {});
    /// Projects a repeating picture of edge `tileSize` along whichever axis each triangle faces most.
    Mesh& projectTiles(float tileSize);

    /// Gives every triangle vertices of its own.
    Mesh& unweld();
    /// Joins identical vertices and drops unused ones.
    Mesh& weld();
};

}  // namespace bake
