/*
 * Edits triangle meshes in place: joining, moving, shading and texturing them. Corners are found
 * through the index list, three entries to a triangle, and face normals are worked out from the
 * winding, so whatever mirrors or flips a mesh must reverse that too. Steps that need a value per
 * triangle corner first unweld, which makes corner number and vertex number the same, and weld
 * again at the end. Welding compares vertices exactly, which is why smoothing rounds its normals.
 */
#include "bake/toolkit/mesh.h"

#include <array>
#include <limits>
#include <map>

namespace bake {
namespace {

using VertexKey = std::array<float, 12>;

// Every field counts, so vertices at one place stay apart if their normal, texture coordinate or
// colour differs.
VertexKey keyOf(const Vertex& vertex) {
    const auto& [p, n, uv, c] = vertex;
    return {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
}

// `index` is a position in the index list, not a vertex number.
Vec3 corner(const Mesh& mesh, std::size_t index) {
    return mesh.vertices[mesh.indices[index]].position;
}

/// The normal of the triangle whose indices start at `first`; zero if it has no area.
Vec3 faceNormal(const Mesh& mesh, std::size_t first) {
    const Vec3 a = corner(mesh, first);
    const Vec3 area = glm::cross(corner(mesh, first + 1) - a, corner(mesh, first + 2) - a);
    const float length = glm::length(area);
    return length > 0 ? area / length : Vec3(0);
}

float cornerAngle(const Mesh& mesh, std::size_t index) {
    // Corner 7 belongs to the triangle that starts at 6, and its neighbours are 8 and 6.
    const std::size_t first = index - index % 3;
    const Vec3 here = corner(mesh, index);
    const Vec3 a = corner(mesh, first + (index + 1) % 3) - here;
    const Vec3 b = corner(mesh, first + (index + 2) % 3) - here;
    // Unlike an arc cosine, this needs no unit vectors and stays accurate for very thin corners.
    return glm::atan(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

void reverseWinding(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

/// For each place in the mesh, the triangle corners that lie there, give or take rounding.
std::map<std::array<long, 3>, std::vector<std::size_t>> cornersByPlace(const Mesh& mesh) {
    const Bounds bounds = mesh.bounds();
    // The cell grows with the mesh: a diagonal of 10 gives 0.0001. The lower limit avoids dividing
    // by zero when all vertices coincide.
    const float cell = glm::max(glm::distance(bounds.low, bounds.high), 1e-6f) * 1e-5f;
    std::map<std::array<long, 3>, std::vector<std::size_t>> places;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const Vec3 p = corner(mesh, i) / cell;
        places[{std::lround(p.x), std::lround(p.y), std::lround(p.z)}].push_back(i);
    }
    return places;
}

}  // namespace

Bounds Mesh::bounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first vertex sets both ends. A mesh without vertices returns
    // it that way.
    Bounds bounds{Vec3(kFar), Vec3(-kFar)};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.low, vertex.position), glm::max(bounds.high, vertex.position)};
    }
    return bounds;
}

Mesh& Mesh::add(const Mesh& other) {
    // Taken before the vertices are appended, since the other mesh counts its own from 0.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

Mesh& Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
    Mesh triangle{{{a, {}, {0, 0}}, {b, {}, {1, 0}}, {c, {}, {1, 1}}}, {0, 1, 2}};
    const Vec3 normal = faceNormal(triangle, 0);
    for (Vertex& vertex : triangle.vertices) vertex.normal = normal;
    return add(triangle);
}

Mesh& Mesh::addQuad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft, Rect uv) {
    // The cross product of the diagonals gives one normal for both triangles, even if the corners
    // are not quite in a plane or two neighbouring ones coincide.
    const Vec3 normal =
        normalized(glm::cross(normalized(bottomRight - topLeft), normalized(bottomLeft - topRight)));
    return add({{{topLeft, normal, uv.at({0, 0})},
                 {topRight, normal, uv.at({1, 0})},
                 {bottomRight, normal, uv.at({1, 1})},
                 {bottomLeft, normal, uv.at({0, 1})}},
                {0, 1, 2, 0, 2, 3}});
}

Mesh& Mesh::addMirrorImage() {
    // Works on a copy, because add must not read from the lists it is growing.
    return add(Mesh(*this).mirrorX());
}

Mesh& Mesh::addBackFaces() {
    return add(Mesh(*this).flip());
}

Mesh& Mesh::move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::turn(Quat rotation) {
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

Mesh& Mesh::scale(Vec3 factors) {
    const bool mirrored = factors.x * factors.y * factors.z < 0;
    // The cofactors, which unlike the reciprocals allow a factor of zero.
    Vec3 normalFactors{factors.y * factors.z, factors.x * factors.z, factors.x * factors.y};
    // Cofactors carry the sign of the whole product, so mirroring needs them negated. Factors of
    // (-1, 1, 1) give (1, -1, -1) and then, up to length, (-1, 1, 1), which turns only x around.
    normalFactors /= glm::max(glm::length(normalFactors), 1e-30f) * (mirrored ? -1 : 1);
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        vertex.normal = normalized(vertex.normal * normalFactors);
    }
    if (mirrored) reverseWinding(*this);
    return *this;
}

