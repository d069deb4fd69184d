/*
 * Turns a model file's node tree into scene objects or into one merged mesh. buildModel() recurses
 * with buildNode(), and the new renderers share the file's meshes. inOnePiece() recurses with
 * appendAll(), which carries the parent's matrix down, while append() bakes it into copies of the
 * vertices.
 */
#include "engine/render/model.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model_file.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Node = ModelFile::Node;

void buildNode(Object& parent, const Node& node) {
    Object& object = parent.addChild(node.name);
    object.setLocalPosition(node.position);
    object.setLocalRotation(node.rotation);
    object.setLocalScale(node.scale);
    if (node.mesh) {
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = node.mesh;
        renderer.levels = node.levels;
        renderer.maxDistance = node.maxDistance;
        renderer.castShadows = node.castShadows;
        renderer.receiveShadows = node.receiveShadows;
    }
    // Either limit alone is enough to need a range; with both at 0 the object is left without one.
    if (node.from > 0 || node.to > 0) {
        auto& range = object.add<DetailRange>();
        range.from = node.from;
        range.to = node.to;
    }
    for (const Node& child : node.children) buildNode(object, child);
}

std::shared_ptr<Mesh> findMesh(const std::vector<Node>& nodes, std::string_view name) {
    for (const Node& node : nodes) {
        // The search goes depth first, a node before its children. A node of the right name
        // without a mesh does not end it.
        if (node.mesh && node.name == name) return node.mesh;
        if (auto mesh = findMesh(node.children, name)) return mesh;
    }
    return nullptr;
}

void append(Mesh& whole, const Mesh& piece, const Mat4& place) {
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    // Under uneven scale, normals turned by the plain matrix would no longer stand upright on
    // their surface; the inverse transpose keeps them so.
    const Mat3 normalPlace = glm::inverseTranspose(Mat3(place));
    for (Vertex vertex : piece.vertices) {
        vertex.position = Vec3(place * Vec4(vertex.position, 1));
        vertex.normal = normalized(normalPlace * vertex.normal);
        whole.vertices.push_back(vertex);
    }
    // A negative determinant means that the placement mirrors the piece, which would turn its
    // triangles inside out. Reading each part's indices backwards restores the facing: with count
    // 6, i = 0 takes index 5, and (a, b, c) becomes (c, b, a).
    const bool mirrored = glm::determinant(Mat3(place)) < 0;
    for (const Mesh::Part& part : piece.parts) {
        for (std::uint32_t i = 0; i < part.count; ++i)
            whole.indices.push_back(first + piece.indices[part.first + (mirrored ? part.count - 1 - i : i)]);
        // Must follow directly on the part's indices, since closePart() takes everything added
        // since the last part.
        whole.closePart(part.material, part.primitive);
    }
}

void appendAll(Mesh& whole, const std::vector<Node>& nodes, const Mat4& parent) {
    for (const Node& node : nodes) {
        if (node.from > 0) continue;
        const Mat4 place =
            glm::scale(glm::translate(parent, node.position) * glm::mat4_cast(node.rotation), node.scale);
        if (node.mesh) append(whole, *node.mesh, place);
        appendAll(whole, node.children, place);
    }
}

}  // namespace

std::shared_ptr<Mesh> ModelFile::meshOfNode(std::string_view name) const {
    return findMesh(nodes, name);
}

std::shared_ptr<Mesh> ModelFile::inOnePiece() const {
    auto whole = std::make_shared<Mesh>();
    appendAll(*whole, nodes, Mat4(1));
    return whole;
}

void buildModel(Object& root, Assets& assets, const std::string& path) {
    const auto model = assets.load<ModelFile>(path);
    for (const Node& node : model->nodes) buildNode(root, node);
    if (model->animations) root.add<Animation>().clips = model->animations;
}

}  // namespace engine
