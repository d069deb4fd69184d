/*
 * Builds the meshes of basic shapes, one unit across and centred on the origin. Flat faces take
 * their points from onSquare: a square is a sheet of one cell, a disc a ring of points on that
 * square. Round walls are sheets bent around the y axis. The helpers append to a mesh and count
 * indices from the vertices already in it, so makeShape can combine several before it closes the
 * part.
 */
#include "engine/render/shapes.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRoundSegments = 16;
constexpr int kDiscSegments = 32;

/// Adds a sheet of `columns` by `rows` cells. Seen from its front, u runs right and v runs down.
template <class VertexAt>
void addSheet(Mesh& mesh, int columns, int rows, VertexAt vertexAt) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            mesh.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With one cell, top is 0 and bottom is 2, which gives the triangles 0 1 2 and 1 3 2.
            const std::uint32_t top = first + row * (columns + 1) + column, bottom = top + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {top, top + 1, bottom, top + 1, bottom + 1, bottom});
        }
    }
}

/// The point `uv` of a unit square that faces along `normal`, `lift` away from the origin.
Vertex onSquare(Vec2 uv, Vec3 normal, float lift) {
    // For a normal along y, kUp would be parallel to it and the cross product zero.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = glm::cross(normal, up);
    return {normal * lift + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv};
}

void addSquare(Mesh& mesh, Vec3 normal, float lift) {
    addSheet(mesh, 1, 1, [&](Vec2 uv) { return onSquare(uv, normal, lift); });
}

void addDisc(Mesh& mesh, Vec3 normal, float lift, std::uint32_t segments) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < segments; ++i) {
        const float angle = 2 * kPi * i / segments;
        mesh.vertices.push_back(onSquare(0.5f + 0.5f * Vec2(std::cos(angle), std::sin(angle)), normal, lift));
        // A fan from the first rim point, without a centre vertex: 16 segments give 14 triangles,
        // wound like those of a sheet.
        if (i >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

Vec3 aroundY(float turns) {
    return {std::cos(2 * kPi * turns), 0, std::sin(2 * kPi * turns)};
}

void addSphere(Mesh& mesh) {
    // The angle from the top pole is half a turn times v. The first and last rows each shrink to a
    // pole, so one triangle of each cell there has no area.
    addSheet(mesh, kRoundSegments, kRoundSegments / 2, [](Vec2 uv) {
        const Vec3 normal = aroundY(uv.x) * std::sin(kPi * uv.y) + kUp * std::cos(kPi * uv.y);
        return Vertex{normal * 0.5f, normal, uv};
    });
}

void addCylinder(Mesh& mesh) {
    addSheet(mesh, kRoundSegments, 1, [](Vec2 uv) {
        return Vertex{aroundY(uv.x) * 0.5f + kUp * (0.5f - uv.y), aroundY(uv.x), uv};
    });
    // The caps have rim vertices of their own, because their normals differ from those of the
    // wall.
    for (Vec3 normal : {kUp, -kUp}) addDisc(mesh, normal, 0.5f, kRoundSegments);
}

}  // namespace

std::shared_ptr<Mesh> makeShape(std::string_view name) {
    auto mesh = std::make_shared<Mesh>();
    if (name == "cube") {
        for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) addSquare(*mesh, normal, 0.5f);
    } else if (name == "quad") {
        addSquare(*mesh, -kForward, 0);
    } else if (name == "plane") {
        addSquare(*mesh, kUp, 0);
    } else if (name == "disc") {
        addDisc(*mesh, -kForward, 0, kDiscSegments);
    } else if (name == "sphere") {
        addSphere(*mesh);
    } else if (name == "cylinder") {
        addCylinder(*mesh);
    } else {
        return nullptr;
    }
    mesh->closePart();
    return mesh;
}

}  // namespace engine
