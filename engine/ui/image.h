#pragma once

#include <memory>

#include "engine/ui/widget.h"

namespace engine {

class Texture;

/// A picture, or without one a plain box with round corners. Lengths are canvas units.
class Image final : public Visual {
public:
    /// Stretched over the rectangle; it may be one made at run time.
    std::shared_ptr<Texture> texture;
    /// Multiplies the picture, or fills the box.
    Color color;
    /// Of the box's corners; half its shorter side at most.
    float radius = 0;
    /// A line along the inside of the box's edge.
    Color outline = colors::kClear;
    float outlineWidth = 1.5f;
    /// Whether the picture keeps its proportions, centred in the rectangle.
    bool keepAspect = false;
    /// Whether fingers stop here; they then go to the nearest control at or above it, if there is one.
    bool solid = true;

    void describe(Fields& fields) override;
    void draw(Painter& painter, const Placement& placement) const override;
    bool stopsFingers() const override { return solid; }
};

}  // namespace engine
