// The convoy's cargo truck and the enemy's gun truck. They stand on the origin and face +z.

#include "bake/toolkit/toolkit.h"

namespace bake {
namespace {

const Material kPaint{.name = "truck_paint", .texture = "textures/truck_grime.png", .roughness = 0.85f};

constexpr Color kChassis = rgb(0x26282a);
constexpr Color kWindow = rgb(0x2a4552);
/// Larger than life, so that a pilot can find and hit them.
constexpr float kSize = 1.15f;

/// Tiles, and darkens whatever colour a part has.
Image grime() {
    const Noise noise(5, 4);
    return Image::generate(128, 128, [&](Vec2 uv) {
        return shade(colors::kWhite, 0.9f + 0.13f * noise.fractal(uv * 4.0f, 5, 0.6f));
    });
}

/// A body of the given width from its side view, whose x is the truck's z.
Mesh fromSide(const Outline& side, float width) {
    return extrude(side, width).turn({0, -90, 0});
}

Mesh runningGear(Color hubs) {
    Mesh side;
    for (float z : {2.9f, -1.5f, -3.0f}) {
        side.add(cylinder({0.95f, 0.66f, z}, {1.48f, 0.66f, z}, 0.66f, 10).paint(rgb(0x1d1e1f)));
        side.add(polygon(ellipse({}, Vec2(0.33f), 8)).turn({0, -90, 0}).move({1.49f, 0.66f, z}).paint(hubs));
    }
    side.add(cylinder({1.1f, 1.0f, -0.3f}, {1.1f, 1.0f, 1.3f}, 0.32f, 6).paint(kChassis));  // fuel tank
    side.add(plate({0.34f, 0.24f}).turn({0, 180, 0}).move({1.08f, 1.6f, 4.21f}).paint(rgb(0xfff3c8)));
    side.add(plate({0.3f, 0.16f}).move({1.15f, 1.5f, -4.22f}).paint(rgb(0xd0281c)));
    return side.addMirrorImage()
        .add(boxBetween({-0.8f, 0.7f, -4.1f}, {0.8f, 1.4f, 4}).paint(kChassis))
        .add(boxBetween({-1.5f, 0.95f, 4.1f}, {1.5f, 1.3f, 4.45f}).paint(kChassis));
}

/// With a bonnet, and windows of the given height below its roof.
Mesh cab(Color paint, Color doors, float windowHeight) {
    constexpr float kSlope = 0.3f;
    Mesh mesh =
        fromSide({{1.2f, 1.3f}, {1.2f, 3.3f}, {2.7f, 3.3f}, {3.0f, 2.3f}, {4.2f, 2.1f}, {4.2f, 1.3f}}, 2.7f)
            .paint(paint);
    const float top = 3.15f, bottom = top - windowHeight;
    const float topZ = 2.76f, bottomZ = topZ + kSlope * windowHeight;
    Mesh glass;
    glass.addQuad({1.2f, top, topZ}, {0.06f, top, topZ}, {0.06f, bottom, bottomZ}, {1.2f, bottom, bottomZ});
    glass.addQuad({1.36f, top, 1.6f}, {1.36f, top, topZ - 0.2f}, {1.36f, bottom, bottomZ - 0.2f},
                  {1.36f, bottom, 1.6f});
    glass.paint(kWindow)
        .add(plate({1.0f, 0.65f}).turn({0, -90, 0}).move({1.36f, 1.9f, 2.15f}).paint(doors))
        .add(boxBetween({1.3f, 1.36f, 2.1f}, {1.55f, 1.46f, 3.75f}).paint(shade(paint, 0.8f)));
    return mesh.add(glass.addMirrorImage())
        .add(plate({1.5f, 0.6f}).turn({0, 180, 0}).move({0, 1.7f, 4.21f}).paint(kChassis))
        .add(cylinder({1.25f, 1.4f, 1.05f}, {1.25f, 3.6f, 1.05f}, 0.09f, 5).paint(kChassis));
}

/// Canvas that sags between its hoops.
Mesh tarpaulin(Color canvas) {
    const Outline hoop = symmetric({{0, 4.0f}, {0.9f, 3.92f}, {1.42f, 3.55f}, {1.48f, 2.2f}, {0, 2.2f}});
    std::vector<Section> sections;
    for (int i = 0; i <= 8; ++i) {
        Section ring = section(hoop, glm::mix(-4.15f, 0.85f, static_cast<float>(i) / 8));
        for (Vec3& point : ring) point *= i % 2 ? Vec3(0.96f, 0.98f, 1) : Vec3(1);
        sections.push_back(ring);
    }
    return loft(sections, Ends::Closed, 40).paint(canvas);
}

Mesh cargoTruck() {
    constexpr Color kSand = rgb(0xb8a274), kBlue = rgb(0x2f74d0);
    return runningGear(kSand)
        .add(cab(kSand, kBlue, 0.7f))
        .add(boxBetween({-1.5f, 1.4f, -4.2f}, {1.5f, 2.25f, 0.9f}).paint(shade(kSand, 0.9f)))
        .add(tarpaulin(rgb(0xd2c59c)))
        .add(box({2.2f, 0.04f, 1.1f}).move({0, 3.31f, 1.95f}).paint(kBlue));
}

/// Black with red bands. Its turret is added in content/templates/trucks.yaml.
Mesh gunTruck() {
    constexpr Color kBlack = rgb(0x34363a), kRed = rgb(0xd8281c);
    Mesh mesh = runningGear(kRed).add(cab(kBlack, kRed, 0.3f));
    mesh.add(fromSide({{-4.2f, 1.4f}, {-4.2f, 2.5f}, {-3.6f, 3.2f}, {1.0f, 3.2f}, {1.0f, 1.4f}}, 3)
                 .paint(kBlack))
        .add(box({2.3f, 0.04f, 1.2f}).move({0, 3.31f, 1.95f}).paint(kRed))
        .add(fromSide({{4.4f, 0.6f}, {4.3f, 1.45f}, {4.95f, 0.6f}}, 3.1f).paint(kRed));  // ram
    for (float z : {-3.3f, -2.1f, -0.9f}) {
        mesh.add(
            fromSide({{z, 1.6f}, {z + 0.7f, 3.0f}, {z + 1.3f, 3.0f}, {z + 0.6f, 1.6f}}, 3.04f).paint(kRed));
    }
    return mesh;
}

Model truck(Mesh mesh) {
    Model model;
    model.node("body").add(mesh.scale(kSize).projectTiles(4), kPaint).extras["maxDistance"] = 3500.0;
    return model;
}

}  // namespace

void runRecipe(Output& output) {
    output.save(kPaint.texture, grime());
    output.save("models/cargo_truck.glb", truck(cargoTruck()));
    output.save("models/gun_truck.glb", truck(gunTruck()));
}

}  // namespace bake
