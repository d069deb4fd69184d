/*
 * Steps the game in frames of a fixed length and feeds it touches, text and keys. Each of these
 * inputs also goes to record(), which writes the frames run since the last input as one count
 * ahead of it. That lets a replay bring each input at the same frame.
 */
#include "tests/player/driver.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/render/graphics.h"
#include "engine/window/input.h"

Driver::Driver(const DriverOptions& options)
    : application_(options.settings, app::Pace::Simulated, static_cast<std::uint64_t>(options.seed)),
      keys_(engine()),
      fps_(options.fps),
      records_(options.record) {}

void Driver::frames(int count) {
    framesSinceInput_ += count;
    for (; count > 0 && !engine().quitRequested(); --count) {
        // The fingers that stand for keys move first, so that the frame after them sees their new
        // places.
        keys_.update(1.0f / static_cast<float>(fps_));
        engine().runFrame(1.0 / fps_);
    }
}

void Driver::down(int finger, engine::Vec2 pixel) {
    record(fmt::format("down {} {} {}", finger, pixel.x, pixel.y));
    engine().input().fingerDown(finger, pixel);
}

void Driver::move(int finger, engine::Vec2 pixel) {
    record(fmt::format("move {} {} {}", finger, pixel.x, pixel.y));
    engine().input().fingerMove(finger, pixel);
}

void Driver::up(int finger) {
    record(fmt::format("up {}", finger));
    engine().input().fingerUp(finger);
}

void Driver::type(const std::string& text) {
    record("type " + text);
    engine().input().type(text);
}

void Driver::key(std::string_view name, bool down) {
    // An unknown name throws before anything is recorded, so the recording never holds a line for
    // it.
    if (!engine::KeyFingers::knows(name))
        throw std::invalid_argument(fmt::format("there is no key \"{}\"", name));
    record(fmt::format("key {} {}", name, down ? "down" : "up"));
    down ? keys_.keyDown(name) : keys_.keyUp(name);
}

void Driver::shot(const std::string& file) {
    engine::replaceFile(file, engine().graphics().screenshot().toPng());
}

void Driver::record(const std::string& line) {
    if (!records_) return;
    if (framesSinceInput_ > 0) recording_ += fmt::format("frames {}\n", std::exchange(framesSinceInput_, 0));
    recording_ += line + '\n';
}

// Adds the frames since the last input without resetting their count, so it can be called midway.
std::string Driver::recording() const {
    return recording_ + fmt::format("frames {}\n", framesSinceInput_);
}
