// The canyon's checkpoints and targets, and the route as the cockpit map shows it.

#include "bake/toolkit/toolkit.h"

namespace bake {
namespace {

/// World units to one unit of a marker's model, at the scales that the missions give it.
constexpr float kMarkerScale = 150;

/// Unlike both the red rock and the green of the head-up display.
constexpr Color kHighlight = rgb(0x4cd8ff);
constexpr Color kRim = rgb(0x08243c);

const Material kSign{.unlit = true, .doubleSided = true};

/// A flat ring, or part of one, around the z axis.
Mesh band(float inner, float outer, Color color, float fromAngle = 0, float toAngle = 360) {
    const int points = 2 + static_cast<int>(toAngle - fromAngle) / 15;
    return sheet({section(arc({}, inner, fromAngle, toAngle, points), 0),
                  section(arc({}, outer, fromAngle, toAngle, points), 0)})
        .paint(color);
}

/// Four arrowheads that point at the middle.
Mesh arrows(float tip, float length, Color color) {
    Mesh mesh;
    for (const float angle : {45, 135, 225, 315}) {
        const float back = tip + length;
        mesh.add(polygon({{tip, 0}, {back, length * 0.6f}, {back - length * 0.3f, 0}, {back, -length * 0.6f}})
                     .turn({0, 0, angle}));
    }
    return mesh.paint(color);
}

/// A gate as wide as the distance within which a checkpoint counts.
Mesh checkpoint() {
    Mesh mesh = band(92, 102, kHighlight).add(band(102, 105, kRim)).add(arrows(110, 26, colors::kWhite));
    for (const float angle : {0, 90, 180, 270}) mesh.add(band(109, 115, kHighlight, angle - 28, angle + 28));
    return mesh.scale(1 / kMarkerScale);
}

/// A bull's-eye as wide as its collider, in a frame that shows from afar.
Mesh target() {
    const Color red = rgb(0xf5251b);
    Mesh mesh = arrows(38, 24, colors::kWhite).add(band(25, 30, kRim));
    for (int ring = 0; ring < 5; ++ring)
        mesh.add(band(ring * 5, ring * 5 + 5, ring % 2 ? colors::kWhite : red));
    for (const float angle : {0, 90, 180, 270}) mesh.add(band(52, 61, kHighlight, angle - 24, angle + 24));
    return mesh.scale(1 / kMarkerScale);
}

/// The jet stretches this by 5 across and by the leg's length over 600 along.
Mesh routeLeg() {
    return plate({26, 600}).turn({90, 0, 0}).move({0, 0, 300}).paint(rgb(0xff5cf0));
}

void save(Output& output, const std::string& name, const Mesh& mesh) {
    Model model;
    model.node(name).add(mesh, kSign);
    output.save("models/markers/" + name + ".glb", model);
}

}  // namespace

void runRecipe(Output& output) {
    save(output, "checkpoint", checkpoint());
    save(output, "target", target());
    save(output, "route_leg", routeLeg());
}

}  // namespace bake
