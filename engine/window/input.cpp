/*
 * Queues what the player does, in order of arrival, until Ui::dispatch() takes it. fingersDown_
 * makes sure that a move, lift or cancel is queued only for an id whose press came before. The
 * space bar skips the queue and is polled through spaceHeld().
 */
#include "engine/window/input.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {

using Kind = InputEvent::Kind;

void Input::fingerDown(int id, Vec2 pixel) {
    // A finger whose lifting went unreported must not leave its control held.
    if (std::erase(fingersDown_, id) > 0) events_.push_back({.kind = Kind::Cancel, .finger = id});
    fingersDown_.push_back(id);
    events_.push_back({.kind = Kind::Down, .finger = id, .pixel = pixel});
}

void Input::fingerMove(int id, Vec2 pixel) {
    if (std::ranges::count(fingersDown_, id) > 0)
        events_.push_back({.kind = Kind::Move, .finger = id, .pixel = pixel});
}

void Input::fingerUp(int id) {
    if (std::erase(fingersDown_, id) > 0) events_.push_back({.kind = Kind::Up, .finger = id});
}

void Input::releaseAll() {
    for (int id : fingersDown_) events_.push_back({.kind = Kind::Cancel, .finger = id});
    fingersDown_.clear();
    spaceDown_ = false;
}

void Input::wheel(Vec2 pixel, float notches) {
    events_.push_back({.kind = Kind::Wheel, .pixel = pixel, .notches = notches});
}

void Input::type(std::string text) {
    events_.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::keyDown(Key key) {
    if (key == Key::Space) {
        spaceDown_ = true;
        // Pressed at step count 40, this is 41, so spaceHeld() stays true up to count 41 even if
        // the key is released at once.
        spaceStep_ = clock_.stepCount() + 1;
    } else {
        events_.push_back({.kind = Kind::KeyPress, .key = key});
    }
}

void Input::keyUp(Key key) {
    if (key == Key::Space) spaceDown_ = false;
}

bool Input::spaceHeld() const {
    return spaceDown_ || (spaceStep_ > 0 && clock_.stepCount() <= spaceStep_);
}

}  // namespace engine
