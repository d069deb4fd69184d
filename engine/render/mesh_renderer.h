#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a mesh at its object, unless the object has a zero scale along any axis.
///
/// Distances here and in DetailRange are apparent ones: true for a 60 degree view on the screen, shorter when
/// zoomed in, longer for a camera that draws into a small texture.
class MeshRenderer final : public Component {
public:
    /// A coarser mesh that takes over from a distance on.
    struct Level {
        std::shared_ptr<Mesh> mesh;
        float from = 0;

        void describe(Fields& fields);
    };

    std::shared_ptr<Mesh> mesh;
    /// Replaces the mesh's own materials. It is shared with other renderers; see ownMaterial().
    std::shared_ptr<Material> material;
    /// By rising distance, measured to the nearest point of the mesh's bounds.
    std::vector<Level> levels;
    /// Not drawn from farther away; 0 for no limit.
    float maxDistance = 0;
    bool castShadows = true, receiveShadows = true;

    /// A material that can be changed without affecting any other renderer: at first a copy of `material`,
    /// or of the mesh's first one.
    Material& ownMaterial();

    void describe(Fields& fields) override;

private:
    const Material* own_ = nullptr;
};

/// Lets its object and everything below it be drawn only while the camera's distance to the object's origin
/// is in a range. Two of them swap a model of many parts for a coarse one.
class DetailRange final : public Component {
public:
    float from = 0;
    /// 0 for no limit.
    float to = 0;

    void describe(Fields& fields) override;
};

}  // namespace engine
