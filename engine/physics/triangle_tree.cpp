/*
 * Finds the triangles of a mesh that a segment crosses or that lie near a box, by way of a Bullet
 * tree. The first query builds the tree and later ones reuse it, so a mesh that is never queried
 * costs none. Queries are in the mesh's own unscaled coordinates.
 */
#include "engine/physics/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/render/mesh.h"

namespace engine {

// Bullet keeps pointers to `corners`, to the mesh's vertices and to `triangles` instead of copying
// them. The mesh must therefore outlive this and keep its vertices in place, and `shape` comes
// last so that it is destroyed first.
struct TriangleTree::Index {
    Index(const Mesh& mesh, const Aabb& bounds) : corners(mesh.triangles()) {
        btIndexedMesh view;
        view.m_numTriangles = static_cast<int>(corners.size() / 3);
        view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(corners.data());
        view.m_triangleIndexStride = 3 * sizeof(corners[0]);
        view.m_numVertices = static_cast<int>(mesh.vertices.size());
        view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices[0].position);
        view.m_vertexStride = sizeof(mesh.vertices[0]);
        // Set explicitly, since Bullet's default follows the precision it was built with.
        view.m_vertexType = PHY_FLOAT;
        triangles.addIndexedMesh(view, PHY_INTEGER);
        // Must come before the shape is made, which builds its tree within these bounds; they have
        // to enclose every triangle.
        triangles.setPremadeAabb(bounds.Mins(), bounds.Maxs());
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    std::vector<std::uint32_t> corners;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

TriangleTree::TriangleTree(std::shared_ptr<const Mesh> mesh)
    : mesh_(std::move(mesh)),
      bounds_(Aabb::FromMM(toBullet(DVec3(mesh_->bounds.low)), toBullet(DVec3(mesh_->bounds.high)))) {}

TriangleTree::~TriangleTree() = default;

TriangleTree::Index& TriangleTree::index() {
    if (!index_) index_ = std::make_unique<Index>(*mesh_, bounds_);
    return *index_;
}

double TriangleTree::firstCrossing(const btVector3& from, const btVector3& to) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // Bullet takes the returned fraction as its new limit, so only nearer triangles are
        // reported from then on.
        btScalar reportHit(const btVector3&, btScalar fraction, int, int) override { return fraction; }
    } nearest(from, to);
    index().shape->performRaycast(&nearest, from, to);
    // Still 1 if nothing was crossed; a hit 3 units along a segment of 12 gives 0.25.
    return nearest.m_hitFraction;
}

void TriangleTree::forEachNear(const Aabb& box, const std::function<void(const Triangle&)>& visit) {
    struct Visitor : btTriangleCallback {
        const std::function<void(const Triangle&)>* visit;
        void processTriangle(btVector3* corners, int, int) override {
            (*visit)({corners[0], corners[1], corners[2]});
        }
    } visitor;
    visitor.visit = &visit;
    // The tree compares bounding boxes, so a visited triangle need not touch `box` itself.
    index().shape->processAllTriangles(&visitor, box.Mins(), box.Maxs());
}

}  // namespace engine
