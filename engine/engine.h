#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace engine {

class Ads;
class Audio;
class Graphics;
class Http;
class Input;
class Library;
class Physics;
class Registry;
class Scene;
class Store;
class Ui;

struct EngineOptions {
    /// The baked data.
    std::string contentFolder;
    /// The player's own folder: the settings store and downloaded files.
    std::string dataFolder;
    /// The scene files by index.
    std::vector<std::string> scenes;
    /// Settings that content can use as ${name}.
    std::map<std::string, std::string> settings;
    /// Adds the game's component classes, in the order in which their handlers run.
    std::function<void(Registry&)> addComponents;
    std::uint64_t seed = 1;
    /// The screen in pixels.
    int width = 1280, height = 720;
    /// Whether to open the sound card. Sounds keep their timing without it.
    bool soundDevice = false;
    /// Whether each frame first waits for the network answers under way, so that a run repeats exactly.
    bool waitForNetwork = false;
};

/// A scene load that spreads over several frames.
struct SceneLoad {
    int index = 0;
    /// 0 to 1.
    float progress = 0;
    bool done = false;
};

/// One running game: the scene, the systems around it, and the order of a frame. It has no globals, so
/// several can run in one process.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    const EngineOptions& options() const { return options_; }
    Clock& clock() { return clock_; }
    /// The game's random numbers. Anything that depends on drawing or sound must use a generator of its own.
    Random& random() { return random_; }
    Scene& scene();
    Library& library();
    Physics& physics();
    Graphics& graphics();
    Audio& audio();
    Ui& ui();
    Input& input();
    Store& store();
    Http& http();
    Ads& ads();

    /// Runs one frame, `realSeconds` after the last: the physics steps due, UI events, network callbacks,
    /// frame handlers, late-frame handlers. Drawing is the caller's choice.
    void runFrame(double realSeconds);

    /// Replaces the scene at once. Not for use inside a handler. Throws ContentError.
    void openScene(int index);
    /// Replaces the scene when the UI events, or else the frame, are over.
    void loadScene(int index);
    /// Replaces the scene a few frames from now, while the current one keeps running.
    std::shared_ptr<const SceneLoad> loadSceneInBackground(int index);
    /// -1 before the first scene.
    int sceneIndex() const { return sceneIndex_; }

    /// Asks the program to end after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Whether the window keeps the screen from going to sleep.
    bool keepScreenAwake = false;

private:
    struct Systems;

    void runPhysicsStep();
    void advanceSceneLoad();
    void openRequestedScene();

    EngineOptions options_;
    Clock clock_;
    Random random_;
    std::unique_ptr<Systems> systems_;
    int sceneIndex_ = -1;
    bool quitRequested_ = false;
};

}  // namespace engine
