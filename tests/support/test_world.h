#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "tests/support/temp_folder.h"

/// The real engine with the game's components, baked data and templates, around a small scene of the test's
/// own. For the shipped scenes, use Player.
class TestWorld {
public:
    using AddComponents = std::function<void(engine::Registry&)>;

    /// `yaml` is a scene file. `addComponents` may add classes of the test's own.
    explicit TestWorld(const std::string& yaml = "objects: []", AddComponents addComponents = {});

    engine::Engine& engine() { return engine_; }
    engine::Scene& scene() { return engine_.scene(); }

    /// Adds the objects of another scene file, and starts them.
    void add(const std::string& yaml);
    /// A copy of a template, started.
    engine::Object& spawn(std::string_view templateName, engine::Object* parent = nullptr);

    /// Throws if there is no such object.
    engine::Object& operator[](std::string_view path) { return *scene().find(path); }
    template <class T>
    T& get(std::string_view path) {
        return (*this)[path].get<T>();
    }

    /// Runs frames of exactly one physics step each.
    void steps(int count);
    void seconds(double duration);

private:
    TempFolder dataFolder_;
    engine::Engine engine_;
};
