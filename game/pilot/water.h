#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "engine/render/camera.h"
#include "game/shared/basics.h"

namespace engine {
struct Material;
}

namespace game {

enum class WaterMode { Simple, Reflective, Refractive };

constexpr std::array<std::string_view, 3> enumNames(WaterMode) {
    return {"Simple", "Reflective", "Refractive"};
}

/// Makes its object's flat surface mirror the world, and show what lies beneath it, as the pilot's head
/// camera sees them. It draws both pictures just before the surface is drawn and hands them to the material.
class Water2 final : public Component {
public:
    /// The highest mode wanted; the material's tag "WATERMODE" may allow less.
    WaterMode waterMode = WaterMode::Refractive;
    /// Whether the two pictures are drawn without per-pixel lights.
    bool disablePixelLights = true;
    /// Width and height of both pictures in pixels.
    int textureSize = 256;
    /// World units by which the cut between above and below is raised, which hides seams at the waterline.
    float clipPlaneOffset = 0.07f;
    /// The water's own layer is left out whatever these say.
    LayerMask reflectLayers, refractLayers;

    WaterMode GetWaterMode() const { return std::min(m_HardwareWaterSupport, waterMode); }

    void describe(Fields& fields) override;
    void frame() override;
    void beforeDraw(Camera& camera) override;
    void deactivated() override;

private:
    Material* sharedMaterial() const;
    WaterMode FindHardwareWaterSupport() const;
    void CreateWaterObjects(const Camera& source);
    /// Returns the camera's picture.
    std::shared_ptr<Texture> prepareMirror(Ref<Camera>& mirror, std::string_view cameraName,
                                           std::string_view textureName, const Camera& source);
    static void UpdateCameraModes(const Camera& src, Camera& dest);
    /// The surface in the space of `view`, facing up for `side` 1 and down for -1.
    DVec4 CameraSpacePlane(const DMat4& view, double side) const;
    DMat4 reflection() const;
    void drawMirror(Camera& mirror, const Camera& source, const DMat4& view, double side, LayerMask layers);
    void selectKeyword() const;

    WaterMode m_HardwareWaterSupport = WaterMode::Refractive;
    /// One for each source camera, and the source is always the head camera.
    Ref<Camera> m_ReflectionCameras, m_RefractionCameras;
    /// What they draw into; none until it is first needed.
    std::shared_ptr<Texture> m_ReflectionTexture, m_RefractionTexture;
};

}  // namespace game
