/*
 * Builds the weapons and the sensor turret from simple solids, with the nose toward -z. The rack
 * and the pod come back as plain meshes, while the gun is added to a model the caller owns and the
 * turret gets a model of its own. Colours are painted into the meshes part by part, so a part must
 * be painted before it joins others that keep their own colour. Gun and turret meshes are drawn in
 * model axes and then turned into those of their nodes.
 */
#include "bake/recipes/ah64d/ah64d.h"

namespace bake::ah64d {
namespace {

Mesh missile() {
    Mesh mesh = cylinder({0, 0, -0.62f}, {0, 0, 0.8f}, 0.085f, 8).paint(rgb(0x24272a));
    // The yellow band's radius is 0.088 against the body's 0.085, so it stands clear of the
    // surface and does not flicker against it.
    mesh.add(lathe({{0, -0.8f}, {0.055f, -0.75f}, {0.085f, -0.62f}}, 8).paint(rgb(0x8fa6ad)))
        .add(cylinder({0, 0, -0.42f}, {0, 0, -0.36f}, 0.088f, 8, Ends::Open).paint(rgb(0xd8b23a)));
    // Two crossed plates make the four fins. The first turn lays the plate along the body, the
    // second rolls it about the missile's axis, so their order matters.
    for (float angle : {45, -45})
        mesh.add(plate({0.34f, 0.3f})
                     .addBackFaces()
                     .turn({90, 0, 0})
                     .turn({0, 0, angle})
                     .move({0, 0, 0.62f})
                     .paint(kGunMetal));
    return mesh;
}

/// From model axes into those of a node that rests at kGunRest.
Mesh& intoGunAxes(Mesh& mesh) {
    // Cancels the node's rest rotation, so that the part appears at rest just as it was drawn.
    // Only the rotation is undone: parts must be drawn about the node's origin.
    return mesh.turn(glm::inverse(euler(kGunRest)));
}

}  // namespace

Mesh missileRack() {
    Mesh rack = boxBetween({-0.05f, -0.15f, -0.35f}, {0.05f, 0.32f, 0.5f});
    for (float y : {0.24f, -0.08f}) rack.add(box({0.42f, 0.05f, 0.8f}).move({0, y, 0.08f}));
    // Painted before the missiles join, or they would lose their own colours.
    rack.paint(shade(kOlive, 0.8f));
    // Each missile hangs right under its rail: the rail's underside is at 0.24 - 0.025 = 0.215,
    // and the missile's top at 0.13 + 0.085 = 0.215.
    for (float y : {0.13f, -0.19f}) rack.add(missile().move({0.17f, y, 0}).addMirrorImage());
    return rack;
}

Mesh rocketPod() {
    Mesh pod = cylinder({0, 0, -0.75f}, {0, 0, 0.75f}, 0.24f, 14).paint(shade(kOlive, 0.92f));
    Mesh mouths;
    const auto mouth = [&](Vec2 at) {
        mouths.add(polygon(ellipse(at, Vec2(0.038f), 6)).move({0, 0, -0.755f}));
    };
    // One mouth in the middle, six around it and twelve outside, 19 in all, set 0.005 ahead of the
    // pod's end so that they show on it.
    mouth({0, 0});
    for (float angle = 0; angle < 360; angle += 60) mouth(direction(angle) * 0.09f);
    for (float angle = 0; angle < 360; angle += 30) mouth(direction(angle) * 0.178f);
    // The half turn puts a second set on the rear end. The copy is made after the painting and so
    // carries the soot.
    return pod.add(mouths.paint(kSoot)).add(Mesh(mouths).turn({0, 180, 0}));
}

void addGun(Model& model) {
    Mesh mount = cylinder({0, 0.16f, 0}, {0, 0.34f, 0}, 0.26f, 10).paint(shade(kOlive, 0.75f));
    mount.add(boxBetween({0.12f, -0.08f, -0.1f}, {0.17f, 0.2f, 0.1f}).addMirrorImage().paint(kGunMetal));
    Mesh gun =
        boxBetween({-0.11f, -0.11f, -0.4f}, {0.11f, 0.1f, 0.45f})
            .add(cone({0, 0, -0.4f}, {0, 0, -1.45f}, 0.05f, 0.035f, 6))
            .add(cylinder({0, 0, -1.45f}, {0, 0, -1.62f}, 0.06f, 6))
            .add(
                pipe({{0.14f, 0.1f, 0.3f}, {0.14f, -0.16f, 0.2f}, {0.14f, -0.16f, -0.5f}, {0, -0.04f, -0.8f}},
                     0.015f, 4)
                    .addMirrorImage())
            .paint(kGunMetal);
    // The gun is a child of the mount, so it follows the mount's turns and can also move by
    // itself. The child has no rest rotation of its own, which is why the same conversion serves
    // both meshes.
    model.node("gunm", {0, 0.58f, -3.2f}, kGunRest)
        .add(intoGunAxes(mount), kFittings)
        .child("gun")
        .add(intoGunAxes(gun), kFittings);
}

/// A drum on each side of the nose's axis, each with its window, and the night sight on top.
Model sensorPod() {
    // The profile gives radius and distance along the axis, and returns to radius 0 to close both
    // ends. The turn lays the axis along x, so the drum spans x 0.08 to 0.44 before it is
    // mirrored.
    Mesh drum =
        lathe({{0, 0.44f}, {0.2f, 0.42f}, {0.29f, 0.33f}, {0.29f, 0.08f}, {0, 0.08f}}, 12).turn({0, 90, 0});
    Mesh housing = drum.addMirrorImage()
                       .add(box({0.18f, 0.5f, 0.5f}))
                       .add(cylinder({0, 0.25f, 0.05f}, {0, 0.46f, 0.05f}, 0.17f, 10))
                       .add(boxBetween({0.1f, -0.16f, -0.3f}, {0.36f, 0.16f, 0}).addMirrorImage())
                       .paint(shade(kOlive, 0.9f));
    // The windows sit 0.005 ahead of the housing's faces. They are a mesh apart because glass
    // needs a reflective material of its own.
    Mesh windows = plate({0.21f, 0.26f}).move({0.23f, 0, -0.305f}).paint(rgb(0x1c4a58));
    windows.add(polygon(ellipse({-0.23f, 0}, Vec2(0.11f), 10)).move({0, 0, -0.305f}).paint(rgb(0x7a4a1c)))
        .add(plate({0.12f, 0.1f}).move({0, 0.37f, -0.125f}).paint(rgb(0x1c4a58)));
    Model model;
    model.node("turret")
        .add(intoGunAxes(housing), kFittings)
        .add(intoGunAxes(windows),
             {.name = "ah64d_optics", .roughness = 0.1f, .extras = {{"reflectivity", 0.6}}});
    return model;
}

}  // namespace bake::ah64d
