/*
 * Models a jet with two engines and two tail booms in metres, and returns it with its paint as a
 * JetDesign. Engines and booms are drawn around x 0, moved out to their place and then mirrored,
 * as are the wings, while the fuselage and spine stay on the centreline. The flaps and the air
 * brake are cut from the same edge lines and ribs as the fixed parts, so they fit when those
 * change. The shell is built later through a function pointer; the moving parts and the livery are
 * made at once.
 */
#include <algorithm>

#include "bake/recipes/jet_airframes/jet.h"

namespace bake {
namespace {

constexpr Vec3 kEye{0, 1.15f, 5.3f};
// leftWing() hangs pylons by position in this list: the first three under the wing, none for the
// fourth at the tip, and the last under the engine, whose x it shares.
constexpr std::array<Vec3, 5> kStations{{{3.7f, -0.5f, 13.4f},
                                         {4.85f, -0.44f, 14.2f},
                                         {6, -0.38f, 15},
                                         {7.3f, -0.16f, 15.4f},
                                         {1.25f, -1.75f, 12.4f}}};
/// The x of the engines, and of the booms that carry the tail.
constexpr float kEngine = 1.25f, kBoom = 2.15f;
// The flaps' span in x and their depth along z. The fixed wing, the flaps and the panel lines all
// use the span.
constexpr float kFlapFrom = 2.4f, kFlapTo = 5.4f, kFlapChord = 0.85f;

constexpr Color kPaleBlue = rgb(0xb4d0e0), kSkyBlue = rgb(0x74a6cf), kSlateBlue = rgb(0x4d6f9c);
constexpr Color kRadome = rgb(0xdfe3e4), kBareMetal = rgb(0x85858a), kRed = rgb(0xc42a24);

// The nose droops to y -0.57, and the tail runs out between the engines. Both end ribs are only
// centimetres across, so the hull can stay open at its ends.
Mesh fuselage(Fineness fineness) {
    return hull({{0, 0.012f, -0.56f, -0.57f, -0.58f},
                 {0.8f, 0.27f, -0.21f, -0.47f, -0.72f},
                 {2.1f, 0.53f, 0.19f, -0.32f, -0.81f},
                 {3.6f, 0.67f, 0.57f, -0.12f, -0.77f},
                 {5.4f, 0.72f, 0.8f, 0.05f, -0.63f, 2.3f},
                 {7.2f, 0.78f, 1.02f, 0.1f, -0.45f, 2.1f},
                 {9.5f, 1.05f, 1, 0.05f, -0.3f, 1.6f},
                 {12.2f, 1.1f, 0.78f, 0.05f, -0.28f, 1.5f},
                 {15.5f, 0.66f, 0.52f, 0, -0.28f, 1.8f},
                 {18.5f, 0.44f, 0.32f, 0, -0.3f},
                 {21, 0.27f, 0.2f, -0.02f, -0.24f},
                 {21.9f, 0.03f, 0, -0.03f, -0.06f}},
                fineness);
}

// Used twice: as the fixed spine, and for the air brake, which is cut from its second and third
// ribs. The first rib has the outline of the canopy's last one.
const std::vector<Rib> kSpine{{6.9f, 0.45f, 1.38f, 0.7f, 0.6f},
                              {8.2f, 0.5f, 1.27f, 0.6f, 0.5f},
                              {11, 0.45f, 0.95f, 0.5f, 0.4f},
                              {14, 0.25f, 0.6f, 0.4f, 0.3f}};

void addEngines(Shell& shell, Fineness fineness) {
    constexpr Rib kMouth{9.3f, 0.47f, -0.26f, -0.8f, -1.36f, 7};
    // Shared by the nacelle's last rib and the nozzle. That rib is a circle of radius 0.62 around
    // y -0.2, which the nozzle's position and front radius repeat.
    constexpr float kNozzleFront = 18.7f;
    // Slants the mouth by pushing points back the further they are below its top. The lower lip,
    // 1.36 - 0.26 = 1.1 m down, moves back by 1.1 m at full ramp, and the top stays. The ramp
    // fades the slant out toward z 12.
    const auto rake = [](Vertex& vertex) {
        vertex.position.z += (kMouth.top - vertex.position.y) * ramp(12, 9.5f, vertex.position.z);
    };
    // Caps the engines at 16 sides, so 20 becomes 16 while 8 stays. The nacelle, throat and nozzle
    // all take the capped count, which keeps their rings matching.
    fineness.sides = std::min(fineness.sides, 16);
    Mesh nacelle = hull({kMouth,
                         {12.2f, 0.56f, 0.15f, -0.65f, -1.42f, 3.6f},
                         {15, 0.66f, 0.56f, -0.3f, -1.15f, 2.2f},
                         {kNozzleFront, 0.62f, 0.42f, -0.2f, -0.82f}},
                        fineness);
    // Raked like the nacelle so that the throat stays in its mouth. The nozzle is added afterwards
    // and keeps its shape.
    Mesh ends = intakeThroat(outlineOf(kMouth, fineness.sides), 0.8f).edit(rake);
    ends.add(nozzle({0, -0.2f, kNozzleFront}, 1.55f, 0.62f, 0.47f, fineness.sides));
    // The move has to precede the mirroring: mirrored at x 0, both engines would end up on the
    // same side.
    shell.skin.add(nacelle.edit(rake).move({kEngine, 0, 0}).addMirrorImage());
    shell.fittings.add(ends.move({kEngine, 0, 0}).addMirrorImage());
}

// The leading edge as a straight line in x, so that separate panels meet on it: x 5.4 gives 10.3 +
// 3.2 * 0.91 = 13.21.
Vec3 leadingEdgeAt(float x) {
    return {x, 0, 10.3f + (x - 2.2f) * 0.91f};
}

// Much less swept than the leading edge, so the chord shrinks outward. At x 5.4 it gives 15.9 +
// 3.2 * 0.17 = 16.44, and the flaps measure their chord forward from here.
Vec3 trailingEdgeAt(float x) {
    return {x, 0, 15.9f + (x - 2.2f) * 0.17f};
}

Mesh leftWing(int steps) {
    // shortBy moves the trailing edge toward the nose, which makes room for a flap.
    const auto station = [](float x, float shortBy, float thickness) {
        return WingStation{leadingEdgeAt(x), trailingEdgeAt(x) - kForward * shortBy, thickness};
    };
    // The wing gives up 0.7 m for a flap 0.85 m deep, so the two overlap by 0.15 m.
    const float gap = kFlapChord - 0.15f;
    Mesh mesh = wing({station(2.2f, gap, 0.065f), station(kFlapTo, gap, 0.055f)}, steps);
    mesh.add(wing({station(kFlapTo, 0, 0.043f), station(7.22f, 0, 0.04f)}, steps));
    // Runs from beside the cockpit into the wing's leading edge at x 2.3. Its rear reaches z 17.5
    // to 18.6, well behind the wing, and so joins the fuselage to the engines and booms.
    const Mesh rootExtension = wing({{{0.6f, 0, 4.4f}, {0.6f, 0, 18.6f}, 0.04f},
                                     {{1, 0, 6.9f}, {1, 0, 18.4f}, 0.045f},
                                     {{1.55f, 0, 8.9f}, {1.55f, 0, 18}, 0.05f},
                                     {leadingEdgeAt(2.3f), {2.3f, 0, 17.5f}, 0.045f}},
                                    steps);
    mesh.add(rootExtension).add(beam({7.28f, -0.02f, 14.1f}, {7.28f, -0.02f, 16.9f}, {0.13f, 0.13f}));
    for (std::size_t i = 0; i < 3; ++i) mesh.add(pylon(kStations[i], -0.03f, 2.1f));
    // The top at -1.3 is inside the nacelle, whose underside is near -1.4 there.
    return mesh.add(pylon(kStations.back(), -1.3f, 2.1f));
}

Mesh leftTail(int steps) {
    // The boom, drawn around x 0 like the surfaces on it, so the single move at the end carries
    // them all to kBoom. It stays coarse at any fineness.
    Mesh mesh = hull({{13, 0.1f, 0.1f, 0, -0.1f},
                      {15, 0.28f, 0.2f, -0.05f, -0.36f, 2.6f},
                      {18.6f, 0.26f, 0.14f, -0.1f, -0.36f, 2.6f},
                      {20.4f, 0.03f, -0.15f, -0.18f, -0.21f}},
                     kCoarse);
    const Mesh fin =
        wing({{{0, 0.1f, 14.5f}, {0, 0.1f, 18.5f}, 0.045f}, {{0, 3.45f, 17.45f}, {0, 3.05f, 18.85f}, 0.045f}},
             steps);
    const Mesh ventralFin =
        wing({{{0, -0.3f, 16}, {0, -0.3f, 18.3f}, 0.03f}, {{0, -1.05f, 17}, {0, -0.95f, 18.2f}, 0.04f}}, 2);
    // The root at x 0.15 begins inside the boom, which is about 0.26 m wide to each side.
    const Mesh stabilator = wing({{{0.15f, -0.18f, 17.3f}, {0.15f, -0.18f, 20.2f}, 0.045f},
                                  {{2.45f, -0.18f, 19.6f}, {2.45f, -0.18f, 20.9f}, 0.04f},
                                  {{2.8f, -0.18f, 19.95f}, {2.8f, -0.18f, 20.45f}, 0.04f}},
                                 steps);
    return mesh.add(fin).add(ventralFin).add(stabilator).move({kBoom, 0, 0});
}

Shell shell(Fineness fineness) {
    constexpr Rib kWindscreenBow{4.65f, 0.44f, 1.25f, 0.6f, 0.55f};
    constexpr Rib kCanopyBow{6.1f, 0.48f, 1.49f, 0.7f, 0.65f};
    Shell shell;
    shell.skin = fuselage(fineness);
    // Has to run before the other parts join the skin, since the wing's root extension and the
    // front of the spine also reach into this range of z.
    shell.cockpitSkin = cutOut(shell.skin, 2.1f, 7.2f);
    shell.skin.add(hull(kSpine, {fineness.sides / 8 * 4 + 4, 1, 0}, Ends::Closed));
    // Wing and tail are mirrored together, which also gives the second boom and fin.
    shell.skin.add(leftWing(fineness.chordSteps).add(leftTail(fineness.chordSteps)).addMirrorImage());
    addEngines(shell, fineness);

    shell.fittings.add(cone({0, -0.62f, -0.9f}, {0, -0.56f, 0.1f}, 0.01f, 0.03f, 4).paint(kBareMetal));
    // Two of the ribs also serve as the bows below, so the frames follow the glass.
    shell.canopy = hull({{3.6f, 0.04f, 0.58f, 0.52f, 0.5f},
                         kWindscreenBow,
                         {5.35f, 0.49f, 1.46f, 0.64f, 0.6f},
                         kCanopyBow,
                         {6.95f, 0.45f, 1.38f, 0.7f, 0.6f}},
                        fineness);
    // Moved before the bows and the sphere are added, because those are already placed in the
    // jet's metres.
    shell.cockpitFittings = seatAndShield().move(kEye);
    shell.cockpitFittings.add(canopyBow(kWindscreenBow, 0.04f)).add(canopyBow(kCanopyBow, 0.03f));
    const Mesh infraredEye = sphere(0.15f, 8).move({-0.12f, 0.63f, 3.55f}).paint(rgb(0x1d2530));
    shell.cockpitFittings.add(infraredEye);
    return shell;
}

/// Both turn about one straight hinge through their middles, which is close enough to their swept ones.
Hinged flaps() {
    const auto station = [](float x) {
        return WingStation{trailingEdgeAt(x) - kForward * kFlapChord, trailingEdgeAt(x), 0.09f};
    };
    // Taken at the middle of the span: x 3.9 gives 16.19 - 0.85 = 15.34. Toward either end the
    // flap's own front edge lies up to 0.26 m ahead of or behind this line.
    const float hinge = trailingEdgeAt((kFlapFrom + kFlapTo) / 2).z - kFlapChord;
    return {{0, 0, hinge}, wing({station(kFlapFrom), station(kFlapTo)}, 2).addMirrorImage()};
}

/// A slice of the spine.
Hinged airBrake() {
    std::vector<Section> slice;
    for (const Rib& rib : {kSpine[1], kSpine[2]}) {
        const Section ring = outlineOf(rib, 12);
        // Takes points 1 to 5 of the 12, the crown of the ring without the waist points 0 and 6.
        slice.emplace_back(ring.begin() + 1, ring.begin() + 6);
    }
    // Hinged at the front, on the crown of the slice's first rib. The sheet gets back faces to be
    // seen from below when raised, and sits 2 cm above the spine so that the surfaces do not
    // coincide.
    return {{0, kSpine[1].top, kSpine[1].z}, sheet(slice).addBackFaces().move({0, 0.02f, 0})};
}

/// Straight-edged patches: each point takes the colour of the nearest of some scattered seeds.
Paint splinterCamouflage(std::uint32_t seed) {
    constexpr int kPatches = 150;
    // With 150 seeds dealt out in turn, each entry gets 30; the two blues listed twice colour 60
    // seeds each, and kSlateBlue 30.
    constexpr std::array kShades{kPaleBlue, kSkyBlue, kSlateBlue, kPaleBlue, kSkyBlue};
    const Noise noise(seed);
    std::vector<Vec2> seeds;
    for (int i = 0; i < kPatches; ++i)
        seeds.push_back(Vec2(noise.speckle({i, 0}) * 23, noise.speckle({i, 1}) * 16 - 8));
    // Captures the seeds by value, because the returned paint is used after this function has
    // ended.
    return [=](Vec2 point) {
        const auto distance = [&](const Vec2& from) {
            const Vec2 offset = point - from;
            // A slanted measure, so patches stretch along one diagonal: an offset of (0.7, 1)
            // counts as 0.73, but (1, -0.3) as 1.21.
            return glm::abs(offset.x - 0.7f * offset.y) + 0.6f * glm::abs(offset.y + 0.3f * offset.x);
        };
        return kShades[(std::ranges::min_element(seeds, {}, distance) - seeds.begin()) % kShades.size()];
    };
}

void redStar(const Painter& painter, Vec2 center, float radius, float pointAngle) {
    // The larger white star goes first and is left as a border around the red one.
    painter.polygon(star(center, radius * 1.25f, pointAngle), colors::kWhite);
    painter.polygon(star(center, radius, pointAngle), kRed);
}

/// The engines' hot ends are left unpainted.
Paint heatTint() {
    return linearGradient({16.6f, 0}, rgb(0x9a9ca0), {18.7f, 0}, rgb(0x5f5a60));
}

void paintTop(const Painter& wing) {
    wing.rectangle({-1, 0, 3.7f, 1}, kRadome);
    wing.polygon({{2.7f, 0}, {2.7f, 0.22f}, {4.6f, 0.48f}, {6.95f, 0.5f}, {6.95f, 0}}, rgb(0x252c33));
    // Centred on the engine and as wide as the nozzle's front, 0.62 to each side. It runs past the
    // nozzle's start at 18.7, so the nacelle is covered to its end.
    wing.rectangle({16.6f, kEngine - 0.62f, 2.4f, 1.24f}, heatTint());
    frameLines(wing, {2.7f, 8.2f, 9.6f, 11, 12.4f, 13.8f, 15.2f, 16.6f, 17.3f, 18}, 0, 1.9f);
    panelLine(wing, {{7, 0.55f}, {19, 0.55f}});
    panelLine(wing, {{10.4f, 2.3f}, {20, 2.3f}});
    panelLine(wing, {{11.1f, 2.3f}, {15.25f, 7.2f}});
    // Traces the flap's front and outer edges. The z values are rounded from trailingEdgeAt(), so
    // they have to be updated when it or kFlapChord changes.
    panelLine(wing, {{15.1f, kFlapFrom}, {15.6f, kFlapTo}, {16.45f, kFlapTo}});
    panelLine(wing, {{12.5f, 3.9f}, {15.3f, 3.9f}});
    panelLine(wing, {{17.8f, 2.3f}, {20.15f, 4.9f}});
    hatches(
        wing,
        {{9.8f, 0.9f, 0.9f, 0.5f}, {12.6f, 1, 1, 0.6f}, {14, 0.9f, 0.9f, 0.7f}, {12.8f, 2.6f, 1.2f, 0.7f}});
    // 180 points toward the nose, and the mirrored pass keeps it that way.
    redStar(wing, {15.05f, 5.95f}, 0.48f, 180);
}

void paintSide(const Painter& side) {
    // Fills the view first; the plain areas, lines and markings then cover parts of it.
    side.fill(splinterCamouflage(5));
    // Covers the pattern from y -2 up to -0.15, so the lower side matches the underside.
    side.rectangle({-1, -2, 24, 1.85f}, kPaleBlue);
    side.rectangle({-1, -2, 3.7f, 3}, kRadome);
    side.rectangle({21, -1, 2, 2}, kRadome);
    side.polygon({{16, 3.15f}, {19.5f, 2.6f}, {19.5f, 3.7f}, {16, 3.7f}}, kRadome);
    frameLines(side, {2.7f, 3.7f, 7.1f, 8.2f, 11, 12.4f, 13.8f, 15.2f, 16.6f}, -1.5f, 0.1f);
    hatches(side, {{2.9f, -0.4f, 0.6f, 0.45f}, {7.3f, 0.3f, 0.8f, 0.35f}, {11.2f, -1.1f, 1, 0.5f}});
    panelLine(side, {{17.7f, 0.3f}, {18.25f, 2.4f}, {18.8f, 2.4f}});
    side.polygon({{6.2f, 0.55f}, {6.5f, 0.55f}, {6.35f, 0.3f}}, kRed);
    redStar(side, {17.6f, 2.1f}, 0.36f, 90);
}

Livery livery() {
    // The lowest skin is the inner pylon's foot at -1.75 + 0.08 = -1.67, just within the box. The
    // primer also serves as the colour of the underside, which is not filled again.
    Livery livery({{-7.4f, -1.7f, 0}, {7.4f, 3.5f, 21.9f}}, kPaleBlue);
    // Done once for both wings, before the shared details: inside paintTop() it would come out
    // symmetrical and cover the first wing's markings.
    livery.top().fill(splinterCamouflage(3));
    livery.onBothWings(paintTop);
    for (const Painter& side : livery.sides()) paintSide(side);
    livery.writeOnSides({4.7f, 0.15f}, "27", {.height = 0.46f, .color = kRed});

    const Painter bottom = livery.bottom();
    bottom.rectangle({-1, -1, 3.7f, 2}, kRadome);
    bottom.rectangle({16.6f, kEngine - 0.62f, 2.4f, 1.24f}, heatTint());
    frameLines(bottom, {2.7f, 5, 8.2f, 11, 12.4f, 13.8f, 15.2f}, 0, 1.9f);
    panelLine(bottom, {{11.1f, 2.3f}, {15.25f, 7.2f}});
    redStar(bottom, {15.05f, 5.45f}, 0.48f, 180);
    // Shades the finished paint, so it follows the last marking.
    livery.weather();
    return livery;
}

}  // namespace

JetDesign su27() {
    // Also turns the origin's height from the model's units into metres: 3.635 / 2.3 = 1.58.
    constexpr float kUnitsPerMetre = 2.3f;
    return {.folder = "su27",
            .unitsPerMetre = kUnitsPerMetre,
            .origin = {0, 3.635f / kUnitsPerMetre, 12.6f},
            .ground = -2.55f,
            .eye = kEye,
            .shell = shell,
            .flaps = flaps(),
            .airBrake = airBrake(),
            .noseLeg = {{-0.15f, -0.35f, 7.4f}, {0, 7.3f}, 0.36f, {-0.25f, -0.47f, 6.6f}, {0.5f, 1.7f}},
            .mainLeg = {{2, -0.1f, 14}, {2.25f, 14.4f}, 0.52f, {2.55f, -0.17f, 12.9f}, {0.7f, 1.7f}},
            .stations = kStations,
            .livery = livery(),
            .canopyTint = rgb(0x5a7f96, 0.42f)};
}

}  // namespace bake
