#pragma once

#include <functional>
#include <optional>

#include "engine/ui/widget.h"

namespace engine {

/// Where a widget lies on a screen of that size; nothing while it is hidden or not below a canvas.
std::optional<Placement> place(const Object& widget, Vec2 screenSize);

/// The pixel that a widget's anchored position counts from.
Vec2 anchorPixel(const Widget& widget, const Placement& parent);

using WidgetVisitor = std::function<void(Object& widget, const Placement& placement)>;

/// Visits the shown widgets of every canvas from the bottom of the stack to its top.
void forEachShownWidget(const Scene& scene, Vec2 screenSize, const WidgetVisitor& visit);

}  // namespace engine
