/*
 * Plays the game with weighted random input for a budget of simulated time and throws when a
 * number stops being finite or a handler has failed. playAtRandom() makes a new RestlessPlayer
 * whenever the game has quit, and they all draw from one Random made from the seed. Each act()
 * picks a habit by weight and lets it give up quietly if what it reaches for is absent, while
 * check() throws. noteSize() goes through settle() first, so that object and heap counts are
 * compared in the same state.
 */
#include "tests/player/random_play.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/pilot/pilot.h"
#include "game/pilot/switch.h"
#include "game/shared/names.h"
#include "tests/player/player.h"

using namespace game;

namespace {

/// Simulated seconds between two counts of objects and memory.
constexpr double kSecondsBetweenChecks = 600;
/// Apart from the player's own fingers, which count up from 1.
constexpr int kFirstLooseFinger = -3;

// Goes down through lists and map values. Infinity fails like NaN, while empty containers and
// values of other kinds, such as strings, pass.
bool allFinite(const Value& value) {
    if (value.isList()) return std::ranges::all_of(value.asList(), allFinite);
    if (value.isMap()) return std::ranges::all_of(value.asMap(), allFinite, &Value::Map::value_type::second);
    return value.kind() != Value::Kind::Number || std::isfinite(value.asNumber());
}

void checkNumbers(Object& object) {
    const Pose& pose = object.pose();
    // One sum covers all three: lengths are never negative, so a NaN or infinity in any part
    // carries through to the total.
    if (!std::isfinite(glm::length(pose.position) + glm::length(pose.rotation) +
                       glm::length(object.localScale()))) {
        throw std::runtime_error("the pose of \"" + object.name() + "\" is not a number");
    }
    for (const auto& component : object.components()) {
        const Value fields = Fields(*component).writeAll();
        for (const auto& [name, value] : fields.asMap()) {
            if (!allFinite(value))
                throw std::runtime_error(fmt::format("{} of \"{}\" is not a number", name, object.name()));
        }
    }
}

/// Mostly blind touches. Some have a purpose, or he would hardly ever sit in a running aircraft.
class RestlessPlayer {
public:
    RestlessPlayer(const DriverOptions& options, Random& random) : player_(options), random_(random) {}

    double time() { return player_.time(); }
    bool quit() { return engine().quitRequested(); }
    bool inAircraft() {
        return engine().sceneIndex() == 1 && player_.pilot().vehicle() && shown(player_["1-panel"]);
    }
    int objectCount() { return engine().scene().objectCount(); }

    void act() {
        struct Habit {
            int weight;
            void (RestlessPlayer::*act)();
        };
        // The weights add up to 193, so a level is started by about 2 acts in 193.
        static constexpr Habit kHabits[] = {
            {60, &RestlessPlayer::moveLooseFinger}, {40, &RestlessPlayer::pushSticks},
            {25, &RestlessPlayer::tapAnyButton},    {25, &RestlessPlayer::moveAnySlider},
            {12, &RestlessPlayer::workAnySwitch},   {12, &RestlessPlayer::linger},
            {10, &RestlessPlayer::useKeyboard},     {6, &RestlessPlayer::getBackToPlay},
            {2, &RestlessPlayer::startAnyLevel},    {1, &RestlessPlayer::startAnyFreeFlight}};
        int total = 0;
        for (const Habit& habit : kHabits) total += habit.weight;
        // Walks the table by subtracting weights until the draw goes below zero. A draw of 110
        // leaves 50 after the first habit, 10 after the second and -15 after the third, which
        // picks tapAnyButton. The draw has to stay below the total, or the walk would run off the
        // table.
        int draw = random_.wholeNumber(0, total);
        const Habit* habit = kHabits;
        while ((draw -= habit->weight) >= 0) ++habit;
        // A habit that gives up returns here as well, so the tick follows in either case.
        attempt([&] { (this->*habit->act)(); });
        player_.tick();
    }

    void check() {
        engine().scene().forEachObject(checkNumbers);
        if (player_.handlerErrors() > 0) throw std::runtime_error("a handler raised an error");
    }

