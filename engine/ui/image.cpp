/*
 * Draws either a tinted picture or a filled box, then an outline round the same rectangle. With
 * keepAspect the picture's rectangle is fitted first, so the outline hugs the picture and not the
 * whole placement.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

/// The largest rectangle of that shape in the middle of `frame`.
Rect fitted(Vec2 shape, const Rect& frame) {
    // The smaller ratio wins: a 200 by 100 shape in a 300 by 300 frame gets 1.5 and becomes 300 by
    // 150. Neither side of the shape may be 0.
    const Vec2 half = shape * glm::min(frame.width / shape.x, frame.height / shape.y) / 2.0f;
    return Rect::between(frame.centre() - half, frame.centre() + half);
}

}  // namespace

void Image::describe(Fields& fields) {
    fields.add("texture", texture);
    fields.add("color", color);
    fields.add("radius", radius);
    fields.add("outline", outline);
    fields.add("outlineWidth", outlineWidth);
    fields.add("keepAspect", keepAspect);
    fields.add("solid", solid);
}

void Image::draw(Painter& painter, const Placement& placement) const {
    const float scale = placement.evenScale();
    Rect rect = placement.rect;
    if (texture) {
        if (keepAspect) rect = fitted(Vec2(texture->width(), texture->height()), rect);
        painter.picture(rect, *texture, color);
    } else {
        painter.box(rect, color, radius * scale);
    }
    painter.outline(rect, outline, radius * scale, outlineWidth * scale);
}

}  // namespace engine