Mesh& Mesh::flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    reverseWinding(*this);
    return *this;
}

Mesh& Mesh::edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : vertices) change(vertex);
    return *this;
}

Mesh& Mesh::keep(const std::function<bool(Vec3, Vec3)>& wanted) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 center = (corner(*this, i) + corner(*this, i + 1) + corner(*this, i + 2)) / 3.0f;
        if (wanted(center, faceNormal(*this, i)))
            kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    indices = std::move(kept);
    // Drops the vertices that only the removed triangles used.
    return weld();
}

Mesh& Mesh::smooth(float creaseAngle) {
    // Triangles without area go first, as they have no normal to blend. The loop below relies on
    // unweld when it uses a corner number as a vertex number. It changes normals only, and the
    // face normals come from positions, so the order of corners does not matter.
    keep([](Vec3, Vec3 normal) { return normal != Vec3(0); }).unweld();
    // The default of 60 degrees gives 0.5. The small allowance lets triangles in one plane still
    // agree at 0 degrees despite rounding.
    const float leastAgreement = glm::cos(glm::radians(creaseAngle)) - 1e-5f;
    for (const auto& [place, corners] : cornersByPlace(*this)) {
        for (const std::size_t own : corners) {
            const Vec3 ownNormal = faceNormal(*this, own - own % 3);
            // A trace of its own normal gives the sum a direction even if the angles come out as
            // zero.
            Vec3 sum = ownNormal * 1e-4f;
            for (const std::size_t other : corners) {
                const Vec3 normal = faceNormal(*this, other - other % 3);
                // Weighing by angle makes the result independent of how a face is cut up: two
                // triangles with 45 degrees each at a box corner count as much as one with 90.
                if (glm::dot(normal, ownNormal) >= leastAgreement) sum += normal * cornerAngle(*this, other);
            }
            // Rounded, so that corners which agree are welded again.
            vertices[own].normal = glm::normalize(glm::round(glm::normalize(sum) * 512.0f));
        }
    }
    return weld();
}

Mesh& Mesh::paint(Color color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Mesh& Mesh::mapInto(Rect uv) {
    for (Vertex& vertex : vertices) vertex.uv = uv.at(vertex.uv);
    return *this;
}

Mesh& Mesh::project(Vec3 origin, Vec3 across, Vec3 down, Rect uv) {
    for (Vertex& vertex : vertices) {
        const Vec3 offset = vertex.position - origin;
        // Dividing by the squared length gives 0 at the origin and 1 at the far end: with `across`
        // 2 long, an offset of 1 along it yields 2 / 4 = 0.5. Neither edge may have zero length.
        vertex.uv = uv.at({glm::dot(offset, across) / glm::dot(across, across),
                           glm::dot(offset, down) / glm::dot(down, down)});
    }
    return *this;
}

Mesh& Mesh::projectTiles(float tileSize) {
    // Triangles that share a vertex may face different axes and need different texture coordinates
    // there. Weld rejoins those that come out alike.
    unweld();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 facing = glm::abs(faceNormal(*this, i - i % 3));
        const Vec3 p = vertices[i].position / tileSize;
        if (facing.y >= facing.x && facing.y >= facing.z) {
            vertices[i].uv = {p.x, -p.z};
        } else {
            // v runs down, hence the minus. With tiles of 2, the point x = 3, y = 1 on a wall
            // facing z gets (1.5, -0.5).
            vertices[i].uv = {facing.x > facing.z ? p.z : p.x, -p.y};
        }
    }
    return weld();
}

Mesh& Mesh::unweld() {
    std::vector<Vertex> separate;
    for (std::uint32_t& index : indices) {
        separate.push_back(vertices[index]);
        index = static_cast<std::uint32_t>(separate.size() - 1);
    }
    vertices = std::move(separate);
    return *this;
}

Mesh& Mesh::weld() {
    std::map<VertexKey, std::uint32_t> known;
    std::vector<Vertex> joined;
    // Walks the indices rather than the vertices, so unused vertices are never copied. Numbers
    // follow first use: a quad of 6 separate corners becomes 0, 1, 2, 0, 2, 3 over 4 vertices.
    for (std::uint32_t& index : indices) {
        const auto [entry, isNew] =
            known.try_emplace(keyOf(vertices[index]), static_cast<std::uint32_t>(joined.size()));
        if (isNew) joined.push_back(vertices[index]);
        index = entry->second;
    }
    vertices = std::move(joined);
    return *this;
}

}  // namespace bake
