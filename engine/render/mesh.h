#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/assets.h"

namespace engine {

struct Material;

/// A box along the axes; empty at first.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};

    void include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool empty() const { return low.x > high.x; }
    Vec3 center() const { return (low + high) * 0.5f; }
    Vec3 halfSize() const { return (high - low) * 0.5f; }
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    glm::u8vec4 color{255};
};

inline Vec4 toVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline glm::u8vec4 toVertexColor(Vec4 color) {
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// Geometry, which must not change once it has been drawn. A triangle (a, b, c) faces along
/// cross(b - a, c - a).
///
/// In content it is "file.glb#node" for one node's mesh, "file.glb" for all of a model in one piece, or a
/// shape one unit across: "cube", "sphere", "cylinder" (along y), "quad" and "disc" (in the x-y plane, seen
/// from -z), "plane" (in the x-z plane, seen from above).
struct Mesh : Asset, std::enable_shared_from_this<Mesh> {
    enum class Primitive { Triangles, Lines, Points };

    /// A run of `indices` with one material.
    struct Part {
        std::uint32_t first = 0, count = 0;
        Primitive primitive = Primitive::Triangles;
        /// None for plain white.
        std::shared_ptr<Material> material;
    };

    static std::shared_ptr<Mesh> load(Assets& assets, const std::string& path);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;

    /// Three indices for each triangle of all parts.
    std::vector<std::uint32_t> triangles() const;
    /// Makes a part of the indices added since the last one, and brings `bounds` up to date.
    void closePart(std::shared_ptr<Material> material = nullptr, Primitive primitive = Primitive::Triangles);
};

}  // namespace engine
