/*
 * Opens one screen after another at three screen sizes and checks the placement of every touch
 * control on it. The test brings the player to a screen, and expectTidy then goes through the
 * shown widgets, comparing each with those already accepted. The player keeps its state between
 * screens, so the order of the taps matters: each one needs the button that the previous screen
 * offers.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/pilot/touch_stick.h"
#include "tests/player/player.h"

namespace game {
namespace {

/// In canvas units.
constexpr float kThumb = 44;
constexpr Vec2 kBannerSize{320, 50};

/// Every control shown must be thumb-sized, on the screen, and clear of the others and of the banner.
void expectTidy(Player& player, const char* screenName) {
    SCOPED_TRACE(screenName);
    // Placements come in screen pixels; dividing by the canvas scale turns them into canvas units,
    // in which the minimum size is given.
    const Ui& ui = player.driver().engine().ui();
    const Placement canvas = *ui.placementOf(player["Canvas"]);
    const Vec2 banner = kBannerSize * canvas.scale;
    // The banner is entered first, centred along the edge at y = 0, so controls are tested against
    // it like against any other.
    std::vector<std::pair<std::string, Rect>> taken{
        {"the banner", {(canvas.rect.width - banner.x) / 2, 0, banner.x, banner.y}}};

    forEachShownWidget(
        player.driver().engine().scene(), ui.screenSize(), [&](Object& widget, auto placement) {
            // Scroll and stick areas are left out, so other controls may lie inside them.
            if (!widget.tryGet<Control>() || widget.tryGet<ScrollArea>() || widget.tryGet<StickArea>())
                return;
            // Only the part left by clipping counts, half a pixel smaller on each side so that
            // controls which merely touch do not overlap. A control scrolled out of view ends up
            // empty and is skipped.
            const Rect rect = placement.rect.within(placement.clip).inset(0.5f, 0.5f);
            if (rect.empty()) return;
            // Uses the full size, not the clipped one, so a button half scrolled away is not
            // called too small. At a scale of 1.5, 66 pixels make 44 units.
            const Vec2 units = placement.rect.size() / canvas.scale;
            if (widget.name() != "canactname") {
                EXPECT_GE(std::min(units.x, units.y), kThumb - 0.1f) << widget.name();
            }
            EXPECT_TRUE(canvas.rect.contains(placement.rect.low()) && canvas.rect.contains(rect.high()))
                << widget.name();
            // Comparing with earlier entries only is enough to test every pair once.
            for (const auto& [name, other] : taken)
                EXPECT_TRUE(rect.within(other).empty()) << widget.name() << " overlaps " << name;
            taken.emplace_back(widget.name(), rect);
        });
    // The banner is one of these, so at least five controls must have been found; an empty screen
    // would otherwise pass.
    EXPECT_GT(taken.size(), 5u);
}

class ScreenLayout : public testing::TestWithParam<const char*> {};

TEST_P(ScreenLayout, NoControlCoversAnother) {
    Player player({.settings = {.size = GetParam()}});
    expectTidy(player.signUp("Ada"), "campaign");
    expectTidy(player.tap("Free flight button"), "free flight");
    expectTidy(player.tap("Settings button"), "settings");
    expectTidy(player.tap("Settings back button").startLevel(21).wait(1), "helicopter");
    expectTidy(player.tap("Volume button"), "volume");
    expectTidy(player.tap("Close volume button").startLevel(1).wait(6).lookAtSwitch("CursorSwitch"),
               "choices");

    // With every button that a jet can show at once.
    player.startLevel(2).wait(1).tap("Outside view button").wait(0.2);
    // Scaled up by hand, as the test does not create the situation in which the game shows them.
    for (const char* button : {"TLock", "Firemisile"}) player.find(button)->setLocalScale(1);
    expectTidy(player, "jet");
    expectTidy(player.openMainMenu(), "menu in flight");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, testing::Values("1280x720", "1024x768", "2400x1080"));

}  // namespace
}  // namespace game
