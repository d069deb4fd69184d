#pragma once

#include <vector>

#include "engine/render/frame/view.h"
#include "engine/render/mesh.h"

namespace engine {

class DetailRange;
class Light;
class MeshRenderer;
class Murk;
class ParticleSystem;
class Text3D;
struct Pose;

/// Everything in the scene that can be drawn in this frame, collected in one walk for all cameras.
class Stage {
public:
    template <class T>
    struct Entry {
        T* component;
        const Pose* pose;
        int layer;
        /// The nearest DetailRange above it, as an index into the stage's own list, or -1.
        int range;
        /// What a lamp on or above its object adds.
        Vec3 glow;
    };

    struct MeshEntry : Entry<MeshRenderer> {
        /// Relative to the pose's position.
        Box box;

        Box boxFrom(DVec3 eye) const;
    };

    void collect(Scene& scene);

    /// Whether the entry's layer and detail ranges let it appear.
    template <class T>
    bool shows(const Entry<T>& entry, const View& view) const {
        return view.layers.has(entry.layer) && inRange(entry.range, view);
    }

    std::vector<MeshEntry> meshes;
    std::vector<Entry<Text3D>> texts;
    std::vector<Entry<ParticleSystem>> particles;
    /// Those that light their surroundings.
    std::vector<Entry<Light>> pointLights;
    const Light* sun = nullptr;
    const Murk* murk = nullptr;

private:
    void visit(const Object& object, int range, Vec3 glow);
    void addLight(Light& light, int range, Vec3& glow);
    bool inRange(int range, const View& view) const;

    std::vector<Entry<DetailRange>> ranges_;
};

}  // namespace engine
