/*
 * Resolves a content path to a built-in shape, one node's mesh or a whole model, and divides a
 * mesh's indices into parts. Code that builds a mesh adds vertices and indices first, then calls
 * closePart().
 */
#include "engine/render/mesh.h"

#include "engine/core/value.h"
#include "engine/render/model_file.h"
#include "engine/render/shapes.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::load(Assets& assets, const std::string& path) {
    if (auto shape = makeShape(path)) return shape;

    const std::size_t mark = path.find('#');
    // Without a '#', `mark` is npos and substr() takes the whole path.
    const auto model = assets.load<ModelFile>(path.substr(0, mark));
    if (mark == std::string::npos) return model->inOnePiece();
    if (auto mesh = model->meshOfNode(path.substr(mark + 1))) return mesh;
    throw ContentError(path + ": the model has no such node with a mesh");
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> result;
    for (const Part& part : parts) {
        const auto first = indices.begin() + part.first;
        if (part.primitive == Primitive::Triangles) result.insert(result.end(), first, first + part.count);
    }
    return result;
}

void Mesh::closePart(std::shared_ptr<Material> material, Primitive primitive) {
    // Parts follow each other without gaps: after a part with first 0 and count 6, a total of 9
    // indices gives first 6 and count 3.
    const std::uint32_t first = parts.empty() ? 0 : parts.back().first + parts.back().count;
    const auto end = static_cast<std::uint32_t>(indices.size());
    for (std::uint32_t i = first; i < end; ++i) bounds.include(vertices[indices[i]].position);
    parts.push_back({first, end - first, primitive, std::move(material)});
}

}  // namespace engine
