// The scripted player's eyes, clock and fingers.

#include "tests/player/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "game/pilot/touch_stick.h"
#include "game/shared/names.h"

using namespace game;

namespace {

constexpr int kTicksPerSecond = 10;

DriverOptions withDataFolder(DriverOptions options, const TempFolder& fallback) {
    if (options.settings.dataFolder.empty()) options.settings.dataFolder = fallback.path();
    return options;
}

// Looks through the bindings in their written form, where an operation is a text entry in a list,
// and covers both the click and the press of the button.
bool isBoundTo(const Button& button, std::string_view operation) {
    for (const Bindings* bindings : {&button.click, &button.press}) {
        const Value entries = Codec<Bindings>::write(*bindings);
        if (std::ranges::count(entries.asList(), operation, &Value::asText) > 0) return true;
    }
    return false;
}

}  // namespace

// ownDataFolder_ is declared before driver_, so the folder exists by the time its path is needed
// here, and outlives the driver that uses it. Swapping the two members would break this.
Player::Player(DriverOptions options) : driver_(withDataFolder(std::move(options), ownDataFolder_)) {}

const Fpscontrolsc& Player::pilot() {
    return get<Fpscontrolsc>(names::kPilot);
}

const OyuncuGozray& Player::gaze() {
    return get<OyuncuGozray>(names::kHead);
}

const Oyuncontrol& Player::missions() {
    return get<Oyuncontrol>(names::kMissionController);
}

const std::string& Player::text(std::string_view widget) {
    return get<Text>(widget).text;
}

int Player::levelScore(int level) {
    return driver_.engine().store().getInt(keys::kLevelScore + std::to_string(level));
}

bool Player::canTouch(std::string_view widget) {
    const Ref<Object> object = find(widget);
    return object && canTouch(*object);
}

// Tests only the centre of the widget. Whatever lies on top there must be the widget itself,
// something inside it, or the button around it; anything else covers it. A widget without a
// rectangle cannot be touched.
bool Player::canTouch(const Object& widget) {
    const Ui& ui = driver_.engine().ui();
    const std::optional<Rect> rect = ui.rectOf(widget);
    const Object* const touched = rect ? ui.widgetAt(rect->centre()) : nullptr;
    // A button's caption counts as the button.
    return touched && (touched->isWithin(widget) || (widget.isWithin(*touched) && touched->tryGet<Button>()));
}

Vec2 Player::reachableMiddle(const Object& widget) {
    if (!canTouch(widget)) throw PlayerStuck("cannot touch \"" + widget.name() + '"');
    return driver_.engine().ui().rectOf(widget)->centre();
}

void Player::tick() {
    if (meanwhile) meanwhile();
    // Rounds the frames up so that a tick is never shorter than a tenth of a second: 60 fps gives
    // 6 frames, and 25 fps gives 3, which is 0.12 s. `meanwhile` runs first, so its input belongs
    // to this tick.
    driver_.frames((driver_.fps() + kTicksPerSecond - 1) / kTicksPerSecond);
}

Player& Player::wait(double seconds) {
    // The small allowance keeps rounding in the summed frame times from costing an extra tick. If
    // the game quits, the wait ends early without an error.
    for (const double end = time() + seconds - 1e-6; time() < end && !driver_.engine().quitRequested();)
        tick();
    return *this;
}

Player& Player::waitUntil(std::string_view what, double seconds, const std::function<bool()>& done) {
    // `done` is asked before the first tick and again before the time limit is tested, so a
    // condition that already holds takes no time, and one met on the last tick still counts.
    for (const double end = time() + seconds; !done(); tick()) {
        if (driver_.engine().quitRequested())
            throw PlayerStuck(fmt::format("the game quit while he waited for {}", what));
        if (time() > end) throw PlayerStuck(fmt::format("waited {} s for {}", seconds, what));
    }
    return *this;
}

