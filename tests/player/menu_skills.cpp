// How the scripted player finds his way through the menus.

#include "engine/ui/slider.h"
#include "game/missions/mission_controller.h"
#include "tests/player/player.h"

using namespace game;

// When the scene is already up and no ad is found, this costs just the one tick, so signUp() can
// pass through it twice.
Player& Player::passLoader() {
    waitUntil("the game scene", 60, [&] { return driver_.engine().sceneIndex() == 1; });
    tick();
    return closeAd();
}

Player& Player::closeAd() {
    return find("Close ad button") ? tap("Close ad button") : *this;
}

Player& Player::submitRegistration(const std::string& nickname, const std::string& pin) {
    return fill("adsoy", nickname).fill("pin", pin).tap("bilgilerikaydet");
}

Player& Player::signUp(const std::string& nickname, const std::string& pin) {
    return passLoader().submitRegistration(nickname, pin).logIn(pin);
}

Player& Player::logIn(const std::string& pin) {
    passLoader().waitUntil("the login panel", 1, [&] { return canTouch("pingir"); });
    return fill("pingir", pin).tap("Login button").tap("Close scores button");
}

Player& Player::openMainMenu() {
    if (shown((*this)["0-panel"])) return *this;
    // Fingers still on the controls are lifted first. hold() ignores a widget that it believes is
    // held, so a leftover entry would swallow a later press.
    releaseAll();
    return tap("Menu button");
}

Player& Player::startLevel(int level) {
    const std::string button = "missiontutucu/Button " + std::to_string(level);
    openMainMenu();
    if (!shown((*this)["CampPanel"])) tap("Campaign button");

    constexpr int kScrollStops = 12;
    constexpr char kScrollBar[] = "missiontutucusliderobj";
    // Tries the list as it stands, then slides to the bar's start and on in twelfths until the
    // button can be touched. On a bar from 0 to 1, stop 3 touches 0.25 and stop 12 the far end. If
    // the button stays out of reach even there, the tap below throws PlayerStuck.
    for (int stop = 0; stop <= kScrollStops && !canTouch(button); ++stop) {
        const Slider& bar = get<Slider>(kScrollBar);
        slide(kScrollBar, glm::mix(bar.min, bar.max, static_cast<float>(stop) / kScrollStops));
        tick();
    }
    tap(button);
    if (missions().Gamelevel != level) throw PlayerStuck("the level did not start");
    return *this;
}

Player& Player::startFreeFlight(const std::string& operation) {
    openMainMenu();
    if (!shown((*this)["TrainingPanel"])) tap("Free flight button");
    return tapBoundTo("Oyuncontrol." + operation);
}
