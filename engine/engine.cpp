/*
 * Builds the systems of one game, runs its frames and swaps its scenes. The constructor creates
 * the systems and defines the templates, and runFrame() then drives the rest in a fixed order. A
 * scene change asked for with loadScene() waits in `requestedScene` until openRequestedScene()
 * takes it, at two points of the frame that lie outside the handler passes. A background load ends
 * in that same request.
 */
#include "engine/engine.h"

#include <optional>

#include "engine/ads/ads.h"
#include "engine/audio/audio.h"
#include "engine/components.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/library.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

Registry makeRegistry(const EngineOptions& options) {
    Registry registry;
    if (options.addComponents) options.addComponents(registry);
    addEngineComponents(registry);
    return registry;
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, so a system must stand below
// those it is given: `scene` below `registry`, and `ui` below `scene` and `input`.
struct Engine::Systems {
    explicit Systems(Engine& owner) : engine(owner) {}

    Engine& engine;
    const EngineOptions& options = engine.options();
    Registry registry = makeRegistry(options);
    Store store{options.dataFolder};
    Graphics graphics{engine};
    Http http;
    Ads ads;
    Scene scene{engine, registry, engine.clock()};

    Physics physics{scene};
    Audio audio{scene};
    Input input{engine.clock()};
    Ui ui{scene, engine.clock(), input, Vec2(options.width, options.height)};

    std::unique_ptr<Library> library =
        std::make_unique<Library>(scene, folderSource(options.contentFolder),
                                  Variables(options.settings.begin(), options.settings.end()));

    std::optional<int> requestedScene;
    std::shared_ptr<SceneLoad> load;
};

// Systems reads options() and clock() while it is built, so `options_` and `clock_` must stay
// declared before `systems_`. Until it is complete `systems_` is null, and no constructor in it
// may call scene() or the other accessors.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), systems_(std::make_unique<Systems>(*this)) {
    for (const std::string& path : library().assets().source().list("templates")) {
        if (path.ends_with(".yaml")) library().define(library().document(path));
    }
    graphics().overlay = [this](DrawList& list) { ui().draw(list, graphics().fonts()); };
    if (options_.soundDevice) audio().openSoundCard();
}

Engine::~Engine() {
    // Components and templates go first, while the systems that they use are still there.
    scene().clear(true);
    scene().freeDeleted();
    systems_->library.reset();
    scene().freeDeleted();
    store().flush();
}

void Engine::runFrame(double realSeconds) {
    clock_.beginFrame(realSeconds);
    while (clock_.nextStep()) runPhysicsStep();
    ui().dispatch();
    // Opens what physics handlers or UI events asked for, so that the frame handlers below already
    // run in the new scene. The second call picks up requests from later in the frame, a finished
    // background load included.
    openRequestedScene();

    if (options_.waitForNetwork) http().waitForAnswers();
    http().deliver();

    scene().run(Scene::Pass::Frame);
    scene().run(Scene::Pass::LateFrame);
    scene().freeDeleted();
    advanceSceneLoad();
    openRequestedScene();
    audio().update();
    store().flush();
}

void Engine::runPhysicsStep() {
    scene().run(Scene::Pass::PhysicsStep);
    physics().step();
    scene().freeDeleted();
}

void Engine::openScene(int index) {
    // An index out of range, negative ones too, throws in at(). The new objects are built before
    // the old scene is cleared, so a failure up to there leaves the current scene in place.
    const Value& document = library().document(options_.scenes.at(static_cast<std::size_t>(index)));
    const std::vector<Object*> objects = library().build(document);
    scene().clear();
    scene().freeDeleted();
    sceneIndex_ = index;
    clock_.restartSceneTime();
    scene().adopt(objects);
    scene().runStarts();
}

void Engine::loadScene(int index) {
    systems_->requestedScene = index;
}

void Engine::openRequestedScene() {
    // The request is emptied before the scene opens, so a loadScene() made while it starts is kept
    // for the next call.
    if (const std::optional<int> index = std::exchange(systems_->requestedScene, {})) openScene(*index);
}

std::shared_ptr<const SceneLoad> Engine::loadSceneInBackground(int index) {
    return systems_->load = std::make_shared<SceneLoad>(SceneLoad{.index = index});
}

void Engine::advanceSceneLoad() {
    SceneLoad* const load = systems_->load.get();
    if (!load) return;
    // Two frames, so that the screen can say what the wait is for.
    load->progress += 0.5f;
    // A load begun in a frame handler stands at 0.5 when that frame ends and at 1 when the next
    // one does.
    load->done = load->progress >= 1;
    if (!load->done) return;
    loadScene(load->index);
    systems_->load.reset();
}

Scene& Engine::scene() {
    return systems_->scene;
}

Library& Engine::library() {
    return *systems_->library;
}

Physics& Engine::physics() {
    return systems_->physics;
}

Graphics& Engine::graphics() {
    return systems_->graphics;
}

Audio& Engine::audio() {
    return systems_->audio;
}

Ui& Engine::ui() {
    return systems_->ui;
}

Input& Engine::input() {
    return systems_->input;
}

Http& Engine::http() {
    return systems_->http;
}

Ads& Engine::ads() {
    return systems_->ads;
}

Store& Engine::store() {
    return systems_->store;
}

}  // namespace engine
