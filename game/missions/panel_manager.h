#pragma once

#include <vector>

#include "game/shared/basics.h"

namespace game {

/// What the screen shows. The object of a numbered panel is named after it, as "5-panel"; the score table has
/// none and lies over whichever is up.
enum class Panel { MainMenu = 0, InGame = 1, InGameVolume = 2, Settings = 5, ScoreTable = 6 };

/// The page of the main menu.
enum class MenuPage { NotChosen = 0, Campaign = 1, Training = 2 };

/// Switches between the menu panels, and holds every aircraft still while the main menu or the score table is
/// up. Its operations are the handlers of the menu buttons.
class Panelcon final : public Component {
public:
    MenuPage mAltpanel = MenuPage::NotChosen;
    Panel Panelgoster = Panel::InGame;
    /// Whether the aircraft are frozen.
    bool objectsdeactive = false;

    /// Shows the numbered panel `Panelgoster` and hides the others.
    void Panelgostervd();
    /// Applies `Panelgoster` in full: panels, settings, score table, menu page and freeze.
    void panelguncelle();
    /// Freezes every aircraft, and lets them go again.
    void objdisable();
    void objenable();

    /// Both open the settings.
    void CameraSoundpanOn() { ayarpanelac(); }
    void ayarpanelac();
    /// Opens and closes the score table.
    void skorpanon();
    void skorpanoff();
    /// The main menu with the campaign list, which also stops play, or with the free flights.
    void CamppanOn();
    void TrainingpanOn();
    /// Both apply the current panel without the score table; the second ends the freeze first.
    void mayarpanelac();
    void mayarpanelkapat();
    /// Starts again from the loader.
    void Reloadscenes();
    void gameexit();

    void describe(Fields& fields) override;
    void start() override;

private:
    void hideScoreTable();
    void openMainMenu(MenuPage page);
    void showMenuPage();

    Ref<Object> CampPanel;
    Ref<Object> TrainingPanel;
    Ref<Object> Volumepanel;
    /// The jets and helicopters that the freeze holds.
    std::vector<Ref<Object>> ucaka;
    std::vector<Ref<Object>> helia;
};

}  // namespace game
