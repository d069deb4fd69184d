/*
 * Models one jet in metres and returns it, painted, as a JetDesign. Hulls, wings and small parts
 * are merged into the meshes of a Shell; the left wing and tail are built once and mirrored, while
 * parts on the centreline are added apart from them. The design keeps a pointer to the shell
 * builder, so that it can be run at different finenesses, but the flaps, the air brake and the
 * livery are built as soon as the design is asked for. The paint repeats many of the model's
 * coordinates as plain numbers, so a change of shape may need the same change there.
 */
#include "bake/recipes/jet_airframes/jet.h"

namespace bake {
namespace {

constexpr Vec3 kEye{0, 0.82f, 4.2f};
// The fourth station is at the wingtip: its y of 0 is what keeps leftWing() from giving it a
// pylon. The last one is the innermost, so the order is not that of x.
constexpr std::array<Vec3, 5> kStations{{{2.55f, -0.42f, 9.2f},
                                         {3.25f, -0.38f, 9.5f},
                                         {3.95f, -0.34f, 9.8f},
                                         {4.8f, 0, 9.9f},
                                         {1.8f, -0.55f, 8.5f}}};
// The fixed wing runs back to 10.45 and the flaps start at 10.3, so they overlap by 0.15 m at the
// joint.
constexpr float kFlapHinge = 10.35f, kFlapFrom = 1.1f, kFlapTo = 3.6f, kTrailingEdge = 11;

constexpr Color kDarkGrey = rgb(0x69727d), kMidGrey = rgb(0x98a2ac), kLightGrey = rgb(0xb1b9c0);
constexpr Color kRadome = rgb(0x727980), kMarking = rgb(0x2b3037);

// The last rib is a circle of radius 0.59 around y 0, which the nozzle's front in shell() has to
// match.
Mesh fuselage(Fineness fineness) {
    return hull({{0, 0.012f, -0.17f, -0.18f, -0.19f},
                 {0.5f, 0.2f, -0.01f, -0.16f, -0.31f},
                 {1.4f, 0.43f, 0.22f, -0.11f, -0.4f},
                 {2.5f, 0.6f, 0.42f, -0.04f, -0.44f, 1.9f},
                 {4, 0.7f, 0.52f, 0, -0.42f, 2.1f},
                 {5.4f, 0.82f, 0.6f, 0, -0.42f, 1.9f},
                 {6.6f, 1.05f, 0.68f, 0, -0.5f, 1.6f},
                 {8.2f, 1.25f, 0.68f, 0, -0.62f, 1.5f},
                 {10.2f, 1.15f, 0.64f, 0, -0.68f, 1.55f},
                 {12, 0.8f, 0.62f, 0, -0.66f, 1.85f},
                 {13.3f, 0.59f, 0.59f, 0, -0.59f}},
                fineness);
}

Mesh spine(Fineness fineness) {
    // The lower edge stays inside the fuselage, and the first rib has the outline of the canopy's
    // last one, so that the two meet. The side count stays a multiple of 4: 20 gives 2 * 4 + 4 =
    // 12, and 8 gives 8.
    return hull({{5.5f, 0.39f, 0.98f, 0.45f, 0.4f},
                 {6.5f, 0.36f, 0.85f, 0.45f, 0.4f},
                 {8.2f, 0.3f, 0.74f, 0.45f, 0.4f},
                 {11, 0.2f, 0.66f, 0.45f, 0.4f}},
                {fineness.sides / 8 * 4 + 4, 1, 0}, Ends::Closed);
}

void addIntake(Shell& shell, Fineness fineness) {
    // The mouth's top at -0.52 hangs about 0.1 m below the belly at -0.42, which leaves a slot. By
    // the next rib the duct's top is inside the fuselage.
    constexpr Rib kMouth{4.35f, 0.64f, -0.52f, -0.68f, -1.1f, 2.4f};
    // Lifts points by the square of x, so the middle stays and the sides curl up: at the mouth's
    // edge, x 0.64, by 0.3 * 0.41 = 0.12 m at full ramp. The ramp keeps the bend to the front of
    // the duct.
    const auto smile = [](Vertex& vertex) {
        vertex.position.y += 0.3f * vertex.position.x * vertex.position.x * ramp(6, 4.5f, vertex.position.z);
    };
    shell.skin.add(hull({kMouth,
                         {5.9f, 0.7f, -0.25f, -0.6f, -1.13f, 2.5f},
                         {8.6f, 0.8f, -0.1f, -0.5f, -1.05f, 2.7f},
                         {11, 0.68f, -0.1f, -0.4f, -0.86f, 2.3f},
                         {12.9f, 0.42f, -0.1f, -0.3f, -0.58f}},
                        fineness)
                       .edit(smile));
    // Takes the same rib, side count and bend as the duct, so that the throat's outer ring lies on
    // the duct's front edge.
    shell.fittings.add(intakeThroat(outlineOf(kMouth, fineness.sides), 0.7f).edit(smile));
}

// Shared by the wing and the strake so that both stay on one swept line: x 3.6 gives 6.65 + 2.6 *
// 0.84 = 8.83.
Vec3 leadingEdgeAt(float x) {
    return {x, 0, 6.65f + (x - 1) * 0.84f};
}

Mesh leftWing(int steps) {
    const auto station = [](float x, float trailingEdge, float thickness) {
        return WingStation{leadingEdgeAt(x), {x, 0, trailingEdge}, thickness};
    };
    // Inboard, the wing stops short to leave room for the flap; from kFlapTo outward a second
    // panel runs back to the trailing edge.
    Mesh mesh =
        wing({station(0.9f, kFlapHinge + 0.1f, 0.06f), station(kFlapTo, kFlapHinge + 0.1f, 0.055f)}, steps);
    mesh.add(wing({station(kFlapTo, kTrailingEdge, 0.04f), station(4.62f, kTrailingEdge, 0.045f)}, steps));
    // The last station sits on the wing's leading edge, at x 1.55 and z 7.11, so the strake runs
    // into it.
    const Mesh strake = wing({{{0.55f, 0, 2.9f}, {0.55f, 0, 10}, 0.035f},
                              {{0.86f, 0, 4.6f}, {0.86f, 0, 10}, 0.035f},
                              {{1.16f, 0, 6.1f}, {1.16f, 0, 10}, 0.04f},
                              {leadingEdgeAt(1.55f), {1.55f, 0, 10}, 0.04f}},
                             steps);
    mesh.add(strake).add(beam({4.67f, 0, 8.8f}, {4.67f, 0, 11.15f}, {0.11f, 0.09f}));
    for (const Vec3& place : kStations) {
        if (place.y < 0) mesh.add(pylon(place, -0.02f, 1.7f));
    }
    return mesh;
}

Mesh leftTail(int steps) {
    // Drawn around x 0 and then moved beside the nozzle, where airBrake() lays its petals on it.
    // It stays coarse at any fineness.
    const Mesh shelf = hull({{9.6f, 0.3f, 0.08f, 0, -0.08f, 3},
                             {11.6f, 0.3f, 0.16f, 0, -0.16f, 3},
                             {13.6f, 0.25f, 0.08f, 0, -0.09f, 4},
                             {14.35f, 0.22f, -0.005f, -0.01f, -0.03f, 4}},
                            kCoarse)
                           .move({0.82f, 0, 0});
    Mesh mesh = wing({{{1.08f, 0, 11.85f}, {1.08f, 0, 14.3f}, 0.045f},
                      {{2.55f, -0.26f, 13.1f}, {2.55f, -0.26f, 14.3f}, 0.04f},
                      {{2.82f, -0.31f, 13.33f}, {2.82f, -0.31f, 14.05f}, 0.04f}},
                     steps);
    const Mesh ventralFin = wing({{{0.52f, -0.68f, 10.1f}, {0.52f, -0.6f, 11.65f}, 0.04f},
                                  {{0.76f, -1.38f, 10.65f}, {0.73f, -1.25f, 11.65f}, 0.04f}},
                                 2);
    return mesh.add(shelf).add(ventralFin);
}

Mesh fin(int steps) {
    // A base and a blade that overlap: the blade starts at y 1, just inside the base's top. Both
    // lie at x 0, so they stay out of the mirrored mesh, which would double them.
    Mesh mesh =
        wing({{{0, 0.55f, 8.9f}, {0, 0.5f, 13.7f}, 0.06f}, {{0, 1.08f, 11}, {0, 1.02f, 14}, 0.075f}}, steps);
    return mesh.add(wing(
        {{{0, 1, 10.95f}, {0, 1, 13.65f}, 0.05f}, {{0, 3.05f, 13.2f}, {0, 3.05f, 14.45f}, 0.05f}}, steps));
}

Shell shell(Fineness fineness) {
    constexpr Rib kCanopyBow{5.05f, 0.43f, 1.08f, 0.45f, 0.4f};
    Shell shell;
    shell.skin = fuselage(fineness);
    // Must come before anything else is added: the cut takes whatever lies between these z, and
    // parts of the strakes and the intake would go with the cockpit.
    shell.cockpitSkin = cutOut(shell.skin, 2.5f, 5.4f);
    shell.skin.add(spine(fineness)).add(fin(fineness.chordSteps));
    shell.skin.add(leftWing(fineness.chordSteps).add(leftTail(fineness.chordSteps)).addMirrorImage());
    addIntake(shell, fineness);

    shell.fittings.add(nozzle({0, 0, 13.3f}, 1.25f, 0.59f, 0.44f, fineness.sides));
    shell.fittings.add(cone({0, -0.18f, -0.55f}, {0, -0.18f, 0.1f}, 0.008f, 0.025f, 4).paint(kRadome));
    // Reaches a little past both ends of the cut: 2.45 to 5.55 against 2.5 to 5.4.
    shell.canopy = hull({{2.45f, 0.03f, 0.42f, 0.38f, 0.36f},
                         {3.1f, 0.33f, 0.78f, 0.38f, 0.36f},
                         {4.1f, 0.45f, 1.11f, 0.4f, 0.38f},
                         kCanopyBow,
                         {5.55f, 0.39f, 0.98f, 0.45f, 0.4f}},
                        fineness);
    // Only the seat and shield are drawn around the eye. The bow is already in the jet's metres,
    // so it is added after the move.
    shell.cockpitFittings = seatAndShield().move(kEye).add(canopyBow(kCanopyBow, 0.03f));
    return shell;
}

Hinged flaps() {
    const auto station = [](float x) {
        return WingStation{{x, 0, kFlapHinge - 0.05f}, {x, 0, kTrailingEdge}, 0.09f};
    };
    // Both flaps are one mesh with one hinge, so they turn together. Their points are in the jet's
    // metres, not relative to the hinge.
    return {{0, 0, kFlapHinge}, wing({station(kFlapFrom), station(kFlapTo)}, 2).addMirrorImage()};
}

/// The upper petals on the shelves beside the nozzle.
Hinged airBrake() {
    return {{0, 0.09f, 13.45f},
            beam({0.82f, 0.09f, 13.45f}, {0.82f, 0.02f, 14.38f}, {0.44f, 0.035f}).addMirrorImage()};
}

/// A star in a ring, between two bars.
void insignia(const Painter& painter, float radius) {
    // Painted from the back forward. The light bar is 0.15 of the radius smaller than the dark one
    // on all four sides, which leaves an even rim: 5 cm at a radius of 0.33.
    painter.rectangle({-2 * radius, -0.28f * radius, 4 * radius, 0.56f * radius}, kMarking);
    painter.rectangle({-1.85f * radius, -0.13f * radius, 3.7f * radius, 0.26f * radius}, kLightGrey);
    painter.circle({}, radius, kMarking);
    painter.polygon(star({}, radius * 0.92f, 90), kLightGrey);
}

// Run twice by onBothWings(), the second time mirrored, so only what belongs on both halves goes
// here.
void paintTop(const Painter& wing) {
    wing.polygon(spline(Outline{{5.7f, 0}, {5.5f, 0.7f}, {5, 1.3f}, {5, 6}, {15, 6}, {15, 0}}, 4), kDarkGrey);
    wing.rectangle({-1, 0, 2.9f, 1}, kRadome);
    // Darkens the skin under the canopy; the outline is the canopy's half-width plus 3 to 4 cm.
    wing.polygon({{2.4f, 0}, {3, 0.36f}, {4.1f, 0.49f}, {5.55f, 0.42f}, {5.55f, 0}}, rgb(0x212427));
    frameLines(wing, {1.9f, 6.3f, 7.4f, 8.5f, 9.6f, 10.8f, 11.9f, 12.7f}, 0, 1.05f);
    panelLine(wing, {{6, 0.42f}, {13.2f, 0.42f}});
    panelLine(wing, {{6.9f, 1.08f}, {14.3f, 1.08f}});
    panelLine(wing, {{7.1f, 1.5f}, {7.7f, 1.5f}, {10, 4.6f}});
    // The flap's outline. Its 1.1, 3.6 and 11 repeat kFlapFrom, kFlapTo and kTrailingEdge and have
    // to follow them.
    panelLine(wing, {{kFlapHinge, 1.1f}, {kFlapHinge, 3.6f}, {11, 3.6f}});
    panelLine(wing, {{8.25f, 2.2f}, {kFlapHinge, 2.2f}});
    panelLine(wing, {{12.3f, 1.1f}, {13.55f, 2.8f}});
    hatches(wing, {{6.5f, 0.52f, 0.7f, 0.35f},
                   {8.7f, 0.55f, 0.6f, 0.3f},
                   {11, 0.1f, 0.7f, 0.25f},
                   {9, 1.35f, 0.9f, 0.5f}});
    // Centred on x 0, so the mirrored pass draws over the same frame.
    wing.frame({7.6f, -0.14f, 0.55f, 0.28f}, 0.035f, kLightGrey);
}

void paintSide(const Painter& side) {
    side.fill(linearGradient({0, -0.3f}, kLightGrey, {0, 0}, kMidGrey));
    side.polygon({{5.2f, 0}, {5.7f, 0.6f}, {5.8f, 1.1f}, {8.5f, 1.1f}, {9.4f, 0.68f}, {15, 0.6f}, {15, 0}},
                 kDarkGrey);
    // Ends at z 1.9 as it does from above and below, so that the radome's edge meets where the
    // views join.
    side.rectangle({-1, -1, 2.9f, 2}, kRadome);
    frameLines(side, {1.9f, 2.7f, 5.6f, 6.3f, 7.4f, 8.5f, 9.6f, 10.8f, 11.9f, 12.7f}, -1.2f, 0.62f);
    hatches(side, {{2, -0.2f, 0.55f, 0.35f}, {3.1f, 0.08f, 0.8f, 0.2f}, {6.5f, -0.85f, 0.7f, 0.35f}});
    side.polygon({{4.45f, 0.32f}, {4.7f, 0.32f}, {4.575f, 0.12f}}, rgb(0xa8352c));
    side.rectangle({4.55f, -1.2f, 0.06f, 0.8f}, rgb(0xa8352c));
    side.rectangle({12, 2.68f, 3, 0.2f}, rgb(0x2f5fa8));
    side.rectangle({12, 2.62f, 3, 0.04f}, rgb(0xe8e8e8));
    panelLine(side, {{11, 1.06f}, {14, 1.06f}});
    panelLine(side, {{13.05f, 1.06f}, {13.95f, 2.62f}});
    insignia(side.moved({11.3f, -0.42f}), 0.17f);
}

Livery livery() {
    // The box has to hold the whole skin, such as the fin's top at 3.05 and the ventral fin's foot
    // at -1.38, or wrap() would reach outside a view. The probe may stick out, as fittings are
    // coloured by their vertices.
    Livery livery({{-4.8f, -1.4f, 0}, {4.8f, 3.1f, 14.6f}}, kMidGrey);
    livery.onBothWings(paintTop);
    // Goes straight onto the view from above, since it belongs on the left wing alone.
    insignia(livery.top().moved({9.65f, 3.05f}).turned(90), 0.33f);
    livery.top().circle({5.6f, 0.72f}, 0.09f, kMarking);  // the gun's port
    for (const Painter& side : livery.sides()) paintSide(side);
    livery.writeOnSides({12.55f, 1.35f}, "CS 016", {.height = 0.24f, .color = kMarking});

    const Painter bottom = livery.bottom();
    bottom.fill(kLightGrey);
    bottom.rectangle({-1, -1, 2.9f, 2}, kRadome);
    frameLines(bottom, {3, 5, 6.3f, 7.4f, 9.6f, 10.8f, 11.9f}, 0, 1);
    panelLine(bottom, {{7.7f, 1.5f}, {10, 4.6f}});
    // Comes last because it shades the pixels already there; paint added later would show no
    // grime.
    livery.weather();
    return livery;
}

}  // namespace

JetDesign f16() {
    // The origin's height is given in the model's units and divided back into metres: 3.89 / 2.6 =
    // 1.5.
    constexpr float kUnitsPerMetre = 2.6f;
    return {.folder = "f16",
            .unitsPerMetre = kUnitsPerMetre,
            .origin = {0, 3.89f / kUnitsPerMetre, 7.6f},
            .ground = -2,
            .eye = kEye,
            .shell = shell,
            .flaps = flaps(),
            .airBrake = airBrake(),
            .noseLeg = {{-0.1f, -1, 5.4f}, {0, 5.2f}, 0.27f, {-0.22f, -1.11f, 5.8f}, {0.4f, 1.2f}},
            .mainLeg = {{0.5f, -0.75f, 8.8f}, {1.2f, 9.15f}, 0.38f, {0.58f, -1.02f, 8}, {0.5f, 1.2f}},
            .stations = kStations,
            .livery = livery(),
            .canopyTint = rgb(0x8a7440, 0.5f)};
}

}  // namespace bake
