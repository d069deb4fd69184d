/*
 * Builds the helicopter's outside from lofted, lathed and extruded parts, then has the gun and
 * cabin added to the same model. Parts that come in pairs are made on the +x side only and
 * mirrored in `airframe`, while those on the centre line join after the mirroring. The skin takes
 * its colour from the livery picture, and the fittings carry painted colours. The rotors get nodes
 * of their own, so that they can turn.
 */
#include "bake/recipes/ah64d/ah64d.h"

namespace bake::ah64d {
namespace {

const Material kPaint{.name = "ah64d_paint", .texture = kLiveryPath, .roughness = 0.8f};
/// One-sided, so that the pilot looks out through nothing.
const Material kGlass{.name = "ah64d_glass",
                      .color = rgb(0x27424c, 0.55f),
                      .roughness = 0.1f,
                      .alpha = Alpha::Blend,
                      .extras = {{"reflectivity", 0.7}}};

// The hull's opening, the gearbox fairing and the canopy all use these ends, so they keep meeting
// when one is moved.
constexpr float kCanopyFront = -4.6f, kCanopyBack = -1;
constexpr Vec3 kHub{0, 4.05f, 0};

/// A cross-section with slab sides and cut corners.
struct Station {
    float z, bottom, top, halfWidth;
    // Shifts the section sideways, for bodies that lie off the centre line.
    float x = 0;
};

/// `shoulder` is the width of the top as a share of the whole.
Mesh slabBody(const std::vector<Station>& stations, float shoulder) {
    std::vector<Section> sections;
    for (const auto& [z, bottom, top, half, x] : stations) {
        // The sides are upright between 20% and 78% of the height. For a station from 0.88 to 2.08
        // that is from 1.12 to 1.82.
        const float low = glm::mix(bottom, top, 0.2f), high = glm::mix(bottom, top, 0.78f);
        // Every station gives the same eight corners in the same order, so the loft can join them
        // one to one.
        sections.push_back(section({{x + 0.62f * half, bottom},
                                    {x + half, low},
                                    {x + half, high},
                                    {x + shoulder * half, top},
                                    {x - shoulder * half, top},
                                    {x - half, high},
                                    {x - half, low},
                                    {x - 0.62f * half, bottom}},
                                   z));
    }
    return loft(sections, Ends::Closed, 32);
}

Mesh fuselage() {
    Mesh hull = slabBody({{-5.4f, 1.3f, 1.72f, 0.3f},
                          {-5.1f, 1.1f, 1.84f, 0.42f},
                          {kCanopyFront, 0.97f, 1.95f, 0.52f},
                          {-3.55f, 0.88f, 2.08f, 0.64f},
                          {-2.5f, 0.85f, 2.18f, 0.64f},
                          {-2.15f, 0.85f, 2.35f, 0.64f},
                          {kCanopyBack, 0.85f, 2.6f, 0.64f},
                          {1.8f, 0.92f, 2.5f, 0.62f},
                          {3.0f, 1.05f, 2.1f, 0.44f},
                          {4.2f, 1.1f, 1.88f, 0.31f},
                          {7.2f, 1.18f, 1.68f, 0.18f},
                          {7.9f, 1.3f, 1.58f, 0.08f}},
                         0.93f);
    // Cuts the cockpit opening: faces that point up between the canopy's ends go, while the steep
    // shoulders stay. The fairing must be added afterwards, or this test would apply to it as
    // well.
    hull.keep(
        [](Vec3 at, Vec3 normal) { return normal.y < 0.7f || at.z < kCanopyFront || at.z > kCanopyBack; });
    // The gearbox fairing, which runs out into the cover of the tail rotor's shaft.
    return hull.add(slabBody({{kCanopyBack, 2.3f, 3.43f, 0.58f},
                              {-0.5f, 2.3f, 3.52f, 0.56f},
                              {0.9f, 2.3f, 3.45f, 0.52f},
                              {2.2f, 2.0f, 2.85f, 0.4f},
                              {3.3f, 1.8f, 2.25f, 0.2f},
                              {4.3f, 1.7f, 2.02f, 0.12f},
                              {7.0f, 1.55f, 1.85f, 0.1f}},
                             0.72f));
}

// The inner side is buried in the hull: at x = 0.78 with a half width of 0.3 it starts at 0.48,
// inside the hull's 0.64.
Mesh cheekBay() {
    return slabBody({{-4.95f, 1.25f, 1.42f, 0.06f, 0.42f},
                     {-4.35f, 1.02f, 1.6f, 0.25f, 0.66f},
                     {-3.6f, 0.95f, 1.68f, 0.3f, 0.78f},
                     {0.3f, 0.95f, 1.68f, 0.3f, 0.78f},
                     {1.6f, 1.02f, 1.62f, 0.24f, 0.68f},
                     {2.3f, 1.2f, 1.5f, 0.06f, 0.52f}},
                    0.7f);
}

// In x and y. The nacelle, the intake and the nose gearbox are all centred on it.
constexpr Vec2 kEngineAxis{0.98f, 2.66f};

Mesh nacelle() {
    std::vector<Section> sections;
    // Each ring packs its z, its radius and the shape value passed to `ellipse`.
    for (const Vec3& ring : {Vec3(-0.55f, 0.31f, 2), Vec3(-0.4f, 0.39f, 2.3f), Vec3(0, 0.43f, 3.2f),
                             Vec3(1.7f, 0.43f, 3.6f), Vec3(2.15f, 0.36f, 3.6f)})
        sections.push_back(section(ellipse(kEngineAxis, Vec2(ring.y), 16, ring.z), ring.x));
    // The box fills the gap to the fairing, as the nacelle's inner edge is only at 0.98 - 0.43 =
    // 0.55.
    return loft(sections, Ends::Closed, 50).add(boxBetween({0.4f, 2.3f, -0.1f}, {0.8f, 2.85f, 1.9f}));
}

Mesh engineFittings() {
    const Vec3 axis(kEngineAxis, 0);
    Mesh exhaust = slabBody({{2.1f, 2.36f, 2.96f, 0.32f, 0.98f}, {2.9f, 2.42f, 2.9f, 0.25f, 1.14f}}, 0.7f);
    // `paint` colours all that the mesh holds so far, so each part is painted before it is added.
    // The dark plate faces backward, 0.005 behind the exhaust's end at 2.9.
    return exhaust.paint(rgb(0x3d3a34))
        .add(plate({0.38f, 0.36f}).turn({0, 180, 0}).move({1.14f, 2.66f, 2.905f}).paint(kSoot))
        .add(cylinder({0, 0, -0.56f}, {0, 0, -0.5f}, 0.265f, 14).move(axis).paint(kSoot))
        // The nose gearbox in front of the intake.
        .add(lathe({{0, -0.98f}, {0.1f, -0.92f}, {0.16f, -0.76f}, {0.15f, -0.55f}}, 10)
                 .move(axis)
                 .paint(kOlive))
        .add(beam({0.98f, 2.66f, -0.74f}, {0.5f, 2.8f, -0.6f}, {0.16f, 0.14f}).paint(kOlive));
}

// The weapons in `airframe` hang at these same x values, so pylon and load move together.
constexpr float kInnerPylon = 1.55f, kOuterPylon = 2.25f;

Mesh stubWing() {
    Mesh mesh = wing({{{0.55f, 2.02f, -0.6f}, {0.55f, 1.94f, 0.65f}, 0.2f},
                      {{2.5f, 1.94f, -0.42f}, {2.5f, 1.88f, 0.45f}, 0.17f}});
    for (float x : {kInnerPylon, kOuterPylon})
        mesh.add(wing(
            {{{x, 1.92f, -0.5f}, {x, 1.92f, 0.4f}, 0.16f}, {{x, 1.55f, -0.62f}, {x, 1.55f, 0.4f}, 0.14f}},
            3));
    return mesh;
}

Mesh wheel(Vec3 centre, float radius) {
    // Points are (distance from the axle, position along it) for a wheel of radius 1. Scaling
    // changes the width too: a radius of 0.34 gives a half width of 0.36 * 0.34 = 0.12.
    const Outline tyre = {{0.5f, -0.3f}, {0.88f, -0.36f}, {1, -0.18f},
                          {1, 0.18f},    {0.88f, 0.36f},  {0.5f, 0.3f}};
    // The hub's radius of 0.52 overlaps the tyre's inner edge at 0.5, which leaves no gap. The
    // lathe works about z, so the turn lays the axle along x.
    return lathe(tyre, 14)
        .paint(rgb(0x1e1f21))
        .add(cylinder({0, 0, -0.28f}, {0, 0, 0.28f}, 0.52f, 10).paint(shade(kOlive, 1.15f)))
        .scale(radius)
        .turn({0, 90, 0})
        .move(centre);
}

Mesh mainGear() {
    constexpr Vec3 kAxle{1.02f, 0.34f, -1.75f};
    // The axle's height doubles as the radius, so the tyre just touches the ground. The shift of
    // 0.16 outward exceeds the half width of 0.12 and keeps the tyre clear of the legs.
    return wheel(kAxle + Vec3(0.16f, 0, 0), kAxle.y)
        .add(cylinder({0.7f, 1.05f, -2.8f}, kAxle, 0.075f, 6).paint(shade(kOlive, 0.8f)))
        .add(cylinder({0.9f, 1.1f, -2.0f}, kAxle, 0.045f, 6).paint(kSteel));
}

Mesh tailSurfaces() {
    // The tailplane is mirrored before it joins the fin, so the fin is not doubled. The cone ends
    // at x = 0.32, just short of the tail rotor's node at 0.34.
    return wing({{{0, 1.55f, 6.55f}, {0, 1.4f, 7.85f}, 0.17f}, {{0, 3.5f, 7.5f}, {0, 3.5f, 8.3f}, 0.17f}})
        .add(wing({{{0, 1.42f, 7.2f}, {0, 1.42f, 8.15f}, 0.1f},
                   {{1.6f, 1.42f, 7.3f}, {1.6f, 1.42f, 7.98f}, 0.1f}},
                  3)
                 .addMirrorImage())
        .add(cone({-0.14f, 2.85f, 7.62f}, {0.32f, 2.85f, 7.62f}, 0.2f, 0.11f, 8));
}

/// The mast, with the radar's dome above the rotor.
Mesh mast() {
    // Points are (radius, height). Everything here is built with z as up, and the last turn stands
    // it upright along y.
    const Outline dome = {{0, 4.3f},    {0.3f, 4.32f},  {0.6f, 4.43f}, {0.66f, 4.56f},
                          {0.6f, 4.7f}, {0.36f, 4.82f}, {0, 4.86f}};
    return lathe(dome, 18)
        .paint(shade(kOlive, 1.05f))
        .add(cone({0, 0, 3.4f}, {0, 0, 3.75f}, 0.34f, 0.2f, 10).paint(shade(kOlive, 0.75f)))
        .add(cylinder({0, 0, 3.7f}, {0, 0, 4.35f}, 0.12f, 8).paint(kGunMetal))
        .turn({-90, 0, 0});
}

Mesh smallFittings() {
    // The centre is as high as the radius, so the tail wheel touches the ground like the main
    // ones.
    Mesh mesh = wheel({0, 0.19f, 7.55f}, 0.19f);
    mesh.add(cylinder({0, 1.25f, 6.7f}, {0, 0.25f, 7.5f}, 0.055f, 6).paint(shade(kOlive, 0.8f)))
        .add(cylinder({0, 1.3f, 7.5f}, {0, 0.5f, 7.3f}, 0.035f, 6).paint(kSteel))
        .add(cylinder({0, 3.3f, 1.05f}, {0, 3.68f, 1.05f}, 0.13f, 8).paint(rgb(0x7a5a32)));  // jammer
    for (const Vec3& root : {Vec3(0, 2.0f, 4.4f), Vec3(0, 3.42f, -1.3f)})
        mesh.add(beam(root, root + Vec3(0, 0.34f, 0.16f), {0.02f, 0.12f}, kForward).paint(kGunMetal));
    return mesh;
}

/// Red on the left wing, green on the right, and the beacon on the fin.
Mesh lamps() {
    // The two sides differ in colour, so the lamps are placed one by one and must stay out of the
    // mirrored fittings.
    return sphere(0.06f, 6)
        .move({2.53f, 1.93f, -0.2f})
        .paint(rgb(0xff3a2a))
        .add(sphere(0.06f, 6).move({-2.53f, 1.93f, -0.2f}).paint(rgb(0x38f070)))
        .add(sphere(0.06f, 6).move({0, 3.54f, 7.9f}).paint(rgb(0xff3a2a)));
}

/// Flat panes in two steps: the rear seat looks over the front one.
void addCanopy(Node& body) {
    // Follows the edge of the hull's opening: y is the top of each fuselage station and x is 0.93
    // of its half width, as 0.93 * 0.64 = 0.595. A change to those stations needs the same change
    // here.
    const Section sill = {{0.48f, 1.95f, kCanopyFront},
                          {0.595f, 2.08f, -3.55f},
                          {0.595f, 2.18f, -2.5f},
                          {0.595f, 2.35f, -2.15f},
                          {0.595f, 2.6f, kCanopyBack}};
    // Pairs up with the sill point by point. Both begin at the same point, where the windscreen
    // meets the nose.
    const Section roof = {sill[0],
                          {0.45f, 3.0f, -3.55f},
                          {0.45f, 3.06f, -2.5f},
                          {0.42f, 3.42f, -2.05f},
                          {0.42f, 3.42f, kCanopyBack}};
    // Only the +x half is built, so panes and crossbars stop at the centre line and the mirror
    // image completes them.
    const auto middle = [](Vec3 point) { return Vec3(0, point.y, point.z); };

    Mesh glass, frame;
    const auto bar = [&](Vec3 from, Vec3 to, float radius) { frame.add(cylinder(from, to, radius, 5)); };
    for (std::size_t i = 0; i + 1 < sill.size(); ++i) {
        glass.addTriangle(roof[i + 1], sill[i + 1], sill[i]);
        // In the first bay roof[0] equals sill[0], so this triangle would have no area.
        if (i > 0) glass.addTriangle(roof[i], roof[i + 1], sill[i]);
        glass.addQuad(middle(roof[i + 1]), roof[i + 1], roof[i], middle(roof[i]));
        bar(sill[i], sill[i + 1], 0.035f);
        bar(roof[i], roof[i + 1], i == 0 ? 0.02f : 0.028f);
        bar(roof[i + 1], middle(roof[i + 1]), 0.026f);
    }
    // Uprights stand only between the seats and at the back. The other joints have no post.
    bar(sill[2], roof[2], 0.04f);
    bar(sill[4], roof[4], 0.04f);
    body.add(frame.addMirrorImage().paint(shade(kOlive, 0.72f)), kFittings);
    Node& panes = body.child("canopy").add(glass.addMirrorImage(), kGlass);
    // Without this the panes could darken the cabin beneath them.
    panes.extras["castShadows"] = false;
}

/// It turns about its own z, which points up.
Mesh mainRotor() {
    // The blade lies along x with its width along y. The root starts at 1.0, and the grip below
    // reaches from the hub to 1.1 to hold it.
    Mesh blade = wing({{{1.0f, 0.2f, 0}, {1.0f, -0.2f, 0}, 0.16f},
                       {{1.5f, 0.24f, 0}, {1.5f, -0.34f, 0}, 0.1f},
                       {{7.0f, 0.24f, 0}, {7.0f, -0.34f, 0}, 0.07f}},
                      3)
                     .paint(rgb(0x2b2e2c));
    // A separate piece so that the tip can have its own colour. It starts with the very section
    // that ends the blade, so there is no step.
    blade.add(
        wing({{{7.0f, 0.24f, 0}, {7.0f, -0.34f, 0}, 0.07f}, {{7.6f, -0.05f, 0}, {7.6f, -0.52f, 0}, 0.05f}}, 3)
            .paint(rgb(0x8d8a5a)));
    blade.add(cylinder({0.2f, 0, 0}, {1.1f, 0, 0}, 0.09f, 6).paint(kGunMetal))
        .add(cylinder({0.5f, 0.2f, 0}, {0.3f, 0.2f, -0.36f}, 0.025f, 4).paint(kSteel));
    Mesh rotor = cylinder({0, 0, -0.1f}, {0, 0, 0.1f}, 0.42f, 10).paint(kGunMetal);
    // `turn` changes the mesh it is called on, so each blade is a copy. Without copies the angles
    // would add up to 0, 90, 270 and 540.
    for (float angle : {0, 90, 180, 270}) rotor.add(Mesh(blade).turn({0, 0, angle}));
    return rotor;
}

/// Two pairs of blades that cross like scissors. It turns about its own x.
Mesh tailRotor() {
    Mesh rotor = cylinder({-0.06f, 0, 0}, {0.14f, 0, 0}, 0.09f, 6).paint(kGunMetal);
    // 0 and 180 make one pair, 55 and 235 the other.
    for (float angle : {0, 55, 180, 235}) {
        rotor.add(boxBetween({0.04f, 0, -0.1f}, {0.07f, 0.95f, 0.1f})
                      .paint(rgb(0x2b2e2c))
                      .add(boxBetween({0.04f, 0.95f, -0.1f}, {0.07f, 1.1f, 0.1f}).paint(rgb(0xc9a93c)))
                      .turn({angle, 0, 0}));
    }
    return rotor;
}

}  // namespace

Model airframe() {
    Model model;
    // Everything before `addMirrorImage` appears on both sides. The fuselage and tail come after
    // it because they are already whole.
    Mesh skin =
        cheekBay().add(nacelle()).add(stubWing()).addMirrorImage().add(fuselage()).add(tailSurfaces());
    // The rack and pod are modelled about their own middles, so each is moved under its pylon
    // before the mirroring.
    Mesh fittings = engineFittings()
                        .add(mainGear())
                        .add(missileRack().move({kInnerPylon, 1.25f, -0.2f}))
                        .add(rocketPod().move({kOuterPylon, 1.32f, -0.15f}))
                        .addMirrorImage();
    Node& body = model.node("Ah64dgovde");
    // The livery is fitted by position in model units, so the skin must be complete and in place
    // first.
    body.add(applyLivery(skin), kPaint)
        .add(fittings.add(mast()).add(smallFittings()), kFittings)
        .add(lamps(), {.name = "ah64d_lamps", .unlit = true});
    addCanopy(body);
    // The outer node holds the place and the inner one the mesh, so the inner one can turn about
    // its own x without an offset.
    body.child("Group1 1", {0.34f, 2.85f, 7.62f}).child("Ah64dkrotor").add(tailRotor(), kFittings);

    // The -90 stands the rotor's z upright, and the 45 rests the blades diagonally to the
    // fuselage.
    Node& rotor = model.node("Ah64drotor", kHub, {-90, 45, 0}).add(mainRotor(), kFittings);
    // Brings the blade tips from 7.6 in to 7.22.
    rotor.scale = Vec3(0.95f);
    addGun(model);
    addCabin(model);
    return model;
}

}  // namespace bake::ah64d
