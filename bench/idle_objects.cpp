// Objects that do nothing must cost nothing: the shipped scene against the same with 10,000 more.

#include "bench/bench.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/library.h"
#include "game/shared/names.h"
#include "tests/player/player.h"

namespace {

using namespace engine;

/// Crates with a mesh and a collider each, far out at sea.
constexpr char kCrates[] = R"(
objects:
  - repeat: {i: [0, 9999]}
    name: Crate ${i}
    layer: 18
    position: ["${40000 + 20 * (i % 100)}", 0, "${20 * floor(i / 100)}"]
    components: {MeshRenderer: {mesh: cube}, BoxCollider: {}}
)";

void addCrates(Engine& engine) {
    const std::vector<Object*> crates = engine.library().build(Value::fromYaml(kCrates, "crates"));
    engine.scene().adopt(crates);
    for (Object* crate : crates) crate->setParent(*engine.scene().find(game::names::kWorldRoot));
}

void step(Engine& engine) {
    for (int i = 0; i < 200; ++i) engine.runFrame(0.02);
}

void lookUp(Engine& engine) {
    for (int i = 0; i < 5000; ++i) {
        for (const char* path : {"FPSvucut", "blue/airport1-50", "/WORLD_DUZELT/blue", "Nothing"})
            engine.scene().find(path);
    }
}

/// With what must follow from a shift: a pose below the root, and a ray at the scenery.
void shift(Engine& engine) {
    Object& root = *engine.scene().find(game::names::kWorldRoot);
    const Object& runway = *engine.scene().find("asfalt1b");
    for (int i = 0; i < 1000; ++i) {
        root.moveInWorld({i % 2 == 0 ? 16 : -16, 0, 0});
        engine.physics().raycast(runway.position() + kUp, -kUp);
    }
}

}  // namespace

void measureIdleObjects(Results& results) {
    Player plain, crowded;
    for (Player* player : {&plain, &crowded}) player->signUp("Ada").startFreeFlight("freerunone").wait(1);
    addCrates(crowded.driver().engine());

    const auto ratio = [&](void (*work)(Engine&)) {
        return costRatio([&] { work(crowded.driver().engine()); }, [&] { work(plain.driver().engine()); });
    };
    results.add("step_ratio", ratio(step), "a physics step with 10,000 more idle objects; at most 1.5");
    results.add("find_ratio", ratio(lookUp), "a look-up by name, likewise");
    results.add("shift_ratio", ratio(shift), "a shift of the world root, likewise");
}
