/*
 * Draws a faint white glow over a control while it is pressed or hovered, and nothing otherwise or
 * while it is not interactable; the overrides in the header run the bindings.
 */
#include "engine/ui/button.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr Color kPressedGlow{1, 1, 1, 0.28f};
constexpr Color kHoverGlow{1, 1, 1, 0.1f};

}  // namespace

void Button::describe(Fields& fields) {
    Control::describe(fields);
    fields.add("press", press);
    fields.add("release", release);
    fields.add("click", click);
}

void Button::draw(Painter& painter, const Placement& placement) const {
    const Ui& ui = engine().ui();
    if (!interactable || !(ui.pressed(*this) || ui.hovered(*this))) return;
    const auto* face = object().tryGet<Image>();
    // Pressed wins over hovered. Without an Image beside it the glow has square corners.
    painter.box(placement.rect, ui.pressed(*this) ? kPressedGlow : kHoverGlow,
                face ? face->radius * placement.evenScale() : 0);
}

}  // namespace engine
