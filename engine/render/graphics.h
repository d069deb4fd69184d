#pragma once

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/render/atmosphere.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"

struct SDL_Window;

namespace engine {

class DrawList;
class GlContext;
class Renderer;

/// There is no usable OpenGL ES 3. The message is one line that gives the cause.
class GraphicsError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the last frame drew, all cameras and shadows together.
struct DrawStats {
    int views = 0, draws = 0, triangles = 0;
};

/// Draws the scene. It needs no display or graphics driver until the first frame is drawn.
class Graphics {
public:
    static constexpr int kHighestQuality = 5;

    explicit Graphics(Engine& engine);
    ~Graphics();

    Fog fog;
    /// Also gives the colours of the daylight and the haze. None leaves the cameras' background colour.
    std::shared_ptr<Material> sky;
    /// The sun casts no shadows farther from the camera than this.
    float shadowDistance = 150;
    /// How many point lights on one mesh are worked out for each pixel; the others are for each vertex.
    int pixelLightCount = 0;
    /// Defined as macros in every material's own shader.
    std::set<std::string> keywords;
    /// Called in each drawn frame for what lies over the cameras' picture.
    std::function<void(DrawList&)> overlay;

    int quality() const { return quality_; }
    /// 0 to kHighestQuality; clamps. Also sets `pixelLightCount`.
    void setQuality(int level);

    /// The screen in pixels; at first the size in the engine's options.
    int width() const { return width_; }
    int height() const { return height_; }
    void setScreenSize(int width, int height);

    Fonts& fonts() { return fonts_; }

    /// Call between starting SDL's video and creating a window with SDL_WINDOW_OPENGL.
    static void prepareForWindow();
    /// Draws into `window` from now on, until detachWindow(). Throws GraphicsError.
    void attachWindow(SDL_Window* window);
    /// Call before the window is destroyed.
    void detachWindow();

    /// Draws the frame and shows it in the window. Without a window it is drawn off screen and waited for.
    /// Throws GraphicsError, or ContentError for a faulty shader or texture.
    void drawFrame();
    /// Draws the frame and returns it.
    Bitmap screenshot();
    /// For beforeDraw() handlers: draws one picture into the camera's target, enabled or not.
    void drawView(Camera& camera, const Viewpoint& viewpoint);
    DrawStats stats() const;

private:
    Renderer& renderer();

    Engine& engine_;
    int quality_ = 0;
    int width_, height_;
    Fonts fonts_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
