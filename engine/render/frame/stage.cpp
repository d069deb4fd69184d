/*
 * Walks the scene's objects once and sorts what can be drawn into flat lists, which views then
 * filter through shows(). On the way down, visit() hands each child the nearest detail range and
 * the glow by value, so that siblings do not affect each other. Entries hold plain pointers to
 * components and poses, so they are good only while those objects live.
 */
#include "engine/render/frame/stage.h"

#include <algorithm>

#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text3d.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class T>
T* ifLive(Component& component) {
    // Comparing keys matches the exact type only; a class derived from T would not be found.
    return component.type().key == &kTypeKey<T> && component.live() ? static_cast<T*>(&component) : nullptr;
}

template <class T>
Stage::Entry<T> entryOf(T& component, int range, Vec3 glow) {
    return {&component, &component.object().drawnPose(), component.object().layer(), range, glow};
}

// Taking absolute values gives the smallest upright box around the turned one. A cube of half size
// 1 turned by 45 degrees about y reaches 1.41 along x and z.
Box boxOf(const Bounds& bounds, const Mat3& axes) {
    const Mat3 reach(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    return {axes * bounds.center(), reach * bounds.halfSize()};
}

bool hasVolume(const Object& object) {
    const Vec3 scale = object.localScale();
    return scale.x != 0 && scale.y != 0 && scale.z != 0;
}

}  // namespace

Box Stage::MeshEntry::boxFrom(DVec3 eye) const {
    return {Vec3(pose->position - eye) + box.center, box.halfSize};
}

void Stage::collect(Scene& scene) {
    meshes.clear();
    texts.clear();
    particles.clear();
    pointLights.clear();
    ranges_.clear();
    sun = nullptr;
    murk = nullptr;
    for (const Object* top : scene.topLevel()) visit(*top, -1, Vec3(0));
}

void Stage::visit(const Object& object, int range, Vec3 glow) {
    // This drops the whole subtree, children included.
    if (!object.active() || !hasVolume(object)) return;
    // These bear on the object's other components, whichever comes first.
    for (const auto& component : object.components()) {
        if (auto* light = ifLive<Light>(*component)) {
            addLight(*light, range, glow);
        } else if (auto* detail = ifLive<DetailRange>(*component)) {
            // The entry keeps the range that held before it, so the ranges form a chain upwards,
            // even for two on one object.
            ranges_.push_back(entryOf(*detail, range, glow));
            range = static_cast<int>(ranges_.size()) - 1;
        }
    }
    for (const auto& component : object.components()) {
        if (auto* renderer = ifLive<MeshRenderer>(*component)) {
            if (!renderer->mesh || renderer->mesh->bounds.empty()) continue;
            const auto entry = entryOf(*renderer, range, glow);
            meshes.push_back({entry, boxOf(renderer->mesh->bounds, entry.pose->axes)});
        } else if (auto* text = ifLive<Text3D>(*component)) {
            if (!text->text.empty()) texts.push_back(entryOf(*text, range, glow));
        } else if (auto* system = ifLive<ParticleSystem>(*component)) {
            particles.push_back(entryOf(*system, range, glow));
        } else if (auto* water = ifLive<Murk>(*component)) {
            // The last one visited wins, as with the sun.
            murk = water;
        }
    }
    for (const Object* child : object.children()) visit(*child, range, glow);
}

void Stage::addLight(Light& light, int range, Vec3& glow) {
    if (light.kind == LightKind::Sun) {
        sun = &light;
        return;
    }
    // Replaces an inherited glow and does not add to it; a strength of 2.5 counts as 1. A lamp
    // without range can still glow.
    if (light.glow) glow = Vec3(toVec4(light.color)) * std::clamp(light.strength(), 0.0f, 1.0f);
    if (light.range > 0 && light.strength() > 0) pointLights.push_back(entryOf(light, range, glow));
}

// Every range up the chain must agree. `from` is included and `to` is not, so 0 to 50 and 50 to
// 200 meet without gap or overlap; a `to` of 0 means no limit. Each link has a lower index, so the
// loop ends.
bool Stage::inRange(int range, const View& view) const {
    for (; range >= 0; range = ranges_[range].range) {
        const auto& entry = ranges_[range];
        const float distance =
            view.apparent(static_cast<float>(glm::distance(entry.pose->position, view.eye)));
        if (distance < entry.component->from || (entry.component->to > 0 && distance >= entry.component->to))
            return false;
    }
    return true;
}

}  // namespace engine
