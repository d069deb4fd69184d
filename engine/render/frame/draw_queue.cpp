/*
 * Picks the meshes that a view should draw and turns them into draws, one for each part with
 * indices. Positions are relative to the eye, so distances are measured from the origin. Draws are
 * split into opaque and blended as they are added, and sort() then orders each list by its own
 * rule.
 */
#include "engine/render/frame/draw_queue.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A mesh whose bounds have a smaller radius, in pixels, is left out.
constexpr float kSmallestRadius = 0.7f;

// The last level in the list whose distance is reached wins, so levels belong in ascending order:
// with 20 and 50, a distance of 30 takes the first. The renderer's own mesh has to be set.
const Mesh& meshAt(const MeshRenderer& renderer, float apparentDistance) {
    const Mesh* mesh = renderer.mesh.get();
    for (const MeshRenderer::Level& level : renderer.levels) {
        if (level.mesh && apparentDistance >= level.from) mesh = level.mesh.get();
    }
    return *mesh;
}

/// Points keep a size on the screen, and a material's own shader may move the vertices anywhere.
bool keepsItsSize(const MeshRenderer& renderer) {
    return std::ranges::any_of(renderer.mesh->parts, [&](const Mesh::Part& part) {
        const Material* material = renderer.material ? renderer.material.get() : part.material.get();
        return part.primitive == Mesh::Primitive::Points || (material && !material->shader.empty());
    });
}

}  // namespace

void DrawQueue::add(Draw draw) {
    if (draw.count == 0) return;
    if (draw.material->blended()) {
        // Blended draws are ordered by their centre, opaque ones by the nearest point of their
        // box.
        draw.distance = glm::length(draw.box.center);
        blended.push_back(draw);
    } else {
        draw.distance = draw.box.distanceTo(Vec3(0));
        opaque.push_back(draw);
    }
}

void DrawQueue::addMesh(const Stage::MeshEntry& entry, const View& view, const Material& plain) {
    const MeshRenderer& renderer = *entry.component;
    Draw draw{.place = Mat4(entry.pose->axes),
              .box = entry.boxFrom(view.eye),
              .glow = entry.glow,
              .receivesShadows = renderer.receiveShadows};
    draw.place[3] = Vec4(entry.pose->position - view.eye, 1);
    draw.mesh = &meshAt(renderer, view.apparent(draw.box.distanceTo(Vec3(0))));
    for (const Mesh::Part& part : draw.mesh->parts) {
        draw.first = part.first;
        draw.count = part.count;
        draw.primitive = part.primitive;
        // The renderer's material overrides those of the parts. Only a pointer is kept, so `plain`
        // has to outlive the queue.
        draw.material = renderer.material ? renderer.material.get()
                        : part.material   ? part.material.get()
                                          : &plain;
        add(draw);
    }
}

void DrawQueue::sort() {
    // The material's order comes first, then the higher depth bias, then the nearer draw. Ties
    // stay as added.
    std::ranges::stable_sort(opaque, {}, [](const Draw& draw) {
        return std::tuple(draw.material->order, -draw.material->depthBias, draw.distance);
    });
    std::ranges::stable_sort(
        blended, {}, [](const Draw& draw) { return std::pair(draw.material->order, -draw.distance); });
}

bool worthDrawing(const Stage::MeshEntry& entry, const Box& box, const View& view) {
    const MeshRenderer& renderer = *entry.component;
    const float distance = box.distanceTo(Vec3(0));
    if (renderer.maxDistance > 0 && view.apparent(distance) > renderer.maxDistance) return false;
    // Where a pixel spans 0.1 units, the half diagonal of the box has to reach 0.07.
    return glm::length(box.halfSize) >= kSmallestRadius * view.pixelSize(distance) || keepsItsSize(renderer);
}

// The result points into `stage.meshes` and holds only while that stays unchanged.
std::vector<const Stage::MeshEntry*> visibleMeshes(const Stage& stage, const View& view) {
    std::vector<const Stage::MeshEntry*> visible;
    for (const Stage::MeshEntry& entry : stage.meshes) {
        if (!stage.shows(entry, view)) continue;
        const Box box = entry.boxFrom(view.eye);
        if (view.sees(box) && worthDrawing(entry, box, view)) visible.push_back(&entry);
    }
    return visible;
}

}  // namespace engine
