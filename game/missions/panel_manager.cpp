/*
 * Shows one menu panel at a time and holds the aircraft still behind the main menu and the score
 * table. Most buttons record the wanted panel in `Panelgoster`, and the menu page in `mAltpanel`,
 * and then call panelguncelle(), which brings the screen in line with them. On the way it freezes
 * the aircraft unless `objectsdeactive` says that this is done. The lists collected at that moment
 * are what objenable() later releases.
 */
#include "game/missions/panel_manager.h"

#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/campaign_list.h"
#include "game/online/profile.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"
#include "game/shared/toggles.h"

namespace game {
namespace {

constexpr char kScoreTable[] = "skorpanel";
constexpr Vec3 kScoreTableScale{0.85f, 1, 1};
constexpr int kLoaderScene = 0;

/// Stops or restarts those of the aircraft that still exist.
template <class Aircraft>
void setFrozen(const std::vector<Ref<Object>>& fleet, bool frozen) {
    // The lists outlive the aircraft in them, so one destroyed since the freeze is skipped.
    for (const Ref<Object>& aircraft : fleet) {
        if (!aircraft) continue;
        aircraft->get<Aircraft>().setEnabled(!frozen);
        // Both halves are needed: disabling the component stops its code, but the body would still
        // move under physics.
        auto& body = aircraft->get<RigidBody>();
        frozen ? body.sleep() : body.wake();
    }
}

}  // namespace

void Panelcon::describe(Fields& fields) {
    fields.add("mAltpanel", mAltpanel);
    fields.add("Panelgoster", Panelgoster);
    fields.add("objectsdeactive", objectsdeactive);
    fields.add("CampPanel", CampPanel);
    fields.add("TrainingPanel", TrainingPanel);
    fields.add("Volumepanel", Volumepanel);
    fields.add("ucaka", ucaka);
    fields.add("helia", helia);

    fields.operation("CameraSoundpanOn", this, &Panelcon::CameraSoundpanOn);
    fields.operation("ayarpanelac", this, &Panelcon::ayarpanelac);
    fields.operation("skorpanon", this, &Panelcon::skorpanon);
    fields.operation("skorpanoff", this, &Panelcon::skorpanoff);
    fields.operation("CamppanOn", this, &Panelcon::CamppanOn);
    fields.operation("TrainingpanOn", this, &Panelcon::TrainingpanOn);
    fields.operation("mayarpanelac", this, &Panelcon::mayarpanelac);
    fields.operation("mayarpanelkapat", this, &Panelcon::mayarpanelkapat);
    fields.operation("Reloadscenes", this, &Panelcon::Reloadscenes);
    fields.operation("gameexit", this, &Panelcon::gameexit);
}

void Panelcon::start() {
    CampPanel = find("CampPanel");
    TrainingPanel = find("TrainingPanel");
    Volumepanel = find(names::kSettingsPanel);
    // Only records the choice; the panels change with the next panelguncelle().
    Panelgoster = Panel::MainMenu;
}

// A panel's name starts with its number in the enum, so value 0 shows "0-panel" and hides the
// others. Numbers without a panel are skipped. For the score table nothing is switched, and the
// panel beneath it stays as it was.
void Panelcon::Panelgostervd() {
    if (Panelgoster == Panel::ScoreTable) return;
    for (int number = 0; number <= static_cast<int>(Panel::Settings); ++number)
        if (const auto panel = find(std::to_string(number) + "-panel"))
            setShown(*panel, number == static_cast<int>(Panelgoster));
}

void Panelcon::panelguncelle() {
    Panelgostervd();
    setShown(*Volumepanel, Panelgoster == Panel::Settings);
    setShown(*find("boyutlandir"), Panelgoster == Panel::Settings);
    if (Panelgoster == Panel::ScoreTable) {
        find(kScoreTable)->setLocalScale(kScoreTableScale);
    } else if (Panelgoster == Panel::MainMenu) {
        showMenuPage();
    } else {
        // The settings and other panels leave here, so opening them does not freeze the aircraft.
        return;
    }
    // Without the test each refresh would search the scene and freeze the aircraft again.
    if (!objectsdeactive) objdisable();
}

void Panelcon::showMenuPage() {
    // The first opening falls back to the campaign page; later ones keep the page last chosen.
    if (mAltpanel == MenuPage::NotChosen) mAltpanel = MenuPage::Campaign;
    const bool campaign = mAltpanel == MenuPage::Campaign;
    setShown(*CampPanel, campaign);
    setShown(*TrainingPanel, !campaign);
    if (campaign) {
        // The campaign buttons are refreshed whenever their page is shown.
        CampPanel->get<Campaignsc>().butonguncelle();
    } else {
        setShown(*find("EditPanel"), false);
    }
}

// Searches by tag at the time of the freeze, so aircraft created since the last one are included.
void Panelcon::objdisable() {
    ucaka = scene().findTagged(tags::kJet);
    helia = scene().findTagged(tags::kHelicopter);
    setFrozen<F16>(ucaka, true);
    setFrozen<Ah64D>(helia, true);
    objectsdeactive = true;
}

// Releases what the last objdisable() collected. Before any freeze the lists are empty and only
// the flag is cleared, so it can be called without testing the flag, as Gameyedon() does.
void Panelcon::objenable() {
    setFrozen<F16>(ucaka, false);
    setFrozen<Ah64D>(helia, false);
    objectsdeactive = false;
}

void Panelcon::hideScoreTable() {
    setShown(*find(kScoreTable), false);
}

void Panelcon::ayarpanelac() {
    hideScoreTable();
    Panelgoster = Panel::Settings;
    panelguncelle();
}

// Skips panelguncelle(), so this call itself freezes nothing; it shows the table directly and then
// asks for the high scores.
void Panelcon::skorpanon() {
    Panelgoster = Panel::ScoreTable;
    find(kScoreTable)->setLocalScale(kScoreTableScale);
    find(names::kProfile)->get<Userbilgiler>().getHighScores();
}

// No refresh is needed to bring the menu back, because the score table did not hide the panel
// beneath it.
void Panelcon::skorpanoff() {
    hideScoreTable();
    Panelgoster = Panel::MainMenu;
}

void Panelcon::CamppanOn() {
    // Takes back the flag that Gamebaslat() sets for a level. The training page leaves it alone.
    pilotOf(*this).GameStart = false;
    openMainMenu(MenuPage::Campaign);
}

void Panelcon::TrainingpanOn() {
    openMainMenu(MenuPage::Training);
}

void Panelcon::openMainMenu(MenuPage page) {
    hideScoreTable();
    // Page and panel must both be set before panelguncelle(), which reads them.
    mAltpanel = page;
    Panelgoster = Panel::MainMenu;
    panelguncelle();
}

void Panelcon::mayarpanelac() {
    hideScoreTable();
    panelguncelle();
}

void Panelcon::mayarpanelkapat() {
    hideScoreTable();
    // Released before the refresh: if `Panelgoster` still names the main menu or the score table,
    // panelguncelle() then collects and freezes the aircraft again with fresh lists.
    if (objectsdeactive) objenable();
    panelguncelle();
}

void Panelcon::Reloadscenes() {
    scene().destroy(find(names::kPilot));
    engine().loadScene(kLoaderScene);
}

void Panelcon::gameexit() {
    hideScoreTable();
    engine().quit();
}

}  // namespace game
