/*
 * Draws text on an optional plate. The margin is taken off the rectangle before the text is fitted
 * and added back round the fitted letters, so room for the plate is set aside beforehand.
 */
#include "engine/ui/text.h"

#include "engine/scene/fields.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

/// Between the letters and the plate's edge, and of its corners, as shares of the text size.
constexpr Vec2 kPlateMargin{0.5f, 0.2f};
constexpr float kPlateRadius = 0.4f;

}  // namespace

void Text::describe(Fields& fields) {
    fields.add("text", text);
    fields.add("size", size);
    fields.add("color", color);
    fields.add("bold", bold);
    fields.add("align", align);
    fields.add("verticalAlign", verticalAlign);
    fields.add("wrap", wrap);
    fields.add("outline", outline);
    fields.add("plate", plate);
}

void Text::draw(Painter& painter, const Placement& placement) const {
    if (text.empty()) return;
    const float scale = placement.evenScale();
    // Taken from the full size even if the letters shrink: size 20 at scale 1 gives 10 by 4
    // pixels.
    const Vec2 margin = plate.a > 0 ? kPlateMargin * size * scale : Vec2(0);
    const TextBlock block = painter.arrange(text, *this, placement.rect.inset(margin.x, margin.y), scale);
    painter.box(block.bounds.inset(-margin.x, -margin.y), plate, kPlateRadius * size * scale);
    painter.write(block, *this);
}

}  // namespace engine
