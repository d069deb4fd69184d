/*
 * Runs an engine around scenes given as YAML, in whole frames of 0.02 s. Objects enter through add
 * or spawn, and both run the starts before they return, so content is started before the next
 * frame.
 */
#include "tests/support/test_world.h"

#include <cmath>

#include "engine/core/files.h"
#include "engine/scene/library.h"
#include "game/game.h"

namespace {

constexpr double kStepSeconds = 0.02;

}  // namespace

// dataFolder_ is declared before engine_, so its path exists here and it outlives the engine.
TestWorld::TestWorld(const std::string& yaml, AddComponents addComponents)
    : engine_({.contentFolder = engine::bakedDataFolder(),
               .dataFolder = dataFolder_.path(),
               .addComponents = [addComponents](engine::Registry& registry) {
                   game::addComponents(registry);
                   if (addComponents) addComponents(registry);
               }}) {
    add(yaml);
}

void TestWorld::add(const std::string& yaml) {
    scene().adopt(engine_.library().build(engine::Value::fromYaml(yaml, "test.yaml")));
    scene().runStarts();
}

engine::Object& TestWorld::spawn(std::string_view templateName, engine::Object* parent) {
    engine::Object& copy = scene().copy(*engine_.library().findTemplate(templateName), parent);
    scene().runStarts();
    return copy;
}

void TestWorld::steps(int count) {
    for (int i = 0; i < count; ++i) engine_.runFrame(kStepSeconds);
}

void TestWorld::seconds(double duration) {
    // Rounds to the nearest step: 0.5 gives 25, and 0.005 gives none.
    steps(static_cast<int>(std::lround(duration / kStepSeconds)));
}