    /// Goes to the same state each time: every kind of level has been built once, and every effect is over.
    bool settle() {
        // A false result means that something was missing on the way; noteSize() then takes no
        // measurement.
        return attempt([&] {
            getBackToPlay();
            // Effects in the canyon and on the red airfield only run out while those are active.
            player_.startLevel(6).wait(60).closeAd();
            // Level 1 comes last, so the sizes are taken with that level running.
            for (const int level : {13, 21, 22, 1}) player_.startLevel(level);
            player_.wait(60);
        });
    }

private:
    Engine& engine() { return player_.driver().engine(); }
    bool chance(int percent) { return random_.wholeNumber(0, 100) < percent; }
    Vec2 anyDeflection() { return {random_.between(-1, 1), random_.between(-1, 1)}; }

    template <class T>
    T* anyOf(const std::vector<T*>& items) {
        // An empty list has no valid index to draw. PlayerStuck is caught by attempt(), so the
        // habit simply ends.
        if (items.empty()) throw PlayerStuck("there is nothing to pick");
        return items[static_cast<std::size_t>(random_.wholeNumber(0, static_cast<int>(items.size())))];
    }

    template <class T>
    T& anyShown() {
        std::vector<T*> controls = engine().scene().all<T>();
        // Controls without a rectangle are dropped here, which lets tapAnyButton() use the result
        // of rectOf() without a check.
        std::erase_if(controls, [&](const T* control) { return !engine().ui().rectOf(control->object()); });
        return *anyOf(controls);
    }

    /// What he reaches for may be hidden, or gone.
    bool attempt(const std::function<void()>& action) {
        // Just these two exceptions count as a harmless miss. Others pass through and end the run.
        try {
            action();
            return true;
        } catch (const PlayerStuck&) {
        } catch (const MissingError&) {
        }
        // A habit cut off by an exception never reaches its own up(), so what it still holds is
        // let go here.
        player_.releaseAll();
        return false;
    }

    void moveLooseFinger() {
        // Draws -3, -2 or -1. Finger 0 is left to the button and slider habits.
        const int finger = random_.wholeNumber(kFirstLooseFinger, 0);
        // Deflections from -1 to 1 become -0.05 to 1.05 of the screen, so some touches land just
        // outside its edges.
        const Vec2 pixel = (anyDeflection() * 0.55f + 0.5f) * engine().ui().screenSize();
        Driver& driver = player_.driver();
        // Press, move and release are drawn independently: a finger may move without having been
        // pressed, be pressed twice, or stay down through later habits.
        chance(50) ? driver.down(finger, pixel) : driver.move(finger, pixel);
        if (chance(50)) driver.up(finger);
    }

    void pushSticks() {
        player_.stick(chance(40) ? Vec2(0) : anyDeflection() * random_.between(0, 1));
        player_.look(chance(70) ? Vec2(0) : anyDeflection());
    }

    void tapAnyButton() {
        const Vec2 pixel = engine().ui().rectOf(anyShown<Button>().object())->centre();
        player_.driver().down(0, pixel);
        if (chance(50)) player_.wait(random_.between(0, 1.5f));
        player_.driver().up(0);
    }

    void moveAnySlider() {
        const Slider& slider = anyShown<Slider>();
        // Drawing from a range 1.4 wide and clamping it puts about one draw in seven exactly on
        // each end of the slider, where edge cases are likeliest.
        const float share = std::clamp(random_.between(-0.2f, 1.2f), 0.0f, 1.0f);
        player_.driver().down(0, *slider.pixelOf(glm::mix(slider.min, slider.max, share)));
        player_.driver().up(0);
    }

    void workAnySwitch() {
        const Object* const vehicle = player_.pilot().vehicle();
        if (!vehicle) return boardAnyVehicle();
        std::vector<Object*> switches = vehicle->children();
        // Looks at direct children of the vehicle only; a hidden switch could not be touched.
        std::erase_if(switches, [](const Object* part) { return !part->tryGet<Switch>() || !shown(*part); });
        const Switch& chosen = anyOf(switches)->get<Switch>();
        const std::string name = chosen.object().name();
        const std::string option = *chosen.labels()[static_cast<std::size_t>(random_.wholeNumber(0, 4))];
        // The drawn label may be empty. Then s2 is chosen, or s1 if s2 is empty too.
        const std::string fallback = chosen.s2.empty() ? chosen.s1 : chosen.s2;
        player_.stick({});
        player_.choose(name, option.empty() ? fallback : option);
    }

    void boardAnyVehicle() {
        // Takes the first vehicle found within 60, not the nearest, and looks through the jets
        // before the helicopters. With none in reach nothing happens.
        for (const char* tag : {tags::kJet, tags::kHelicopter}) {
            for (const Ref<Object>& vehicle : engine().scene().findTagged(tag)) {
                if (vehicle->distanceTo(player_.pilot().object()) > 60) continue;
                player_.enter(std::string(vehicle->name()));
                return;
            }
        }
    }

