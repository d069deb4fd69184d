#include "tests/game/combat/range.h"

#include <gtest/gtest.h>

#include "engine/render/animation.h"

using namespace game;

namespace {

constexpr char kRange[] = R"(
objects:
  - name: WORLD_DUZELT
    layer: 18
    components: {SimulationFrame: {}}
    children:
      - {name: Ground, position: [0, -150, 0], components: {BoxCollider: {size: [90000, 100, 90000]}}}
      - {name: blue}
  - name: FPSvucut
    layer: 9
    components: {Fpscontrolsc: {enabled: false}, SphereCollider: {radius: 0.5}}
    children:
      - {name: tufek}
      - name: ArmyPilot
        children: [{name: ArmyPilot, components: {Animation: {}}}]
  - {name: Oyuncont, components: {Oyuncontrol: {enabled: false}}}
  - {name: Riseslider, components: {Slider: {}}}
  - {name: Fireguntxtobj, components: {Text: {}}}
  - include: scenes/game/weapons.yaml
)";

constexpr char kJet[] = R"(
objects:
  - name: New jet
    tag: Ucak
    components: {F16: {enabled: false, team: blue, AudioSource4: .}, SoundSource: {}}
    children:
      - {name: Meshtrigger, components: {BoxCollider: {size: [6, 3, 8], trigger: true}}}
      - {name: td_carpmayacaksin, position: [0, 50, 0]}
      - {name: inmeyeri, position: [9, 0, 0]}
      - {name: pilonlar, components: {Text3D: {}}}
      - name: gun
        children:
          - name: Afterburner
            components: {ParticleSystem: {startSize: 0}}
            children: [{name: Glow, components: {ParticleSystem: {startSize: 0}}}]
      - name: pilon
        children:
          - {name: p1, children: [{use: aimMissile, name: AIM}]}
          - {repeat: {i: [2, 8]}, name: "p${i}"}
          - {name: p9, children: [{use: agmMissile, name: AGM}]}
          - {name: p10}
)";

}  // namespace

Range::Range() : TestWorld(kRange) {
    auto clips = std::make_shared<AnimationSet>();
    clips->clips = {{.name = "Idle", .seconds = 1}, {.name = "Run Firing", .seconds = 1}};
    get<Animation>("ArmyPilot/ArmyPilot").clips = clips;
}

Range::~Range() {
    EXPECT_EQ(scene().handlerErrors(), 0);
}

F16& Range::addJet(const std::string& name, Vec3 position) {
    add(kJet);
    Object& jet = (*this)["New jet"];
    jet.setName(name);
    jet.setParent((*this)["WORLD_DUZELT"]);
    jet.setPosition(position);
    return jet.get<F16>();
}

F16& Range::flyJet() {
    F16& jet = addJet("F16-01", Vec3(0));
    jet.speed = 400;
    jet.object().setParent(nullptr);
    (*this)["FPSvucut"].setParent(jet.object());
    return jet;
}

Object& Range::place(const std::string& templateName, const std::string& name, Vec3 position) {
    Object& object = spawn(templateName, &(*this)["WORLD_DUZELT"]);
    object.setName(name);
    object.setPosition(position);
    return object;
}

int Range::count(std::string_view name) {
    int found = 0;
    scene().forEachObject([&](const Object& object) { found += object.name() == name; });
    return found;
}
