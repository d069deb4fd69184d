/*
 * Names the content fields of the mesh components and gives a renderer a material of its own when
 * code wants to change one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/fields.h"

namespace engine {

Material& MeshRenderer::ownMaterial() {
    // A copy of the object holds the same material, which is then no longer this renderer's alone.
    if (material && material.get() == own_ && material.use_count() == 1) return *material;
    // The copy starts from this renderer's material, else from that of the mesh's first part, else
    // from the defaults.
    const Material* original = material.get();
    if (!original && mesh && !mesh->parts.empty()) original = mesh->parts.front().material.get();
    material = original ? std::make_shared<Material>(*original) : std::make_shared<Material>();
    // Kept only to recognise the copy on the next call. It is compared but never dereferenced, and
    // owns nothing.
    own_ = material.get();
    return *material;
}

void MeshRenderer::Level::describe(Fields& fields) {
    fields.add("mesh", mesh);
    fields.add("from", from);
}

void MeshRenderer::describe(Fields& fields) {
    fields.add("mesh", mesh);
    fields.add("material", material);
    fields.add("levels", levels);
    fields.add("maxDistance", maxDistance);
    fields.add("castShadows", castShadows);
    fields.add("receiveShadows", receiveShadows);
}

void DetailRange::describe(Fields& fields) {
    fields.add("from", from);
    fields.add("to", to);
}

}  // namespace engine