    void linger() {
        player_.stick({});
        player_.wait(random_.between(0, 12));
    }

    void useKeyboard() {
        constexpr const char* kTexts[] = {"7", "0042", "Ada", " ", "ş/*\"", "%2e%2e#"};
        if (chance(30)) return player_.driver().type(kTexts[random_.wholeNumber(0, std::size(kTexts))]);
        // Press and release are equally likely, so space may stay held through later habits until
        // getBackToPlay() releases it.
        player_.driver().key(chance(70) ? "space" : "backspace", chance(50));
    }

    void getBackToPlay() {
        player_.releaseAll();
        // The loose fingers and finger 0 are pressed through the driver directly, so they are
        // lifted one by one here; otherwise a forgotten touch could disturb the steps that follow.
        for (int finger = kFirstLooseFinger; finger <= 0; ++finger) player_.driver().up(finger);
        player_.driver().key("space", false);
        player_.passLoader();
        // Registration comes before the login and uses the same digits, so this order gets through
        // both screens if one follows the other.
        if (player_.canTouch("adsoy")) player_.submitRegistration("Ada", "1234");
        if (player_.canTouch("pingir")) player_.logIn("1234");
        for (const char* operation :
             {"Userbilgiler.gonderildipanelkapat", "Panelcon.skorpanoff", "Volumecontrol.VolumePanelOff"}) {
            // An operation without a bound button is passed over, so this works whichever panels
            // happen to be open.
            if (player_.closeAd().buttonBoundTo(operation)) player_.tapBoundTo(operation);
        }
        if (shown(player_["5-panel"])) player_.tapBoundTo("Panelcon.CamppanOn");
    }

    void startAnyLevel() {
        getBackToPlay();
        player_.startLevel(random_.wholeNumber(1, 25));
    }

    void startAnyFreeFlight() {
        constexpr const char* kFlights[] = {"freerunone", "freeruntwo", "Freeruntree", "freerunfour"};
        getBackToPlay();
        player_.startFreeFlight(kFlights[random_.wholeNumber(0, std::size(kFlights))]);
    }

    Player player_;
    Random& random_;
};

void noteSize(RestlessPlayer& player, RandomPlayReport& report) {
    // If settling never succeeds, objectsAtFirst stays 0 and steady() is false. The report
    // outlives each player, so later players are measured against the very first count.
    if (!player.settle()) return;
    if (report.objectsAtFirst == 0) {
        report.objectsAtFirst = player.objectCount();
        report.bytesAtFirst = heapBytesInUse();
    }
    report.mostObjects = std::max(report.mostObjects, player.objectCount());
    report.mostBytes = std::max(report.mostBytes, heapBytesInUse());
}

}  // namespace

RandomPlayReport playAtRandom(DriverOptions options, double minutes) {
    // Declared before the players, so it outlives them. They share it, and a restarted game finds
    // what the one before has saved.
    const TempFolder dataFolder;
    options.settings.dataFolder = dataFolder.path();
    Random random(static_cast<std::uint64_t>(options.seed));
    // The loop's increment counts the first player too, hence -1: three players make two restarts.
    RandomPlayReport report{.restarts = -1};
    for (double left = minutes * 60; left > 0; ++report.restarts) {
        RestlessPlayer player(options, random);
        noteSize(player, report);
        double nextNumbers = 0, nextSize = kSecondsBetweenChecks;
        while (!player.quit() && player.time() < left) {
            const double before = player.time();
            player.act();
            // The whole act counts as flown if he is in an aircraft at its end.
            if (player.inAircraft()) report.secondsInAircraft += player.time() - before;
            if (player.time() >= nextNumbers) {
                player.check();
                nextNumbers = player.time() + 10;
            }
            // Taking the smaller limit forces a last measurement when the budget runs out, even if
            // the next regular one is not due.
            if (player.time() >= std::min(nextSize, left)) {
                noteSize(player, report);
                nextSize = player.time() + kSecondsBetweenChecks;
            }
        }
        player.check();
        // Time spent settling counts too. A game that quits after 200 of 600 seconds leaves 400
        // for the next.
        left -= player.time();
    }
    return report;
}

double heapBytesInUse() {
    const auto heap = mallinfo2();
    // Large blocks are mapped separately by glibc and are missing from uordblks, so hblkhd is
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}
