// The parts that the cockpits' templates place one by one. Each has its pivot at the origin and faces -z.
#include "bake/recipes/jet_cockpits/cockpits.h"

namespace bake {
namespace {

constexpr Color kBlackPlastic = rgb(0x25272a), kSteel = rgb(0xc2c6ca), kKnobGrey = rgb(0x777c82);

/// Out of the panel.
Mesh stud(float from, float to, float fromRadius, float toRadius, Color color, int sides = 10) {
    // `from` and `to` are heights above the panel; z is negated because fittings stand out toward
    // the pilot, so a height of 0.25 is at z = -0.25.
    return cone({0, 0, -from}, {0, 0, -to}, fromRadius, toRadius, sides).paint(color);
}

// `length` runs from the pivot to the tip, with a tail of 0.1 on the other side. The hub lies
// 0.004 nearer the pilot, so that the two flat shapes do not fight over the same depth.
Mesh needle(float length, Color color) {
    Mesh mesh = polygon(
        {{-0.022f, -0.1f}, {-0.022f, length - 0.1f}, {0, length}, {0.022f, length - 0.1f}, {0.022f, -0.1f}});
    return mesh.paint(color).add(
        polygon(ellipse({}, Vec2(0.055f), 8)).move({0, 0, -0.004f}).paint(kKnobGrey));
}

// The tip starts at 0.2, below the stalk's end at 0.25, so the parts overlap and leave no gap.
Mesh toggle(Color tip) {
    return stud(0, 0.25f, 0.05f, 0.04f, kSteel, 6).add(stud(0.2f, 0.42f, 0.06f, 0.095f, tip));
}

// The grip is copied because `move` changes the mesh it is called on. Its centre comes 0.02 beyond
// the end of the stalk, which it therefore covers.
Mesh lever(const Mesh& grip) {
    return stud(0, 0.36f, 0.04f, 0.04f, kSteel, 6).add(Mesh(grip).move({0, 0, -0.38f}));
}

Mesh knob() {
    Mesh mesh = stud(0, 0.04f, 0.17f, 0.15f, rgb(0x4a4e52), 12);
    mesh.add(boxBetween({-0.045f, -0.16f, -0.11f}, {0.045f, 0.17f, 0}).paint(kKnobGrey));
    // The white pointer is slightly longer and taller than the grip, 0.175 against 0.17 and 0.115
    // against 0.11, so it shows on both the front and the end.
    return mesh.add(boxBetween({-0.02f, 0, -0.115f}, {0.02f, 0.175f, -0.04f}).paint(colors::kWhite));
}

Mesh exitHandle() {
    Mesh mesh = stud(0, 0.14f, 0.05f, 0.05f, kSteel, 6);
    mesh.add(cylinder({-0.33f, 0, -0.16f}, {0.33f, 0, -0.16f}, 0.08f, 8).paint(rgb(0xffd020)));
    // Each x is the left edge of a stripe 0.05 wide, which is why the middle one starts at -0.025.
    // The stripes are 0.005 thicker than the bar, or they would be lost in its surface.
    for (const float x : {-0.2f, -0.025f, 0.15f}) {
        mesh.add(cylinder({x, 0, -0.16f}, {x + 0.05f, 0, -0.16f}, 0.085f, 8, Ends::Open).paint(kFace));
    }
    return mesh;
}

/// The frame of a screen two units across, with its dark glass.
Mesh bezel(Color color) {
    // The corner radius shrinks with the size, so the corners of all four rings share a centre at
    // 0.95: the radius is 0.23 at the outer edge and 0.04 at the inner one. `half` must stay above
    // 0.95.
    const auto ring = [](float half, float z) {
        return section(roundedRectangle({-half, -half, 2 * half, 2 * half}, half - 0.95f, 3), z);
    };
    Mesh mesh =
        loft({ring(1.18f, 0), ring(1.16f, -0.07f), ring(1.01f, -0.07f), ring(0.99f, -0.02f)}, Ends::Open, 30);
    // The glass reaches 1 and the innermost ring 0.99, both at the same depth, so no gap opens
    // between them.
    return mesh.paint(color).add(plate({2, 2}).move({0, 0, -0.02f}).paint(rgb(0x0a0f0c)));
}

Mesh bezelWithKeys() {
    Mesh mesh = bezel(kBlackPlastic);
    for (int side = 0; side < 4; ++side) {
        for (int key = -2; key <= 2; ++key) {
            // Each row is laid along the top edge and then turned round the centre, so `move` has
            // to come before `turn`. 1.085 is the middle of the frame's flat front, which runs
            // from 1.01 to 1.16, and the keys lie 0.01 in front of it.
            mesh.add(plate({0.17f, 0.09f})
                         .move({key * 0.34f, 1.085f, -0.08f})
                         .turn({0, 0, 90 * side})
                         .paint(kKnobGrey));
        }
    }
    return mesh;
}

// `shaft` alone tells the side stick from the centre one. The grip is made along z, the axis of
// `lathe`; the turn by -80 raises it to 10 degrees off upright with its buttons toward the pilot,
// and only then is it put on top of the shaft.
Mesh stick(float shaft) {
    Mesh grip = lathe(
        {{0, 0}, {0.3f, 0.02f}, {0.2f, 0.2f}, {0.26f, 0.7f}, {0.22f, 1.1f}, {0.32f, 1.45f}, {0, 1.7f}}, 8);
    grip.paint(kBlackPlastic).add(sphere(0.09f, 6).move({-0.12f, 0.26f, 1.5f}).paint(kWarningRed));
    grip.add(sphere(0.1f, 6).move({0.1f, 0.24f, 1.52f}).paint(kKnobGrey));
    Mesh mesh = cone({}, {0, 0.5f, 0}, 0.5f, 0.14f, 8).paint(kFace);
    mesh.add(cylinder({}, kUp * shaft, 0.12f, 6).paint(kKnobGrey));
    return mesh.add(grip.turn({-80, 0, 0}).move(kUp * shaft));
}

Mesh throttle() {
    Mesh mesh = beam({}, {0, 1.7f, 0}, {0.12f, 0.25f}, kForward).paint(kSteel);
    return mesh.add(cylinder({-0.45f, 1.8f, 0}, {0.5f, 1.8f, 0}, 0.3f, 8).paint(kBlackPlastic));
}

/// Bands that a HUD camera sees from their centre.
Mesh ladder() {
    // The half width is 10 degrees of arc at this radius, 8 × π / 18 = 1.396, to match a picture
    // 20 degrees wide. Changing the radius means changing this as well.
    constexpr float kRadius = 8, kHalfWidth = 1.396f;
    return grid(1, 60, [](Vec2 uv) {
        // The picture's top edge goes straight up, its middle straight ahead and its bottom edge
        // straight down.
        const Vec2 round = direction(90 - 180 * uv.y) * kRadius;
        return Vec3((2 * uv.x - 1) * kHalfWidth, round.y, round.x);
    });
}

Mesh compassBand() {
    return grid(48, 1, [](Vec2 uv) {
        // The picture's left edge lies ahead, and a quarter of the way along lies to the right.
        // The height of 0.82 keeps the proportions of hud_compass: a circumference of 31.4 × 40 /
        // 1536.
        const Vec2 round = direction(360 * uv.x) * 5.0f;
        return Vec3(round.y, 0.41f - 0.82f * uv.y, round.x);
    });
}

/// With its +z to the north, it turns each heading toward a pilot who flies that way.
Mesh compassBall() {
    return grid(20, 8, [](Vec2 uv) {
        // The picture counts headings leftward from its right edge, so 180 is in its middle. That
        // lands on +z, the north side, which is the side nearest a pilot flying south.
        const Vec2 round = direction(180 - 360 * uv.x), tilt = direction(90 - 180 * uv.y);
        return Vec3(round.y * tilt.x, tilt.y, round.x * tilt.x) * 0.5f;
    });
}

/// The sector, seen from above, in which a missile can be fired.
Mesh missileCone() {
    Outline sector = arc({}, 1, -150, -30, 13);
    // Adding the centre as the last point turns the arc into a wedge of 120 degrees.
    sector.emplace_back(0);
    return polygon(sector).turn({90, 0, 0});
}

Material glowing(const std::string& picture) {
    Material material = interiorMaterial(picture);
    // The suffix keeps this material's name apart from that of the lit one with the same picture.
    material.name += " unlit";
    material.unlit = true;
    return material;
}

}  // namespace

void bakeFittings(Output& output) {
    Model model;
    // Each fitting gets a node of its own and is lit unless a glowing material is passed.
    const auto add = [&](const char* name, const Mesh& mesh, const Material& material = interiorMaterial()) {
        model.node(name).add(mesh, material);
    };
    add("dialRim",
        lathe({{0.69f, 0.02f}, {0.67f, -0.05f}, {0.63f, -0.05f}, {0.61f, 0}}, 24).paint(rgb(0x3c4044)));
    add("needle", needle(0.56f, colors::kWhite), glowing(""));
    add("shortNeedle", needle(0.33f, kAmber), glowing(""));
    add("fuelBar", polygon({{-70, 0}, {70, 0}, {70, 13}, {-70, 13}}).turn({90, 0, 0}).paint(rgb(0xffd860)),
        glowing(""));
    add("compassBall", compassBall(), glowing("compass_ball"));

    add("toggle", toggle(kSteel));
    add("redToggle", toggle(kWarningRed));
    add("flapLever", lever(box({0.26f, 0.07f, 0.16f}).paint(rgb(0xf0c040))));
    add("gearLever", lever(cylinder({-0.06f, 0, 0}, {0.06f, 0, 0}, 0.13f, 10).paint(kInk)));
    add("knob", knob());
    add("hat",
        stud(0, 0.05f, 0.17f, 0.15f, rgb(0x4a4e52), 8).add(stud(0.05f, 0.13f, 0.13f, 0.05f, kSteel, 4)));
    add("rocker", boxBetween({-0.25f, -0.11f, -0.08f}, {0.25f, 0.11f, 0}).paint(kSteel));
    add("exitHandle", exitHandle());
    add("f16Bezel", bezelWithKeys());
    add("su27Bezel", bezel(rgb(0x141618)));
    add("sideStick", stick(0.3f));
    add("centerStick", stick(2.9f));
    add("throttle", throttle());

    add("ladder", ladder(), glowing("hud_ladder"));
    add("compassBand", compassBand(), glowing("hud_compass"));
    add("missileCone", missileCone().paint(rgb(0x0b2c17)), glowing(""));
    output.save("models/jets/fittings.glb", model);
}

}  // namespace bake
