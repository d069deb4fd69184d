// The missiles, in the jets' model units, with the nose toward +z.

#include "bake/recipes/combat/combat.h"

namespace bake {
namespace {

constexpr int kSides = 8;

struct Fin {
    /// Where it meets the body, and its tip, each from back to front.
    Vec2 root, tip;
    float reach;
};

/// Four fins in a cross, turned so that none stands in the pylon's way.
Mesh finSet(const Fin& fin, float bodyRadius, Color color) {
    const float inner = bodyRadius * 0.9f;
    Mesh one;
    one.addQuad({0, fin.reach, fin.tip.x}, {0, fin.reach, fin.tip.y}, {0, inner, fin.root.y},
                {0, inner, fin.root.x});
    one.addBackFaces().paint(color);
    Mesh set;
    for (float angle : {45.0f, 135.0f, 225.0f, 315.0f}) set.add(Mesh(one).turn(Vec3(0, 0, angle)));
    return set;
}

struct Band {
    float until;
    Color color;
};

/// A tube from `tail` forward in bands of colour, closed by the motor's dark nozzle.
Mesh body(float radius, float tail, const std::vector<Band>& bands) {
    Mesh mesh = lathe({{0, tail + 0.1f}, {radius, tail}}, kSides).paint(rgb(0x26221f));
    for (const Band& band : bands) {
        mesh.add(lathe({{radius, tail}, {radius, band.until}}, kSides).paint(band.color));
        tail = band.until;
    }
    return mesh;
}

const Color kWarheadBand = rgb(0xe3bb2a), kMotorBand = rgb(0x7a4a28);

Mesh airToAirMissile() {
    constexpr float kRadius = 0.25f;
    const Color skin = rgb(0xd5d8da), fins = rgb(0x8d9398);
    return body(kRadius, -4.4f,
                {{-1.4f, skin}, {-1.2f, kMotorBand}, {1.7f, skin}, {1.9f, kWarheadBand}, {3.1f, skin}})
        .add(lathe({{kRadius, 3.1f}, {0.18f, 3.8f}, {0, 4.5f}}, kSides).paint(rgb(0xf4f1e8)))
        .add(finSet({{-4.35f, -3.4f}, {-4.35f, -4.0f}, 0.8f}, kRadius, fins))
        .add(finSet({{-0.1f, 0.9f}, {-0.1f, 0.05f}, 0.68f}, kRadius, fins));
}

Mesh airToGroundMissile() {
    constexpr float kRadius = 0.4f;
    const Color skin = rgb(0x6b7353), fins = rgb(0x565d44);
    return body(kRadius, -3.2f,
                {{-1.2f, skin}, {-1.0f, kMotorBand}, {1.5f, skin}, {1.75f, kWarheadBand}, {2.4f, skin}})
        .add(lathe({{kRadius, 2.4f}, {0.27f, 2.95f}}, kSides).paint(skin))
        .add(lathe({{0.27f, 2.95f}, {0.16f, 3.14f}, {0, 3.2f}}, kSides).paint(rgb(0x1b2b38)))
        .add(finSet({{-2.45f, 0.7f}, {-2.45f, -2.1f}, 0.98f}, kRadius, fins))
        .add(finSet({{-3.15f, -2.65f}, {-3.15f, -2.65f}, 0.98f}, kRadius, fins));
}

}  // namespace

void bakeMissiles(Output& output) {
    const Material paint{.roughness = 0.5f};
    saveCombatModel(output, "aim", airToAirMissile(), paint);
    saveCombatModel(output, "agm", airToGroundMissile(), paint);
}

}  // namespace bake
