/*
 * Builds the tree of nodes that makes up a model and counts its triangles, with nodes and their
 * child lists calling each other down to the leaves.
 */
#include "bake/toolkit/model.h"

#include <algorithm>

namespace bake {
namespace {

int countTriangles(const std::list<Node>& nodes) {
    int count = 0;
    for (const Node& node : nodes) count += node.triangleCount();
    return count;
}

}  // namespace

Node& Node::child(std::string childName, Vec3 childPosition, Vec3 eulerAngles) {
    return children.emplace_back(Node{std::move(childName), childPosition, euler(eulerAngles)});
}

Node& Node::add(const Mesh& mesh, const Material& material) {
    // Avoids creating a surface with nothing to draw.
    if (mesh.indices.empty()) return *this;
    // Compares the whole material, extras included, so two that share a name but differ in colour
    // get separate surfaces.
    const auto surface = std::ranges::find(surfaces, material, &Surface::material);
    if (surface == surfaces.end()) {
        surfaces.push_back({mesh, material});
    } else {
        surface->mesh.add(mesh);
    }
    return *this;
}

int Node::triangleCount() const {
    int count = countTriangles(children);
    // Counts the node's own surfaces only; those of its detail levels are left out.
    for (const Surface& surface : surfaces) count += surface.mesh.triangleCount();
    return count;
}

Node& Model::node(std::string name, Vec3 position, Vec3 eulerAngles) {
    return nodes.emplace_back(Node{std::move(name), position, euler(eulerAngles)});
}

int Model::triangleCount() const {
    return countTriangles(nodes);
}

}  // namespace bake
