// Targets and guns, in world units. They stand on y = 0 and face +z; a gun's head is built around its pivot.

#include "bake/recipes/combat/combat.h"

namespace bake {
namespace {

constexpr char kCamouflage[] = "textures/combat/camouflage.png";
constexpr char kBoardFace[] = "textures/combat/target_board.png";

const Color kSteel = rgb(0x2f3133), kRubber = rgb(0x1e1e1d), kConcrete = rgb(0x96938a),
            kSandbag = rgb(0x9c8b63);

Image camouflage() {
    constexpr int kPeriod = 4;
    // The picture spans exactly one period of each noise, so it tiles without a seam. Dirt is
    // sampled 8 times finer and needs a period 8 times longer.
    const Noise green(11, kPeriod), brown(12, kPeriod), dirt(13, 8 * kPeriod);
    return Image::generate(256, 256, [&](Vec2 uv) {
        const Vec2 point = uv * float{kPeriod};
        Color color = rgb(0xa39668);
        if (green.fractal(point, 3) > 0.02f) color = rgb(0x5c6843);
        // Brown comes second and wins where both patterns pass. Its higher threshold keeps its
        // patches smaller than the green ones.
        if (brown.fractal(point, 3) > 0.24f) color = rgb(0x4a3c2d);
        return mix(color, rgb(0x3a362c), 0.12f + 0.12f * dirt.fractal(point * 8.0f, 3));
    });
}

/// Armour in camouflage, and fittings in their own colours.
void saveArmoured(Output& output, const std::string& name, Mesh armour, const Mesh& fittings) {
    Model model;
    // The fittings get a default material with no texture, so callers must have painted each part
    // of them already.
    model.node(name).add(armour.projectTiles(7), {.texture = kCamouflage}).add(fittings, {});
    output.save("models/combat/" + name + ".glb", model);
}

/// A side view of (z, y) points as a solid between two values of x.
Mesh slab(const Outline& side, float fromX, float toX) {
    // The turn lays the outline's first coordinate along z and the thickness along x. A slab from
    // 1.6 to 2.5 is 0.9 thick and moves to its middle at x = 2.05.
    return extrude(side, toX - fromX).turn(Vec3(0, -90, 0)).move({(fromX + toX) / 2, 0, 0});
}

/// A low dome through rings of (half width, half length, height).
Mesh cupola(const std::vector<Vec3>& rings) {
    std::vector<Section> sections;
    // The rings are stacked along z here. The last turn stands the stack up, so that z becomes the
    // height.
    for (const Vec3& ring : rings) sections.push_back(section(ellipse({0, 0}, Vec2(ring), 12, 3), ring.z));
    return loft(sections, Ends::Closed, 35).turn(Vec3(-90, 0, 0));
}

Mesh runningGear() {
    // Only the side at positive x is built, and the mirror image at the end supplies the other.
    // Later parts must therefore stay on this side.
    Mesh side =
        slab({{-4.4f, 1.25f}, {-4.5f, 0.8f}, {-3.5f, 0}, {3.2f, 0}, {4.5f, 0.9f}, {4.3f, 1.3f}}, 1.5f, 2.35f)
            .paint(kRubber);
    for (int wheel = 0; wheel < 6; ++wheel) {
        // The six wheels run from z = -3.2 to 2.9. Their outer faces at x = 2.42 stand just proud
        // of the track at 2.35.
        const float z = -3.2f + 1.22f * wheel;
        side.add(cylinder({2.3f, 0.6f, z}, {2.42f, 0.6f, z}, 0.5f, 10).paint(rgb(0x4d563b)));
        side.add(cylinder({2.4f, 0.6f, z}, {2.48f, 0.6f, z}, 0.15f, 5).paint(kSteel));
    }
    return side.addMirrorImage();
}

void bakeTank(Output& output) {
    Mesh armour = slab({{-4.4f, 0.6f}, {3.5f, 0.6f}, {4.6f, 1.3f}, {2.6f, 2.0f}, {-4.4f, 2.0f}}, -1.6f, 1.6f);
    // The mirror image belongs to this slab alone, as the hull already spans both sides. At x =
    // 2.5 the slab reaches out over the tracks.
    armour.add(slab({{-4.5f, 1.05f}, {4.0f, 1.05f}, {4.7f, 1.3f}, {4.0f, 1.7f}, {-4.5f, 1.7f}}, 1.6f, 2.5f)
                   .addMirrorImage());
    armour.add(cupola({{1.6f, 1.9f, 2.0f}, {1.85f, 2.2f, 2.3f}, {1.6f, 1.85f, 2.85f}, {1.0f, 1.2f, 3.1f}}));
    armour.add(boxBetween({-1.2f, 2.3f, -2.8f}, {1.2f, 2.85f, -1.7f}));
    armour.add(cone({0, 2.55f, 1.7f}, {0, 2.62f, 2.9f}, 0.42f, 0.24f, 8));
    // Starts where the cone before it ends, so a change to one joint must be made in both lines.
    // The barrel climbs 0.28 over a length of 4.7.
    armour.add(cone({0, 2.62f, 2.9f}, {0, 2.9f, 7.6f}, 0.18f, 0.13f, 8));
    // This sleeve has to follow the barrel's slope: at z = 4.9 the barrel's axis is 2.62 + 0.28 *
    // 2 / 4.7 = 2.74 high.
    armour.add(cylinder({0, 2.74f, 4.9f}, {0, 2.8f, 5.8f}, 0.23f, 8));
    armour.add(cylinder({0.6f, 3.0f, -0.3f}, {0.6f, 3.35f, -0.3f}, 0.48f, 10));
    armour.add(cylinder({-0.6f, 3.0f, 0}, {-0.6f, 3.18f, 0}, 0.4f, 10));

    Mesh steel = beam({0.6f, 3.55f, -0.5f}, {0.6f, 3.65f, 1.0f}, {0.09f, 0.12f});
    steel.add(beam({0.6f, 3.3f, -0.1f}, {0.6f, 3.6f, -0.1f}, {0.14f, 0.3f}, kForward));
    steel.add(cylinder({-1.0f, 2.8f, -1.5f}, {-1.0f, 5.4f, -1.8f}, 0.025f, 3));
    steel.add(boxBetween({-1.2f, 2.0f, -4.2f}, {1.2f, 2.05f, -3.0f}));
    Mesh drums = cylinder({0.2f, 1.95f, -4.8f}, {1.5f, 1.95f, -4.8f}, 0.42f, 10).paint(rgb(0x4d563b));
    // The steel is painted in one go before the drums join it, so they keep their green. Only the
    // drums are mirrored, which leaves the aerial single.
    saveArmoured(output, "tank", armour, runningGear().add(steel.paint(kSteel)).add(drums.addMirrorImage()));
}

/// A barrel with its jacket and flash hider.
Mesh gunBarrel(Vec3 breech, float length, float radius) {
    // A point on the barrel's axis, from 0 at the breech to 1 at the muzzle. With the breech at z
    // = 1.3 and a length of 5, the joints fall at 3.05 and 5.8.
    const auto at = [&](float share) { return breech + kForward * length * share; };
    return cylinder(breech, at(0.35f), radius * 1.8f, 6)
        .add(cylinder(at(0.35f), at(0.9f), radius, 6, Ends::Open))
        .add(cone(at(0.9f), at(1), radius * 1.2f, radius * 1.9f, 6))
        .paint(kSteel);
}

/// A ring of two staggered courses of bags.
Mesh sandbags(float radius, int count) {
    Mesh ring;
    // Even bags form the lower course and odd ones the upper. With a count of 12 each bag turns 15
    // degrees further, so bags of one course are 30 apart and the upper ones sit over the joints.
    for (int bag = 0; bag < 2 * count; ++bag) {
        // The remainder runs through 0, 2, 4, 1, 3, so neighbouring bags differ in shade without
        // any random numbers.
        const Color color = mix(kSandbag, rgb(0x75684a), static_cast<float>(bag * 7 % 5) / 5);
        // The length follows the spacing, so bags overlap at any radius: for radius 3 and 12 bags,
        // each is 1.85 long and they stand about 1.57 apart. The move must come before the second
        // turn, which carries the bag around the ring.
        ring.add(sphere(1, 6)
                     .turn(Vec3(0, 90, 0))
                     .scale({3.7f * radius / count, 0.3f, 0.45f})
                     .move({0, bag % 2 ? 0.6f : 0.2f, radius})
                     .turn(Vec3(0, 180.0f * bag / count, 0))
                     .paint(color));
    }
    return ring;
}

void bakeGroundTurret(Output& output) {
    saveArmoured(output, "turret_mount", cone({0, 0.15f, 0}, {0, 1.0f, 0}, 0.7f, 0.4f, 8),
                 cylinder({0, 0, 0}, {0, 0.15f, 0}, 0.9f, 8).paint(kSteel));
    const Mesh house =
        slab({{-0.9f, -0.45f}, {0.7f, -0.45f}, {0.9f, 0}, {0.45f, 0.5f}, {-0.9f, 0.5f}}, -0.65f, 0.65f)
            .add(boxBetween({0.65f, -0.3f, -0.6f}, {1.0f, 0.25f, 0.3f}).addMirrorImage());
    // One barrel at x = 0.25 is mirrored into a pair.
    saveArmoured(output, "turret_head", house, gunBarrel({0.25f, 0, 0.7f}, 2.0f, 0.07f).addMirrorImage());
    saveCombatModel(output, "sandbags", sandbags(3, 12), {});
}

void bakeAntiAircraftGun(Output& output) {
    Mesh carriage = cone({0, 0.5f, 0}, {0, 2.8f, 0}, 2.0f, 1.2f, 10);
    // Each leg is built pointing along +z and then turned, which gives a cross of four on the
    // diagonals.
    for (float angle : {45.0f, 135.0f, 225.0f, 315.0f})
        carriage.add(beam({0, 1.1f, 1}, {0, 0.55f, 4.4f}, {0.6f, 0.5f}).turn(Vec3(0, angle, 0)));
    // The pad reaches 2 below the ground and its top is at 0.4, the height to which the sandbags
    // are raised. Their ring of radius 5.4 fits on the top's radius of 6.
    const Mesh pad = cone({0, -2, 0}, {0, 0.4f, 0}, 7, 6, 12).paint(kConcrete);
    saveArmoured(output, "flak_mount", carriage, sandbags(5.4f, 20).move({0, 0.4f, 0}).add(pad));

    Mesh house = slab({{-2.2f, -1.2f}, {1.3f, -1.2f}, {1.9f, 0}, {1.0f, 1.2f}, {-2.0f, 1.2f}}, -1.3f, 1.3f);
    house.add(boxBetween({1.3f, -0.7f, -1.4f}, {2.1f, 0.7f, 1.3f}).addMirrorImage());
    // Two barrels, one above the other, become four when they are mirrored below.
    Mesh guns = gunBarrel({1.7f, 0.35f, 1.3f}, 5, 0.12f).add(gunBarrel({1.7f, -0.35f, 1.3f}, 5, 0.12f));
    // The dish is a thin sheet, so it needs back faces to be seen from behind.
    Mesh radar = lathe({{0, 0}, {0.6f, 0.1f}, {1.1f, 0.4f}}, 10).addBackFaces().move({0, 2.4f, -1.2f});
    radar.add(beam({0, 1.2f, -1.6f}, {0, 2.4f, -1.25f}, {0.3f, 0.3f}, kForward)).paint(rgb(0x858c7c));
    saveArmoured(output, "flak_head", house, guns.addMirrorImage().add(radar));
}

void bakeFuelBarrel(Output& output) {
    Mesh barrel = cylinder({0, -0.5f, 0}, {0, 0.5f, 0}, 0.33f, 10).paint(rgb(0xb3261c));
    // The band is 0.01 wider than the barrel, so that the two surfaces do not coincide and
    // flicker.
    barrel.add(cylinder({0, -0.15f, 0}, {0, 0.15f, 0}, 0.34f, 10, Ends::Open).paint(rgb(0xe8e2d0)));
    saveCombatModel(output, "barrel", barrel, {.roughness = 0.5f});
}

/// The face is built around its middle, with one ring to each unit.
void bakeTargetBoard(Output& output) {
    constexpr float kHalf = 10.5f;
    Image face(512, 512, rgb(0xece6d6));
    // From here on the painter works in the board's own units: 512 pixels cover 21 units, and the
    // ten rings leave a margin of half a unit.
    const Painter painter = Painter(face).within({0, 0, 512, 512}, {-kHalf, -kHalf, 2 * kHalf, 2 * kHalf});
    const Color pairs[] = {rgb(0xf2c230), rgb(0xd23a2a), rgb(0x3b8fc4), rgb(0x33363a), rgb(0xf6f3ea)};
    // The rings go from the outside in, because each full circle covers the middle of the one
    // before.
    for (int ring = 9; ring >= 0; --ring) {
        painter.circle({0, 0}, ring + 1.0f, pairs[ring / 2]);
        painter.ring({0, 0}, ring + 1.0f, 0.06f, rgb(0x151515));
        // Numbers rise inward from 1 on ring 9 to 9 on ring 1, and the middle counts 12. Rings 6
        // and 7 are dark and get white figures.
        painter.text({ring == 0 ? 0 : ring + 0.5f, 0}, std::to_string(ring == 0 ? 12 : 10 - ring),
                     {.height = 0.6f, .color = ring / 2 == 3 ? colors::kWhite : colors::kBlack});
    }
    output.save(kBoardFace, face);

    Mesh faces = plate(Vec2(2 * kHalf)).move({0, 0, -0.2f});
    // The copy is turned half round, which puts a second face at z = 0.2, looking the other way.
    faces.add(Mesh(faces).turn(Vec3(0, 180, 0)));
    Mesh frame = boxBetween({kHalf, -13, -0.4f}, {kHalf + 0.7f, kHalf + 0.7f, 0.4f});
    // The mirror image takes in the whole frame so far, post and strut. The crossbars follow after
    // it because they already span the full width.
    frame.add(beam({kHalf + 0.35f, 2, -0.3f}, {kHalf + 0.35f, -12.5f, -7}, {0.5f, 0.5f})).addMirrorImage();
    for (float y : {-kHalf - 0.7f, kHalf}) frame.add(boxBetween({-kHalf, y, -0.4f}, {kHalf, y + 0.7f, 0.4f}));
    Model model;
    model.node("board").add(faces, {.texture = kBoardFace}).add(frame, {.color = rgb(0x6e5236)});
    output.save("models/combat/target_board.glb", model);
}

}  // namespace

void bakeGroundUnits(Output& output) {
    output.save(kCamouflage, camouflage());
    bakeTank(output);
    bakeGroundTurret(output);
    bakeAntiAircraftGun(output);
    bakeFuelBarrel(output);
    bakeTargetBoard(output);
}

}  // namespace bake
