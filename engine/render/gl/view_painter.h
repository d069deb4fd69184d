#pragma once

#include <string>
#include <vector>

#include "engine/render/frame/daylight.h"
#include "engine/render/frame/draw_queue.h"
#include "engine/render/gl/device.h"

namespace engine {

class ShadowMap;

/// Draws the queue of one view onto the bound surface.
class ViewPainter {
public:
    /// What all views of a frame share.
    struct Tools {
        Device& device;
        const Graphics& graphics;
        const Stage& stage;
        GlyphAtlas& letters;
        const Geometry& loose;
        const Mesh& skyBox;
        /// Counts the passes, to tell which programs still need the view's uniforms.
        std::uint64_t& passes;
        /// Seconds since the scene was loaded.
        float time;
    };

    /// `shadows` may be nullptr. A texture is drawn `upsideDown`, as its first row is its top.
    ViewPainter(const Tools& tools, const View& view, const Daylight& daylight, const ShadowMap* shadows,
                bool upsideDown);

    void paint(const DrawQueue& queue, Clear clear, Color background);

private:
    /// A stretch of distance that has a part of the depth buffer's range to itself.
    struct Slice {
        float from, to;
        /// Its part of the range.
        float lowDepth, highDepth;
    };

    std::vector<Slice> slices(Clear clear) const;
    void beginPass(const Slice& slice);
    void paintPass(const Slice& slice, const std::vector<Draw>& draws);
    void paintDraw(const Draw& draw);
    std::vector<const Stage::Entry<Light>*> lightsOn(const Draw& draw) const;
    std::string definesFor(const Draw& draw, bool shadowed, bool lamps) const;
    void setViewUniforms(const Program& program) const;
    void setState(const Draw& draw) const;
    void setMaterial(const Program& program, const Draw& draw) const;
    void setLights(const Program& program, const std::vector<const Stage::Entry<Light>*>& lights) const;

    const Tools& tools_;
    const View& view_;
    const Daylight& daylight_;
    const ShadowMap* shadows_;
    bool upsideDown_;
    /// From eye space, for the current pass.
    Mat4 toClip_{1};
};

}  // namespace engine
