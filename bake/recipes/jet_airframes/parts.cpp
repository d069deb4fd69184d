/*
 * Builds the shapes that the jets share, mostly by turning ribs into rings of points and
 * stretching a surface over them. outlineOf() is the base for hulls, intakes and canopy bows, so
 * rings made from one rib with one side count coincide. Small parts get their vertex colours here,
 * while hulls and pylons are left for their caller to colour.
 */
#include "bake/recipes/jet_airframes/parts.h"

namespace bake {
namespace {

constexpr Color kSoot = rgb(0x0c0c0e);

// Pulls the ring toward its average point and moves it to a larger z. A factor of 0 collapses it
// into a single point, which intakeThroat() uses to close the far end.
Section shrunk(Section ring, float factor, float back) {
    Vec3 center{0};
    for (const Vec3& point : ring) center += point / static_cast<float>(ring.size());
    for (Vec3& point : ring) point = glm::mix(center, point, factor) + kForward * back;
    return ring;
}

}  // namespace

Section outlineOf(const Rib& rib, int sides) {
    Section ring;
    for (const Vec2& point : ellipse({}, {1, 1}, sides, rib.squareness)) {
        // The halves above and below the waist are stretched separately. With top -0.52, waist
        // -0.68 and bottom -1.1, the reach is 0.16 upward and 0.42 downward.
        const float reach = point.y > 0 ? rib.top - rib.waist : rib.waist - rib.bottom;
        ring.emplace_back(point.x * rib.halfWidth, rib.waist + point.y * reach, rib.z);
    }
    return ring;
}

Mesh hull(const std::vector<Rib>& ribs, Fineness fineness, Ends ends) {
    std::vector<Section> sections;
    for (const Rib& rib : ribs) sections.push_back(outlineOf(rib, fineness.sides));
    return loft(spline(sections, fineness.lengthSteps), ends, 70);
}

Mesh cutOut(Mesh& mesh, float fromZ, float toZ) {
    const auto inside = [=](Vec3 center, Vec3) { return center.z > fromZ && center.z < toZ; };
    // Works on a copy, as keep() changes its mesh. Triangles go whole to one side or the other by
    // their centres, so the cut follows existing edges and is not exactly at the given z.
    Mesh piece = Mesh(mesh).keep(inside);
    mesh.keep(std::not_fn(inside));
    return piece;
}

Mesh intakeThroat(const Section& mouth, float depth) {
    const Section lip = shrunk(mouth, 0.88f, 0.04f);
    Mesh throat = loft({mouth, lip}, Ends::Open).addBackFaces().paint(rgb(0xc4c8cc));
    // Flipped so that the funnel is seen from inside.
    return throat.add(loft({lip, shrunk(mouth, 0, depth)}, Ends::Open).flip().paint(rgb(0x17191c)));
}

Mesh nozzle(Vec3 front, float length, float frontRadius, float exitRadius, int sides) {
    const Outline collar{{frontRadius, 0}, {frontRadius, length * 0.3f}};
    const Outline petals{
        collar.back(), {glm::mix(frontRadius, exitRadius, 0.4f), length * 0.65f}, {exitRadius, length}};
    // Starts at radius 0, which closes the bore, and ends on the petals' rim.
    const Outline inside{{0, length * 0.3f}, {exitRadius * 0.8f, length * 0.35f}, {exitRadius, length}};

    Mesh mesh = lathe(petals, sides).unweld();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Six unwelded vertices are two triangles, so the colour changes with each pair of them.
        const bool oddPetal = i / 6 % 2 == 1;
        mesh.vertices[i].color = oddPetal ? rgb(0x4c4946) : rgb(0x625d58);
    }
    mesh.add(lathe(collar, sides).paint(rgb(0x6f7480)));
    mesh.add(lathe(inside, sides).flip().edit([&](Vertex& vertex) {
        vertex.color = mix(kSoot, rgb(0x4a443c), ramp(length * 0.4f, length, vertex.position.z));
    }));
    // Moved last, because the soot's ramp measures z from the nozzle's own front.
    return mesh.move(front);
}

Mesh canopyBow(const Rib& rib, float radius) {
    Section hoop = outlineOf(rib, 16);
    // Nine of the 16 points span half the ring: from the waist on one side, over the top, to the
    // waist on the other.
    hoop.resize(9);
    return pipe(hoop, radius, 4, Ends::Open).paint(rgb(0x33373b));
}

Mesh pylon(Vec3 station, float top, float length) {
    // Ends 8 cm above the station: a y of -0.42 gives -0.34.
    const float bottom = station.y + 0.08f;
    return wing(
        {{{station.x, top, station.z - length * 0.3f}, {station.x, top, station.z + length * 0.5f}},
         {{station.x, bottom, station.z - length * 0.5f}, {station.x, bottom, station.z + length * 0.45f}}},
        2);
}

Mesh wheel(float radius) {
    const Outline tyre{{0.55f, -0.3f}, {0.88f, -0.33f}, {1, -0.15f},
                       {1, 0.15f},     {0.88f, 0.33f},  {0.55f, 0.3f}};
    Mesh mesh = lathe(tyre, 12, 70).paint(rgb(0x1b1b1d));
    // The hub's radius of 0.56 just exceeds the tyre's inner 0.55, so no gap shows between them.
    mesh.add(cylinder({0, 0, -0.3f}, {0, 0, 0.3f}, 0.56f).paint(rgb(0xc9ccce)));
    return mesh.scale(radius).turn({0, 90, 0});
}

Mesh pilotFigure() {
    constexpr Color kSuit = rgb(0x56603f);
    Mesh figure = sphere(0.145f, 10).move({0, 0.01f, 0.07f}).paint(rgb(0xd8dadc));
    figure.add(sphere(0.11f, 8).scale({1.05f, 0.65f, 1}).move({0, 0.01f, 0}).paint(rgb(0x15181f)));
    figure.add(cone({0, -0.07f, 0}, {0, -0.13f, -0.1f}, 0.06f, 0.03f, 6).paint(rgb(0x3d443d)));
    return figure.add(sphere(0.26f, 8).scale({1, 1.1f, 0.6f}).move({0, -0.38f, 0.08f}).paint(kSuit));
}

Mesh seatAndShield() {
    Mesh mesh = beam({0, -0.5f, 0.22f}, {0, 0.12f, 0.36f}, {0.26f, 0.16f}).paint(rgb(0x26282a));
    mesh.add(beam({0, -0.5f, 0.2f}, {0, -0.16f, 0.28f}, {0.46f, 0.12f}).paint(rgb(0x33362f)));
    // The shield's top is at -0.44 + 0.24 = -0.2, below the eye's line of sight ahead.
    return mesh.add(sphere(1, 8).scale({0.3f, 0.24f, 0.42f}).move({0, -0.44f, -0.8f}).paint(rgb(0x1b1c1e)));
}

}  // namespace bake
