#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// What a glTF binary file holds, mirrored along x into the engine's left-handed space.
struct ModelFile : Asset {
    struct Node {
        std::string name;
        Vec3 position{0}, scale{1};
        Quat rotation{1, 0, 0, 0};
        std::shared_ptr<Mesh> mesh;
        std::vector<MeshRenderer::Level> levels;
        float maxDistance = 0;
        bool castShadows = true, receiveShadows = true;
        /// Of a DetailRange; both 0 for none.
        float from = 0, to = 0;
        std::vector<Node> children;
    };

    static std::shared_ptr<ModelFile> load(Assets& assets, const std::string& path);

    /// The mesh of the first node of that name that has one, or none.
    std::shared_ptr<Mesh> meshOfNode(std::string_view name) const;
    /// All meshes that are seen from close by, each in its node's place.
    std::shared_ptr<Mesh> inOnePiece() const;

    std::vector<Node> nodes;
    /// None if the file has no clips.
    std::shared_ptr<AnimationSet> animations;
};

}  // namespace engine