void Player::hold(std::string_view widget) {
    if (fingers_.contains(widget)) return;
    // The reach is tested before the finger is entered in the map, so a widget that cannot be
    // touched leaves no entry behind. Ids are not used again.
    const Finger finger{nextFinger_++, reachableMiddle(*find(widget))};
    fingers_.emplace(widget, finger);
    driver_.down(finger.id, finger.pressedAt);
}

void Player::release(std::string_view widget) {
    const auto finger = fingers_.find(widget);
    if (finger == fingers_.end()) return;
    driver_.up(finger->second.id);
    fingers_.erase(finger);
}

void Player::releaseAll() {
    for (const auto& [widget, finger] : std::exchange(fingers_, {})) driver_.up(finger.id);
}

// Press and release go out with no tick between them, unlike in tapObject(), and the caller must
// tick before the new value can be relied on.
void Player::slide(std::string_view slider, float value) {
    const std::optional<Vec2> pixel = get<Slider>(slider).pixelOf(value);
    if (!pixel) throw PlayerStuck(fmt::format("cannot see the slider \"{}\"", slider));
    const int finger = nextFinger_++;
    driver_.down(finger, *pixel);
    driver_.up(finger);
}

void Player::stick(Vec2 deflection) {
    deflect(names::kStick, deflection);
}

void Player::look(Vec2 deflection) {
    deflect(names::kLookStick, deflection);
}

void Player::deflect(std::string_view stick, Vec2 deflection) {
    // Zero lifts the finger instead of moving it to the middle; a later deflection starts with a
    // fresh press.
    if (deflection == Vec2(0)) return release(stick);
    hold(stick);
    const SimpleJoystick& control = get<SimpleJoystick>(stick);
    const std::optional<Placement> knob = driver_.engine().ui().placementOf(control.Stick->object());
    if (!knob) throw PlayerStuck(fmt::format("cannot see \"{}\"", stick));
    // Only lengths above 1 are cut down: (3, 4) becomes (0.6, 0.8), while (0.3, 0) stays as it is.
    const Vec2 share = deflection / std::max(1.0f, glm::length(deflection));
    const Finger& finger = fingers_.find(stick)->second;
    // Measured from where the finger first went down, so repeated calls do not add up. The range
    // is scaled to pixels, and y changes sign because pixels count downward.
    driver_.move(finger.id, finger.pressedAt + Vec2(share.x, -share.y) * control.MovementRange * knob->scale);
}

Player& Player::tap(std::string_view widget) {
    tapObject(*find(widget));
    return *this;
}

void Player::tapObject(const Object& widget) {
    const int finger = nextFinger_++;
    driver_.down(finger, reachableMiddle(widget));
    // The press gets a tick of its own, so the game sees the finger resting on the widget before
    // it lifts.
    tick();
    driver_.up(finger);
    tick();
}

const Object* Player::buttonBoundTo(std::string_view operation) {
    for (const Button* button : driver_.engine().scene().all<Button>()) {
        // Bound buttons that are hidden or covered are passed over, and the search goes on to the
        // next one.
        if (isBoundTo(*button, operation) && canTouch(button->object())) return &button->object();
    }
    return nullptr;
}

Player& Player::tapBoundTo(std::string_view operation) {
    const Object* const button = buttonBoundTo(operation);
    if (!button) throw PlayerStuck(fmt::format("no button in reach does {}", operation));
    tapObject(*button);
    return *this;
}

Player& Player::fill(std::string_view field, const std::string& text) {
    tap(field);
    // The condition does the erasing: each time it fails it strikes backspace once, and the tick
    // that follows lets the field change. Ten seconds are thus enough for about 100 characters.
    waitUntil("the field to be empty", 10, [&] {
        if (get<InputField>(field).text.empty()) return true;
        driver_.key("backspace", true);
        driver_.key("backspace", false);
        return false;
    });
    if (!text.empty()) driver_.type(text);
    tick();
    return *this;
}
