/*
 * Builds vehicles and other small airfield objects from simple solids. The prop functions join
 * painted meshes and return them grouped by material, standing on y = 0, with the vehicles facing
 * -z. The fuel and fire trucks share one lorry and set their loads on its chassis. Details such as
 * hubs, bands and windows stand slightly proud of the face behind them, because faces in the same
 * plane would flicker.
 */
#include "bake/kits/scenery/props.h"

namespace bake {
namespace {

constexpr Color kTyre = rgb(0x1c1e20);
constexpr Color kSteel = rgb(0xb4bac0);

/// A solid of the given width from its side view, whose points are (z, y).
Mesh body(const Outline& side, float width, Color color) {
    // The outline is drawn in x and y, with its thickness along z. The turn carries x to z and the
    // thickness to x, so (z, y) points come out as written.
    return extrude(side, width).flat().turn({0, -90, 0}).paint(color);
}

Mesh axles(std::initializer_list<float> places, float track, float radius) {
    Mesh mesh;
    for (const float z : places) {
        // One cylinder spans the whole track and stands for both wheels. Its centre is as high as
        // its radius, which sets the tyre on y = 0.
        mesh.add(cylinder({-track / 2, radius, z}, {track / 2, radius, z}, radius, 8).paint(kTyre));
        const Mesh hub = polygon(ellipse({}, Vec2(radius / 2), 6)).turn({0, -90, 0}).paint(kSteel);
        // The hub lies 0.02 outside the end of the tyre, and its mirror image serves the other
        // side.
        mesh.add(Mesh(hub).move({track / 2 + 0.02f, radius, z}).addMirrorImage());
    }
    return mesh;
}

/// A three-axled lorry without its load.
Prop lorry(Color color) {
    Mesh mesh = body({{-4, 0.6f}, {-4, 1.7f}, {-3.7f, 2.7f}, {-2.1f, 2.7f}, {-2.1f, 0.6f}}, 2.3f, color);
    mesh.add(boxBetween({-1.05f, 0.5f, -4.15f}, {1.05f, 0.95f, 4}).paint(rgb(0x303336)));
    mesh.add(axles({-2.9f, 1.6f, 2.9f}, 2.4f, 0.52f));
    mesh.add(plate({0.35f, 0.22f}).move({0.8f, 1.2f, -4.02f}).paint(rgb(0xfff8dc)).addMirrorImage());
    mesh.add(plate({1, 0.5f}).move({0, 1.28f, -4.02f}).paint(kTyre));
    // The windscreen lies up to 0.03 ahead of the sloping cab front. The side windows stand out by
    // (2.34 - 2.3) / 2 = 0.02 on each side.
    Mesh windows =
        body({{-4.0f, 1.8f}, {-3.77f, 2.55f}, {-3.4f, 2.55f}, {-3.4f, 1.8f}}, 2.05f, colors::kWhite);
    windows.add(body({{-3.8f, 1.8f}, {-3.6f, 2.5f}, {-2.6f, 2.5f}, {-2.6f, 1.8f}}, 2.34f, colors::kWhite));
    return Prop().add(mesh, kPaint).add(windows, kGlass);
}

Mesh pole(float height) {
    return cone({}, kUp * height, 0.12f, 0.06f, 5, Ends::Open).paint(rgb(0xe8e8e8));
}

}  // namespace

Prop fuelTruck() {
    // The oval reaches down to 1.9 - 0.95 = 0.95, which is the top of the chassis.
    const Outline oval = ellipse({0, 1.9f}, {1.15f, 0.95f}, 10);
    Prop prop = lorry(rgb(0xe8b824));
    prop.add(loft({section(oval, -1.9f), section(oval, 4)}).paint(rgb(0xdfe3e4)), kPaint);
    prop.add(boxBetween({-1.17f, 1.55f, -1}, {1.17f, 2.25f, 3}).paint(rgb(0xc83426)), kPaint);
    // The other side gets its own turned plate, as a mirror image would reverse the letters.
    return prop.add(word("FUEL", 1.2f, colors::kWhite).turn({0, -90, 0}).move({1.2f, 1.9f, 1}), kBoards)
        .add(word("FUEL", 1.2f, colors::kWhite).turn({0, 90, 0}).move({-1.2f, 1.9f, 1}), kBoards);
}

Prop fireTruck() {
    const Color red = rgb(0xd02c20);
    Mesh mesh = boxBetween({-1.15f, 0.95f, -2}, {1.15f, 2.7f, 4}).paint(red);
    // Wider than the red body but shorter and lower, so it shows only on the sides.
    mesh.add(boxBetween({-1.18f, 1.4f, -1.6f}, {1.18f, 2.4f, 3.6f}).paint(kSteel));
    // Rises toward the front, well clear of the cab roof at 2.7.
    mesh.add(beam({0, 2.9f, 3.5f}, {0, 3.15f, -3}, {0.7f, 0.2f}).paint(kSteel));
    return lorry(red).add(mesh, kPaint);
}

Prop pickup(Color color) {
    Mesh mesh = body({{-2.4f, 0.4f}, {-2.35f, 1}, {-1, 1.15f}, {2.4f, 1.15f}, {2.4f, 0.4f}}, 1.8f, color);
    mesh.add(boxBetween({-0.84f, 1.68f, -0.55f}, {0.84f, 1.78f, 0.85f}).paint(color));
    // A dark sheet 0.02 above the deck at 1.15 makes the solid body look like an open bed.
    mesh.add(patch(Rect{-0.75f, 1, 1.5f, 1.25f}).move({0, 1.17f, 0}).paint(shade(color, 0.35f)));
    const Mesh cab =
        body({{-1.05f, 1.14f}, {-0.5f, 1.7f}, {0.8f, 1.7f}, {0.9f, 1.14f}}, 1.64f, colors::kWhite);
    return Prop().add(mesh.add(axles({-1.5f, 1.4f}, 1.9f, 0.4f)), kPaint).add(cab, kGlass);
}

Prop powerCart() {
    Mesh mesh = body({{-1, 0.3f}, {-1, 0.9f}, {-0.7f, 1.2f}, {1, 1.2f}, {1, 0.3f}}, 1.1f, rgb(0xe0b428));
    mesh.add(boxBetween({-0.57f, 0.65f, -0.3f}, {0.57f, 1.05f, 0.8f}).paint(rgb(0x44484c)));
    mesh.add(beam({0, 0.35f, -1}, {0, 0.1f, -2.1f}, {0.08f, 0.08f}).paint(kTyre));
    return Prop().add(mesh.add(axles({-0.6f, 0.6f}, 1.25f, 0.22f)), kPaint);
}

Prop container(Color color) {
    return Prop().add(boxBetween({-1.25f, 0, -4.5f}, {1.25f, 2.6f, 4.5f}).projectTiles(4).paint(color),
                      kCladding);
}

Prop crates() {
    Mesh mesh = boxBetween({-1.7f, 0, -0.7f}, {-0.1f, 1.1f, 0.7f}).paint(rgb(0xb8905a));
    mesh.add(boxBetween({0.1f, 0, -0.9f}, {1.6f, 1.1f, 0.6f}).paint(rgb(0x66724a)));
    // Its middle is at 1.1 + 0.9 / 2 = 1.55, so it rests on both lower crates and bridges the gap
    // between them.
    mesh.add(box({1.5f, 0.9f, 1.1f}).turn({0, 14, 0}).move({-0.2f, 1.55f, 0}).paint(rgb(0xc8a46c)));
    return Prop().add(mesh.projectTiles(4), kCladding);
}

Prop trafficCone() {
    Mesh mesh = cone({}, {0, 0.55f, 0}, 0.16f, 0.02f, 6, Ends::Open).paint(rgb(0xff6420));
    // At y = 0.24 the cone's radius is 0.16 - 0.14 * 0.24 / 0.55 = 0.099, so the band's 0.106
    // clears it.
    mesh.add(cone({0, 0.24f, 0}, {0, 0.36f, 0}, 0.106f, 0.076f, 6, Ends::Open));
    return Prop().add(mesh, kPaint);
}

Prop windsock() {
    constexpr int kBands = 5;
    // The sag grows with the square of the distance: the far end, at band 5, has x = 4.45 and y =
    // 5.875.
    const auto along = [](float band) { return Vec3{0.2f + band * 0.85f, 7 - 0.045f * band * band, 0}; };
    Mesh sock;
    for (int band = 0; band < kBands; ++band) {
        // Each band ends with the radius at which the next one starts, from 0.6 at the mouth to
        // 0.25 at the tail.
        sock.add(cone(along(band), along(band + 1), 0.6f - 0.07f * band, 0.53f - 0.07f * band, 6, Ends::Open)
                     .paint(band % 2 ? colors::kWhite : rgb(0xff5a1c)));
    }
    return Prop().add(pole(7.6f).add(sock.addBackFaces()), kPaint);
}

Prop flag(Color color) {
    const auto stripe = [](float top, float height, Color tint) {
        return grid(5, 1,
                    [&](Vec2 uv) {
                        // Droop and wave depend only on uv.x, so neighbouring stripes stay joined.
                        // Both are zero at uv.x = 0, where the cloth meets the pole.
                        return Vec3{uv.x * 3.6f, top - uv.y * height - 0.4f * uv.x * uv.x,
                                    0.4f * uv.x * glm::sin(uv.x * 8)};
                    })
            .paint(tint);
    };
    Mesh cloth =
        stripe(11, 0.8f, color).add(stripe(10.2f, 0.6f, colors::kWhite)).add(stripe(9.6f, 0.8f, color));
    return Prop().add(pole(11.2f).add(cloth.addBackFaces()), kPaint);
}

Prop blastWall(float length) {
    const Mesh mesh =
        body({{-1.2f, 0}, {-0.6f, 2}, {0.6f, 2}, {1.2f, 0}}, length, rgb(0xc8b488)).projectTiles(4);
    return Prop().add(mesh, kConcrete);
}

Prop fence(const Outline& path) {
    constexpr float kHeight = 2.6f, kPostSpacing = 4;
    Mesh mesh;
    // Joins neighbouring points only, so a closed fence must repeat its first point at the end.
    for (std::size_t i = 1; i < path.size(); ++i) {
        // A whole number of panels lets each run end on a panel's edge: a run of 15 gives 3.75,
        // which becomes 4.
        const float panels = glm::round(glm::distance(path[i - 1], path[i]) / kPostSpacing);
        mesh.addQuad(raised(path[i - 1], kHeight), raised(path[i], kHeight), raised(path[i]),
                     raised(path[i - 1]), {0, 0.02f, panels, 0.96f});
    }
    // Upright normals light every run alike, whichever way it faces.
    return Prop().add(mesh.edit([](Vertex& vertex) { vertex.normal = kUp; }), kWire);
}

Mesh ringMark(Vec2 center, float radius, float width) {
    return ribbon(arc(center, radius, 0, 360, 33), width);
}

void layHelipad(Site& site, Vec2 at, float heading) {
    // Turned while still centred on the origin, then moved. The other order would swing the pad
    // around the origin.
    site.pave(patch(Rect{-12, -12, 24, 24}).turn({0, heading, 0}).move(raised(at)), kSlabs, kSlabsTile);
    site.mark(ringMark(at, 9.5f, 0.6f), rgb(0xe8c030));
    site.stencil("H", at, {20, 10}, heading, rgb(0xf0f0ec));
}

}  // namespace bake
