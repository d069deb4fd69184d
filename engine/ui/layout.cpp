/*
 * Turns a tree of objects into pixel rectangles. A canvas covers the screen and sets the pixels
 * per unit; an object below it is placed from its parent's placement, so scale, clip and fading
 * pass downward. place() climbs to the canvas for one widget, while forEachShownWidget() walks
 * down from the canvases. Both use placeChild(), and where it gives nothing, the objects below are
 * hidden too.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A point given from a rectangle's bottom left, as given from its top left.
Vec2 fromTop(Vec2 fraction) {
    return {fraction.x, 1 - fraction.y};
}

Placement placeCanvas(const Canvas& canvas, Vec2 screenSize) {
    // The tighter axis decides: 1600 by 720 over a reference of 1280 by 720 gives 1.25 and 1, so
    // the scale is 1.
    const Vec2 fit = screenSize / canvas.referenceSize;
    const Rect screen = Rect::between(Vec2(0), screenSize);
    return {.rect = screen, .scale = Vec2(std::min(fit.x, fit.y)), .clip = screen};
}

std::optional<Placement> placeChild(const Object& object, const Placement& parent) {
    const Vec2 ownScale(object.localScale());
    if (!object.active() || ownScale.x <= 0 || ownScale.y <= 0) return std::nullopt;

    Placement placement = parent;
    placement.scale *= ownScale;
    Vec2 size = parent.rect.size();
    Vec2 origin = parent.rect.centre();
    Vec2 pivot(0.5f);
    const Widget* widget = object.tryGet<Widget>();
    if (widget) {
        size = size * widget->stretch + widget->size * parent.scale;
        origin = anchorPixel(*widget, parent);
        pivot = fromTop(widget->pivot.value_or(widget->anchor));
    }
    size *= ownScale;
    const Vec3 offset = object.localPosition();
    // y turns over, as positions count upward and pixels downward. In a parent 600 high at scale
    // 2, an unstretched widget 50 high with anchor and pivot at the bottom, own scale 1 and y 10
    // starts at 600 - 20 - 100 = 480.
    const Vec2 low = origin + Vec2(offset.x, -offset.y) * parent.scale - pivot * size;
    placement.rect = Rect::between(low, low + size);

    if (widget && widget->clips) placement.clip = placement.clip.within(placement.rect);
    if (const auto* control = object.tryGet<Control>(); control && !control->interactable)
        placement.faded = true;
    return placement;
}

void visitTree(Object& object, const Placement& placement, const WidgetVisitor& visit) {
    visit(object, placement);
    for (Object* child : object.children())
        if (const auto inner = placeChild(*child, placement)) visitTree(*child, *inner, visit);
}

}  // namespace

std::optional<Placement> place(const Object& widget, Vec2 screenSize) {
    if (const auto* canvas = widget.tryGet<Canvas>())
        return canvas->live() ? std::optional(placeCanvas(*canvas, screenSize)) : std::nullopt;
    const Object* parent = widget.parentOrNull();
    const auto outer = parent ? place(*parent, screenSize) : std::nullopt;
    return outer ? placeChild(widget, *outer) : std::nullopt;
}

Vec2 anchorPixel(const Widget& widget, const Placement& parent) {
    return parent.rect.low() + fromTop(widget.anchor) * parent.rect.size();
}

void forEachShownWidget(const Scene& scene, Vec2 screenSize, const WidgetVisitor& visit) {
    std::vector<Canvas*> canvases = scene.all<Canvas>();
    // Canvases of equal order keep the order in which the scene gave them.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (const Canvas* canvas : canvases)
        visitTree(canvas->object(), placeCanvas(*canvas, screenSize), visit);
}

}  // namespace engine
