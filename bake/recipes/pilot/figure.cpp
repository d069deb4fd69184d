// The figure is a tree of rigid limbs, and its clips turn them at the joints.

#include <cmath>

#include "bake/recipes/pilot/pilot.h"

namespace bake {
namespace {

constexpr Color kSuit = rgb(0x66704f), kVest = rgb(0x3f4634), kWebbing = rgb(0x22261d),
                kLeather = rgb(0x24201c);
constexpr Color kHelmet = rgb(0xc4c8cc), kVisor = rgb(0x16202c), kPatch = rgb(0x2f63b8);
constexpr float kHipHeight = 0.96f, kThigh = 0.44f, kShin = 0.44f;

const Material kCloth{.name = "flight suit"};
const Material kGloss{.name = "helmet", .roughness = 0.35f};

Mesh blob(Vec3 center, Vec3 radii, Color color, int sides = 10) {
    return sphere(1, sides).turn({90, 0, 0}).scale(radii).move(center).paint(color);
}

/// A tapering limb with a round joint at its upper end.
Mesh limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    return cone(from, to, fromRadius, toRadius, 8)
        .paint(kSuit)
        .add(blob(from, Vec3(fromRadius * 1.04f), kSuit, 8));
}

void addLeg(Node& hips, const std::string& side, float x) {
    Node& thigh = hips.child(side + " thigh", {x, -0.02f, 0});
    thigh.add(limb({}, {0, -kThigh, 0}, 0.098f, 0.072f), kCloth);
    thigh.add(box({0.05f, 0.16f, 0.12f}).move({x * 0.75f, -0.24f, 0}).paint(kVest), kCloth);
    Node& shin = thigh.child(side + " shin", {0, -kThigh, 0});
    shin.add(limb({}, {0, -0.3f, 0}, 0.072f, 0.058f), kCloth);
    shin.add(cone({0, -0.28f, 0}, {0, -kShin, 0}, 0.062f, 0.056f, 8).paint(kLeather), kCloth);
    shin.add(blob({0, -kShin - 0.01f, 0.05f}, {0.06f, 0.055f, 0.145f}, kLeather, 8), kCloth);
}

/// Both arms hold the rifle, which hangs on the head so that it points where he looks.
Mesh arm(Vec3 shoulder, Vec3 elbow, Vec3 hand) {
    return limb(shoulder, elbow, 0.066f, 0.052f)
        .add(limb(elbow, hand, 0.052f, 0.036f))
        .add(blob(hand, {0.042f, 0.042f, 0.055f}, kLeather, 8))
        .add(blob(glm::mix(shoulder, elbow, 0.25f) + Vec3(shoulder.x * 0.22f, 0, 0), {0.022f, 0.04f, 0.04f},
                  kPatch, 6));
}

Mesh torso() {
    const Outline profile{{0, -0.08f},    {0.17f, -0.04f}, {0.165f, 0.12f}, {0.2f, 0.36f},
                          {0.18f, 0.48f}, {0.06f, 0.54f},  {0.055f, 0.6f}};
    Mesh mesh = lathe(profile, 12).turn({-90, 0, 0}).scale({1, 1, 0.66f}).paint(kSuit);
    mesh.add(blob({0, 0.3f, 0}, {0.205f, 0.2f, 0.155f}, kVest));
    mesh.add(cylinder({0, 0.02f, 0}, {0, 0.07f, 0}, 0.175f).scale({1, 1, 0.7f}).paint(kWebbing));
    // The parachute's pack and harness.
    mesh.add(blob({0, 0.29f, -0.16f}, {0.17f, 0.22f, 0.1f}, kVest));
    for (const float x : {-0.09f, 0.09f}) {
        mesh.add(beam({x, 0.05f, -0.2f}, {x, 0.3f, -0.25f}, {0.035f, 0.012f}).paint(kWebbing));
        mesh.add(beam({x, 0.3f, -0.25f}, {x, 0.52f, -0.12f}, {0.035f, 0.012f}).paint(kWebbing));
        mesh.add(beam({x, 0.06f, 0.13f}, {x, 0.46f, 0.125f}, {0.04f, 0.03f}, kForward).paint(kWebbing));
    }
    mesh.add(arm({0.21f, 0.44f, 0}, {0.28f, 0.24f, 0.12f}, {0.18f, 0.39f, 0.36f}));
    mesh.add(arm({-0.21f, 0.44f, 0}, {-0.09f, 0.28f, 0.3f}, {0.15f, 0.45f, 0.57f}));
    return mesh;
}

/// Around the eyes. Every part faces away from them, so that none is seen from inside.
Mesh helmet() {
    Mesh visor = blob({}, {0.137f, 0.142f, 0.152f}, kVisor, 16);
    visor.keep([](Vec3 center, Vec3) { return center.z > 0.03f && std::abs(center.y) < 0.06f; });
    Mesh mask = blob({}, {0.1f, 0.16f, 0.175f}, kVest, 12);
    mask.keep([](Vec3 center, Vec3) { return center.z > 0.05f && center.y < -0.04f; });
    return blob({}, {0.13f, 0.14f, 0.145f}, kHelmet, 16).add(visor).add(mask);
}

/// How the legs swing: `stride` is the thigh's greatest angle, forward about x and sideways about z.
struct Gait {
    const char* name;
    float seconds;
    Vec3 stride;
    float kneeBend, bounce;
};

Clip clipOf(const Gait& gait) {
    constexpr int kKeys = 16;
    Track hips{"hips"}, thighs[] = {{"left thigh"}, {"right thigh"}},
                        shins[] = {{"left shin"}, {"right shin"}};
    for (int key = 0; key <= kKeys; ++key) {
        const float time = gait.seconds * key / kKeys;
        const float phase = glm::radians(360.0f * key / kKeys);
        hips.positions.push_back({time, {0, kHipHeight - gait.bounce * (1 - std::cos(2 * phase)) / 2, 0}});
        for (int leg = 0; leg < 2; ++leg) {
            const float side = leg == 0 ? -1 : 1;
            // The knee bends while its leg swings through.
            const float lift = gait.kneeBend * std::max(0.0f, side * std::cos(phase));
            const Vec3 stance(-lift * 0.35f, 0, side * 3);
            thighs[leg].rotations.push_back({time, euler(stance + gait.stride * (side * std::sin(phase)))});
            shins[leg].rotations.push_back({time, euler(3 + lift, 0, 0)});
        }
    }
    return {gait.name, {hips, thighs[0], thighs[1], shins[0], shins[1]}};
}

}  // namespace

Model pilotFigure() {
    Model model;
    Node& hips = model.node("hips", {0, kHipHeight, 0});
    hips.add(torso(), kCloth);
    hips.child("helmet", {0, 1.65f - kHipHeight, 0}).add(helmet(), kGloss);
    addLeg(hips, "left", -0.095f);
    addLeg(hips, "right", 0.095f);

    // The two runs are played four times as fast.
    for (const Gait& gait :
         {Gait{"Idle", 6, {}, 0, 0.006f}, Gait{"Run_Forwards", 2.2f, {-42, 0, 0}, 75, 0.035f},
          Gait{"Run_backwards", 2.4f, {32, 0, 0}, 55, 0.025f},
          Gait{"Strafe Left", 0.6f, {0, 0, -14}, 35, 0.015f},
          Gait{"Strafe Right", 0.6f, {0, 0, 14}, 35, 0.015f},
          Gait{"Run Firing", 0.24f, {-3, 0, 0}, 4, 0.012f}}) {
        model.clips.push_back(clipOf(gait));
    }
    return model;
}

}  // namespace bake
