// What is inside the canopy, but for the instrument panel.

#include "bake/recipes/ah64d/ah64d.h"

namespace bake::ah64d {
namespace {

constexpr Color kTub = rgb(0x33373a);
constexpr Color kTrim = rgb(0x222426);
constexpr float kFloor = 1.45f;

/// Below an eye at the origin.
Mesh seat() {
    return boxBetween({-0.27f, -0.95f, -0.3f}, {0.27f, -0.8f, 0.2f})
        .add(beam({0, -0.85f, 0.2f}, {0, -0.15f, 0.32f}, {0.5f, 0.1f}, kForward))
        .paint(rgb(0x4c4a38))
        .add(box({0.26f, 0.24f, 0.1f}).move({0, 0, 0.34f}).paint(kTrim))
        .add(boxBetween({0.27f, -0.95f, -0.05f}, {0.3f, -0.35f, 0.3f}).addMirrorImage().paint(kTrim));
}

/// A shelf beside the seat, with rows of plates and knobs.
Mesh sideConsole() {
    constexpr float kTop = 1.95f;
    Mesh mesh = boxBetween({0.34f, kFloor, -3.85f}, {0.58f, kTop, -2.55f}).paint(kTub);
    for (int row = 0; row < 5; ++row) {
        const float z = -3.7f + 0.25f * static_cast<float>(row);
        mesh.add(box({0.2f, 0.01f, 0.22f}).move({0.46f, kTop, z}).paint(kSoot));
        for (float x : {0.41f, 0.5f}) {
            const Vec3 foot(x, kTop, z + (x - 0.45f) * (row % 2 ? 1.0f : -1.0f));
            mesh.add(
                cone(foot, foot + kUp * 0.03f, 0.016f, 0.012f, 5).paint(row == 1 ? rgb(0xb03a2a) : kSteel));
        }
    }
    return mesh;
}

Mesh tub() {
    Mesh walls =
        extrude({{-4.55f, kFloor},
                 {-4.55f, 1.94f},
                 {-3.55f, 2.07f},
                 {-2.5f, 2.17f},
                 {-2.15f, 2.33f},
                 {-1, 2.58f},
                 {-1, kFloor}},
                0.02f)
            .turn({0, -90, 0})
            .edit([](Vertex& vertex) { vertex.position.x += vertex.position.z < -4 ? 0.47f : 0.58f; });
    return walls.addMirrorImage()
        .add(boxBetween({-0.5f, kFloor - 0.02f, -4.5f}, {0.5f, kFloor, -1}))
        .add(boxBetween({-0.56f, kFloor, -2.52f}, {0.56f, 2.2f, -2.48f}))
        .add(boxBetween({-0.57f, kFloor, -3.9f}, {0.57f, 1.95f, -3.88f}))
        .paint(kTub)
        // The rear seat's instruments, and the deck under the windscreen.
        .add(boxBetween({-0.44f, 2.1f, -2.45f}, {0.44f, 2.78f, -2.15f}).paint(kTrim))
        .add(boxBetween({-0.48f, 1.9f, -4.58f}, {0.48f, 1.95f, -3.9f}).paint(kTrim));
}

/// Adds a control that the rules turn away from the rest pose `restName`. `mesh` is in model axes.
void addControl(Model& model, const char* name, const char* restName, Vec3 pivot, Vec3 rest, Mesh mesh) {
    model.node(restName, pivot, rest);
    model.node(name, pivot, rest).add(mesh.turn(glm::inverse(euler(rest))), kCabin);
}

Mesh stick() {
    return pipe({{0, 0, 0}, {0, 0.25f, -0.07f}, {0, 0.42f, -0.03f}}, 0.016f)
        .paint(kSteel)
        .add(cone({0, 0, 0}, {0, 0.12f, -0.03f}, 0.09f, 0.025f, 8).paint(kSoot))
        .add(pipe({{0, 0.41f, -0.03f}, {0, 0.5f, -0.04f}, {0, 0.55f, -0.07f}}, 0.03f, 8).paint(kTrim))
        .add(box({0.08f, 0.05f, 0.06f}).move({0, 0.56f, -0.07f}).paint(kTrim))
        .add(sphere(0.012f, 6).move({0.02f, 0.575f, -0.04f}).paint(rgb(0xd23a2a)))
        .add(sphere(0.012f, 6).move({-0.018f, 0.575f, -0.04f}).paint(kSteel));
}

Mesh collective() {
    return cylinder({0, 0, 0}, {0, 0.05f, -0.2f}, 0.014f, 6)
        .paint(kSteel)
        .add(cylinder({0, 0.045f, -0.18f}, {0, 0.075f, -0.3f}, 0.028f, 8).paint(kTrim))
        .add(box({0.07f, 0.05f, 0.05f}).move({0, 0.08f, -0.32f}).paint(rgb(0xc9a93c)))
        .add(cylinder({-0.03f, 0, 0}, {0.03f, 0, 0}, 0.06f, 10).paint(kTrim));
}

/// A toggle that points up at the pilot; its second position is 50 degrees lower.
Mesh toggle(Color knob) {
    return cone({0, 0, 0}, {0, 0, 0.04f}, 0.005f, 0.007f, 6)
        .paint(kSteel)
        .add(sphere(0.014f, 10).move({0, 0, 0.045f}).paint(knob))
        .turn({-32, 0, 0});
}

}  // namespace

void addCabin(Model& model) {
    Mesh fixed =
        tub().add(sideConsole().addMirrorImage()).add(seat().move(kEye)).add(seat().move({0, 3.05f, -1.45f}));
    model.node("cabin").add(fixed, kCabin).extras = {
        {"castShadows", false}, {"receiveShadows", false}, {"maxDistance", 150.0}};
    // These rest poses make the stick lean the way the helicopter will go.
    addControl(model, "joyorj", "joyorjyon", {0, kFloor, -3.42f}, {0, 180, -90}, stick());
    addControl(model, "Thorleobj", "Thorleobjorjyon", {0.31f, 1.88f, -3.15f}, {0, 0, 0}, collective());
    model.node("EngineSwitch").add(toggle(rgb(0xe0452f)), kCabin);
    model.node("ExitSwitch").add(toggle(rgb(0xf0c23a)), kCabin);
}

}  // namespace bake::ah64d
