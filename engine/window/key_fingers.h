#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

/// The keys that act as a finger on the control beside it. A key goes by the name of its place on a US
/// keyboard, in any case: "W", "Up", "Escape".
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

/// The keyboard, for the window and the driver alike. It turns keys and the right mouse button into fingers
/// on the controls that have Hotkeys; like any finger they reach only what is shown and not covered. The
/// editing keys and the space bar go to Input instead, and while a field has the focus the other keys do
/// nothing, except Escape, which takes the focus away.
class KeyFingers {
public:
    explicit KeyFingers(Engine& engine) : engine_(engine) {}

    /// Whether `name` is a key of the keyboard, in lower case: a letter, a digit, "up", "down", "left",
    /// "right", "escape", "space", "backspace", "return" or "tab".
    static bool knows(std::string_view name);

    /// `name` is as for Hotkeys. A key held down repeats, which only the editing keys heed.
    void keyDown(std::string_view name, bool repeat = false);
    void keyUp(std::string_view name);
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

    /// `key` as a Hotkeys field names it.
    bool down(const std::string& key) const;
    Vec2 direction(const Hotkeys& keys) const;
    bool wanted(const Hotkeys& keys) const;
    std::optional<Finger> press(const Hotkeys& keys);
    void move(const Hotkeys& keys, Finger& finger, float seconds);

    Engine& engine_;
    /// In lower case.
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
