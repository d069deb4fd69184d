/*
 * Paints every menu and flight icon into its own picture file, and holds the shapes that the
 * drawings share.
 */
#include "bake/recipes/icons/icons.h"

#include "bake/toolkit/output.h"

namespace bake {

void mirrored(const Painter& painter, Outline rightHalf, Color color) {
    // Walks back from the last point, so the mirrored half continues the outline to its start.
    for (std::size_t i = rightHalf.size(); i-- > 0;) rightHalf.emplace_back(-rightHalf[i].x, rightHalf[i].y);
    painter.polygon(rightHalf, color);
}

void arrow(const Painter& painter, Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    const Vec2 across(-along.y, along.x);
    const Vec2 neck = to - along * 20.0f;
    // Runs one unit into the head, so no gap shows at the joint.
    painter.line(from, neck + along, kStroke, kInk);
    painter.polygon({to, neck + across * 15.0f, neck - across * 15.0f}, kInk);
}

void runRecipe(Output& output) {
    for (const auto& group : {menuIcons(), flightIcons()}) {
        for (const Icon& icon : group) {
            Image image(icon.pixels, icon.pixels);
            // Drawings see 100 units across with the origin in the middle, whatever the size: 320
            // pixels give 3.2 per unit.
            icon.draw(Painter(image).moved(image.size() / 2.0f).scaled(image.size() / 100.0f));
            output.save(std::string("icons/") + icon.name + ".png", image.tintClearPixels());
        }
    }
}

}  // namespace bake
