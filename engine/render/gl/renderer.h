#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/frame/sprites.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/shadow_map.h"

namespace engine {

/// Draws whole frames: the textures that are seen, the shadows, the cameras' views and the overlay. Its
/// context must be current whenever it is used or destroyed.
class Renderer {
public:
    Renderer(Engine& engine, Graphics& graphics);

    void drawFrame();
    /// Only while a frame is being drawn.
    void drawView(Camera& camera, const Viewpoint& viewpoint);
    void copyToWindow() const { screen_->copyTo(0); }
    /// Waits until the frame is drawn.
    void finish() const { glFinish(); }
    Bitmap readFrame() const;
    DrawStats stats() const { return device_.stats; }

private:
    void prepareScreen();
    void drawScreenCameras();
    void drawCamera(Camera& camera, const Viewpoint& viewpoint, const Surface& surface);
    DrawQueue buildQueue(Camera& camera, const View& view, const Daylight& daylight);
    void refreshTargetsOf(const DrawQueue& queue);
    void refreshTarget(const Texture* texture);
    void drawOverlay();

    Engine& engine_;
    Graphics& graphics_;
    Device device_;
    Stage stage_;
    Sprites sprites_;
    ShadowMap shadows_;
    GlyphAtlas overlayLetters_;
    Geometry loose_;
    std::shared_ptr<Mesh> skyBox_;
    Material plain_;
    /// The finished frame, and where the cameras draw first if edges are smoothed by several samples.
    std::optional<Surface> screen_, multisampled_;
    /// The enabled cameras, in the order in which they draw.
    std::vector<Camera*> cameras_;
    /// The render targets that have been seen to in this frame.
    std::set<std::string> refreshed_;
    std::uint64_t passes_ = 0;
};

}  // namespace engine
