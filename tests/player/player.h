#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "tests/player/driver.h"
#include "tests/support/temp_folder.h"

namespace game {
class Fpscontrolsc;
class Oyuncontrol;
class OyuncuGozray;
}  // namespace game

/// Degrees a second that the look stick turns the head in a jet at its full range, sideways and up, at the
/// zoom that the game starts with. An arrow key pushes it that far.
inline constexpr engine::Vec2 kHeadRateInJet{25, 18.75f};

/// The scripted player could not do what he set out to; the message says what.
class PlayerStuck : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A person at the shipped game. He may read any state, but acts by touches alone, and only between ticks
/// of a tenth of a second.
class Player {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    /// Without a data folder in the options he starts from a new, empty one.
    explicit Player(DriverOptions options = {});

    // Looking

    Driver& driver() { return driver_; }
    engine::Ref<engine::Object> find(std::string_view path) { return driver_.engine().scene().find(path); }
    /// These throw if there is no such thing.
    const engine::Object& operator[](std::string_view path) { return *find(path); }
    template <class T>
    const T& get(std::string_view path) {
        return find(path)->get<T>();
    }
    const game::Fpscontrolsc& pilot();
    const game::OyuncuGozray& gaze();
    const game::Oyuncontrol& missions();
    /// The text of a Text widget.
    const std::string& text(std::string_view widget);
    /// Whether a finger on the middle of the widget would reach it.
    bool canTouch(std::string_view widget);
    /// Simulated real seconds since the game started.
    double time() { return driver_.engine().clock().realTime(); }
    int handlerErrors() { return driver_.engine().scene().handlerErrors(); }
    int levelScore(int level);

    // Time

    /// Runs before every tick, whatever else he is doing: for keeping an aircraft flying.
    std::function<void()> meanwhile;
    /// Lets a tenth of a second pass.
    void tick();
    Player& wait(double seconds);
    /// Ticks until `done` holds. Throws PlayerStuck, naming `what`, after `seconds`.
    Player& waitUntil(std::string_view what, double seconds, const std::function<bool()>& done);

    // Fingers. These take no time; the next tick carries them out.

    /// Puts a finger on a widget and leaves it there.
    void hold(std::string_view widget);
    void release(std::string_view widget);
    void releaseAll();
    /// Touches a slider where it has that value.
    void slide(std::string_view slider, float value);
    /// Holds the flight stick, or the look stick, at a share of its range: x right, y up, length 1 at most.
    /// Zero lets go.
    void stick(Vec2 deflection);
    void look(Vec2 deflection);

    // Skills. These take time.

    Player& tap(std::string_view widget);
    /// Taps the button in reach that is bound to an operation, such as "Oyuncontrol.freerunone".
    Player& tapBoundTo(std::string_view operation);
    /// The button in reach that is bound to that operation, or nullptr.
    const engine::Object* buttonBoundTo(std::string_view operation);
    /// Taps an input field, erases what it holds and types.
    Player& fill(std::string_view field, const std::string& text);

    /// Where a world point lies from the middle of his view, as he sees it: degrees to the right and upward.
    Vec2 seenFromGaze(Vec3 point);
    /// Far away, straight ahead of his body.
    Vec3 aheadPoint();
    /// The middle of a switch or other thing to look at.
    static Vec3 middleOf(const engine::Object& object);
    /// One tick's worth of turning the head toward a world point, without the tick. Returns how many degrees
    /// are left to turn.
    float turnHeadToward(Vec3 point);
    Player& lookAt(const engine::Object& target, float withinDegrees = 1);
    /// Back to straight ahead in a cockpit.
    Player& lookAhead();
    /// Walks until he is `within` units of the point, measured along the ground.
    Player& walkTo(Vec3 point, float within = 1);
    /// Looks at a switch until its options show. A bare name is a switch of the vehicle he sits in.
    Player& lookAtSwitch(std::string_view cockpitSwitch);
    /// Taps an option that the choice panel shows.
    Player& tapOption(std::string_view option);
    Player& choose(std::string_view cockpitSwitch, std::string_view option);
    /// Walks up to the vehicle and climbs in.
    Player& enter(std::string_view vehicle);

    // Menus

    /// From a first start, through the loader and the registration, to the main menu.
    Player& signUp(const std::string& nickname, const std::string& pin = "1234");
    /// From a later start, or after the registration, through the login to the main menu.
    Player& logIn(const std::string& pin = "1234");
    /// Waits for the game scene and closes the ad that comes with it.
    Player& passLoader();
    /// Closes the full-screen ad, if one is on show.
    Player& closeAd();
    Player& submitRegistration(const std::string& nickname, const std::string& pin);
    /// From play to the main menu; nothing if he is there.
    Player& openMainMenu();
    Player& startLevel(int level);
    /// `operation` is freerunone, freeruntwo, Freeruntree or freerunfour.
    Player& startFreeFlight(const std::string& operation);

private:
    struct Finger {
        int id;
        Vec2 pressedAt;
    };

    bool canTouch(const engine::Object& widget);
    Vec2 reachableMiddle(const engine::Object& widget);
    void tapObject(const engine::Object& widget);
    void deflect(std::string_view stick, Vec2 deflection);

    TempFolder ownDataFolder_;
    Driver driver_;
    /// By the widget they rest on.
    std::map<std::string, Finger, std::less<>> fingers_;
    int nextFinger_ = 1;
};
