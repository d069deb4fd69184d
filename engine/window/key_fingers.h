#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

/// The keys that act as a finger on the control beside it. A key goes by the name of its place on a US
/// keyboard: "W", "Up", "Escape".
class Hotkeys final : public Component {
public:
    /// Holds the control down.
    std::string press;
    /// These push a stick from its middle, or slide a slider from where it stands.
    std::string left, right, up, down;
    /// Of a stick: how far a key pushes it, in canvas units.
    float travel = 100;
    /// How much of that travel, or of a slider's range, a held key covers in a second.
    float rate = 1;
    /// Whether dragging with the right mouse button, anywhere, pushes this stick.
    bool rightDrag = false;

    void describe(Fields& fields) override;
};

/// Turns the keyboard and the right mouse button into fingers on the controls that have Hotkeys. Like any
/// finger they reach only what is shown and not covered.
class KeyFingers {
public:
    explicit KeyFingers(Engine& engine) : engine_(engine) {}

    void keyDown(const std::string& name);
    void keyUp(const std::string& name) { held_.erase(name); }
    /// How far the mouse has moved since its right button went down, in pixels; nothing once that is up.
    void setRightDrag(std::optional<Vec2> pixels) { rightDrag_ = pixels; }
    /// Forgets every key and finger; for use together with Input::releaseAll().
    void reset();

    /// Presses, moves and lifts the fingers. Call before each frame.
    void update(float realSeconds);

private:
    struct Finger {
        int id = 0;
        Vec2 pressedAt{0};
        /// Of a stick, from there, in canvas units with y up.
        Vec2 push{0};
        /// Of a slider.
        float value = 0;
    };

    bool down(const std::string& key) const { return held_.contains(key) || tapped_.contains(key); }
    Vec2 direction(const Hotkeys& keys) const;
    bool wanted(const Hotkeys& keys) const;
    std::optional<Finger> press(const Hotkeys& keys);
    void move(const Hotkeys& keys, Finger& finger, float seconds);

    Engine& engine_;
    std::set<std::string> held_;
    /// Gone down since the last update, so that even the shortest tap counts.
    std::set<std::string> tapped_;
    std::optional<Vec2> rightDrag_;
    /// By the id of their Hotkeys.
    std::map<std::uint64_t, Finger> fingers_;
    /// They count down, clear of the ids of real fingers.
    int nextId_ = -100;
};

}  // namespace engine
