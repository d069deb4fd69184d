#pragma once

#include <deque>

#include "engine/render/frame/daylight.h"
#include "engine/render/frame/draw_queue.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/particle_system.h"

namespace engine {

/// Turns particles and 3D text into a view's loose geometry.
class Sprites {
public:
    explicit Sprites(Fonts& fonts);

    void beginFrame();
    void addParticles(const Stage::Entry<ParticleSystem>& entry, const View& view, const Daylight& daylight,
                      DrawQueue& queue);
    void addText(const Stage::Entry<Text3D>& entry, const View& view, DrawQueue& queue);

    GlyphAtlas& atlas() { return atlas_; }

private:
    const Material& materialFor(const ParticleSystem& system);

    Fonts& fonts_;
    GlyphAtlas atlas_;
    std::shared_ptr<Texture> puff_;
    Material text_, textOnTop_;
    /// The particles' materials as they are drawn in this frame.
    std::deque<Material> materials_;
};

}  // namespace engine
