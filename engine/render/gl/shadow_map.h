#pragma once

#include <array>
#include <vector>

#include "engine/render/frame/draw_queue.h"
#include "engine/render/gl/device.h"

namespace engine {

/// The sun's shadows around one view, in two squares side by side: a fine one close to the eye, and a wide
/// one out to the shadow distance.
class ShadowMap {
public:
    explicit ShadowMap(Device& device) : device_(device) {}

    /// Draws the shadows for `view`. There are none at a `distance` of 0.
    void draw(const Stage& stage, const View& view, Vec3 toSun, float distance);
    /// Whether any shadow may fall on the box.
    bool fallsOn(const Box& box) const;
    /// Gives the map and its uniforms to the program in use.
    void bind(const Program& program, int unit) const;

private:
    /// A square in *sun space*: eye space turned so that the light travels along +z.
    struct Square {
        Vec2 center;
        float radius;
    };

    Box inSunSpace(const Box& box) const;
    Square squareAhead(const View& view, float radius) const;
    DMat4 projectionOf(const Square& square) const;
    void collectCasters(const Stage& stage, const View& view);
    void prepareTexture();
    void drawSquare(std::size_t index);

    Device& device_;
    GlFramebuffer framebuffer_;
    GlTexture texture_;
    int side_ = 0;
    Material plain_;

    Mat3 toSunSpace_{1};
    std::array<Square, 2> squares_{};
    /// Half the depth of the space that the map covers.
    float depth_ = 0;
    /// Their boxes are in sun space.
    std::vector<Draw> casters_;
};

}  // namespace engine
