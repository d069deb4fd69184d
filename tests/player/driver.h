#pragma once

#include <string>
#include <string_view>

#include "app/application.h"
#include "engine/window/key_fingers.h"

struct DriverOptions {
    app::Settings settings;
    int fps = 60;
    int seed = 1;
    /// Whether to keep the input, for Driver::recording().
    bool record = false;
};

/// The whole game without a window, on a simulated clock. It can do what a player can do, and can keep a
/// recording of it that does the same again when fed to a new driver.
class Driver {
public:
    explicit Driver(const DriverOptions& options);

    /// For looking, not for changing.
    engine::Engine& engine() { return application_.engine(); }
    int fps() const { return fps_; }

    /// Stops early if the game quits.
    void frames(int count);
    void down(int finger, engine::Vec2 pixel);
    void move(int finger, engine::Vec2 pixel);
    void up(int finger);
    void type(const std::string& text);
    /// Any key of the keyboard, named in lower case ("w", "up", "escape", "space"). As in the window, the
    /// keys that work controls are fingers on them, moved on the driver's clock.
    void key(std::string_view name, bool down);
    /// Draws the screen into a PNG file.
    void shot(const std::string& file);

    /// The input so far, as lines for answer().
    std::string recording() const;

private:
    void record(const std::string& line);

    app::Application application_;
    engine::KeyFingers keys_;
    int fps_;
    bool records_;
    std::string recording_;
    long long framesSinceInput_ = 0;
};

/// Carries out one line of the driver's protocol and returns its answer, one line of JSON.
std::string answer(Driver& driver, std::string_view line);
