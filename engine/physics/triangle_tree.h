#pragma once

// Private to engine/physics.

#include <array>
#include <functional>
#include <memory>

#include "engine/physics/shape.h"

namespace engine {

struct Mesh;

using Triangle = std::array<btVector3, 3>;

/// A mesh's triangles, sorted for searching, in the mesh's own coordinates. The sorting is put off until the
/// first search, as most of a large world is never touched.
class TriangleTree {
public:
    explicit TriangleTree(std::shared_ptr<const Mesh> mesh);
    ~TriangleTree();

    const Aabb& bounds() const { return bounds_; }
    /// The part of the way from `from` to `to` that lies before the first triangle; 1 if there is none.
    double firstCrossing(const btVector3& from, const btVector3& to);
    /// Visits at least the triangles that reach into the box.
    void forEachNear(const Aabb& box, const std::function<void(const Triangle&)>& visit);

private:
    struct Index;

    Index& index();

    std::shared_ptr<const Mesh> mesh_;
    Aabb bounds_;
    std::unique_ptr<Index> index_;
};

}  // namespace engine
