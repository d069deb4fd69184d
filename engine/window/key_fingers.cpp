/*
 * Works controls from the keyboard and the right mouse button by playing fingers into Input, so
 * that controls see the same events as from a touch. keyDown() and keyUp() mostly just note names;
 * update() then goes through the scene's Hotkeys and presses, moves or lifts one finger for each.
 * fingers_ carries the pressed ones from one update to the next. Editing keys and the space bar go
 * straight to Input.
 */
#include "engine/window/key_fingers.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "engine/window/input.h"

namespace engine {
namespace {

/// The keys that are neither letters nor digits.
constexpr std::array<std::string_view, 9> kNamedKeys{"up",    "down",      "left",   "right", "escape",
                                                     "space", "backspace", "return", "tab"};

/// The keys that edit the focused field. They repeat while held.
std::optional<Key> editingKey(std::string_view name) {
    if (name == "backspace") return Key::Backspace;
    if (name == "return" || name == "keypad enter") return Key::Return;
    if (name == "tab") return Key::Tab;
    return std::nullopt;
}

/// `from`, moved toward `to` by no more than `stride` along each axis.
Vec2 approach(Vec2 from, Vec2 to, float stride) {
    // The axes are clamped separately, so a diagonal push covers the full stride on both.
    return from + glm::clamp(to - from, -stride, stride);
}

}  // namespace

void Hotkeys::describe(Fields& fields) {
    fields.add("press", press);
    fields.add("left", left);
    fields.add("right", right);
    fields.add("up", up);
    fields.add("down", down);
    fields.add("travel", travel);
    fields.add("rate", rate);
    fields.add("rightDrag", rightDrag);
}

bool KeyFingers::knows(std::string_view name) {
    // std::islower() is undefined for negative values, hence the unsigned char. An empty name is
    // refused by the size check.
    const auto first = static_cast<unsigned char>(name.empty() ? 0 : name[0]);
    const bool letterOrDigit = name.size() == 1 && (std::islower(first) || std::isdigit(first));
    return letterOrDigit || std::ranges::count(kNamedKeys, name) > 0;
}

void KeyFingers::keyDown(std::string_view name, bool repeat) {
    const std::string key = lowered(name);
    // Handled before the repeat check, so that holding Backspace goes on erasing.
    if (const auto editing = editingKey(key)) return engine_.input().keyDown(*editing);
    if (repeat || key.empty()) return;
    // While a field is being typed in, letters must not also push sticks or press buttons.
    if (engine_.ui().focus()) {
        if (key == "escape") engine_.ui().setFocus(nullptr);
    } else if (key == "space") {
        engine_.input().keyDown(Key::Space);
    } else {
        held_.insert(key);
        tapped_.insert(key);
    }
}

void KeyFingers::keyUp(std::string_view name) {
    const std::string key = lowered(name);
    if (key == "space") engine_.input().keyUp(Key::Space);
    // tapped_ keeps the name until the next update(), so a key pressed and released between two
    // updates still presses its control.
    held_.erase(key);
}

void KeyFingers::reset() {
    held_.clear();
    tapped_.clear();
    rightDrag_.reset();
    fingers_.clear();
}

void KeyFingers::update(float realSeconds) {
    // Most frames have no key down: they need no walk over the controls.
    if (held_.empty() && tapped_.empty() && !rightDrag_ && fingers_.empty()) return;
    std::map<std::uint64_t, Finger> staying;
    for (const Hotkeys* keys : engine_.scene().all<Hotkeys>()) {
        if (!wanted(*keys)) continue;
        // Extracting leaves in fingers_ just the fingers whose Hotkeys are gone or no longer
        // wanted, and these are lifted after the loop.
        auto earlier = fingers_.extract(keys->id());
        if (auto finger = earlier ? earlier.mapped() : press(*keys)) {
            move(*keys, *finger, realSeconds);
            staying.emplace(keys->id(), *finger);
        }
    }
    for (const auto& [owner, finger] : fingers_) engine_.input().fingerUp(finger.id);
    fingers_ = std::move(staying);
    // A short tap is thus wanted for one update only, and the next one lifts its finger.
    tapped_.clear();
}

bool KeyFingers::down(const std::string& key) const {
    const std::string lower = lowered(key);
    return held_.contains(lower) || tapped_.contains(lower);
}

Vec2 KeyFingers::direction(const Hotkeys& keys) const {
    // Opposite keys cancel out: left and right together give 0.
    return Vec2(down(keys.right) - down(keys.left), down(keys.up) - down(keys.down));
}

bool KeyFingers::wanted(const Hotkeys& keys) const {
    return down(keys.press) || direction(keys) != Vec2(0) || (keys.rightDrag && rightDrag_);
}

std::optional<KeyFingers::Finger> KeyFingers::press(const Hotkeys& keys) {
    // A key that is merely still held must not press a button that has just come into view.
    if (down(keys.press) && !tapped_.contains(lowered(keys.press))) return std::nullopt;
    const auto rect = engine_.ui().rectOf(keys.object());
    const Control& control = keys.object().get<Control>();
    // A control already held by another finger, such as the mouse, is left to it.
    if (!rect || !control.interactable || engine_.ui().pressed(control)) return std::nullopt;

    Finger finger{.id = nextId_--, .pressedAt = rect->centre()};
    if (const auto* slider = keys.object().tryGet<Slider>()) {
        finger.value = slider->value();
        // A slider is pressed where its present value lies, so the finger sets out from there and
        // not from the centre.
        finger.pressedAt = slider->pixelOf(finger.value).value_or(finger.pressedAt);
    }
    // If something covers that point, the hit test names another object and no finger goes down.
    if (engine_.ui().widgetAt(finger.pressedAt) != &keys.object()) return std::nullopt;
    engine_.input().fingerDown(finger.id, finger.pressedAt);
    return finger;
}

void KeyFingers::move(const Hotkeys& keys, Finger& finger, float seconds) {
    const auto placement = engine_.ui().placementOf(keys.object());
    if (!placement) return;
    const Vec2 way = direction(keys);
    if (const auto* slider = keys.object().tryGet<Slider>()) {
        // Right and up both raise the value. With a range of 0 to 10 and a rate of 1, a quarter of
        // a second adds 2.5.
        finger.value += (way.x + way.y) * keys.rate * seconds * (slider->max - slider->min);
        finger.value = std::clamp(finger.value, slider->min, slider->max);
        engine_.input().fingerMove(finger.id, slider->pixelOf(finger.value).value_or(finger.pressedAt));
    } else {
        // With a travel of 100 and a rate of 1, a frame of 0.05 seconds moves the push by 5 units,
        // which is 10 pixels at scale 2. A direction let go while another is held glides back the
        // same way.
        finger.push = approach(finger.push, way * keys.travel, keys.rate * keys.travel * seconds);
        const Vec2 drag = keys.rightDrag ? rightDrag_.value_or(Vec2(0)) : Vec2(0);
        // The push is in canvas units with y up and needs scaling and flipping; the mouse drag is
        // in pixels already.
        engine_.input().fingerMove(finger.id,
                                   finger.pressedAt + finger.push * placement->scale * Vec2(1, -1) + drag);
    }
}

}  // namespace engine
