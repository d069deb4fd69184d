// From the level button to the start countdown: what every level's set-up shares, and the weather.

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/store/store.h"
#include "game/missions/mission_controller.h"
#include "game/missions/panel_manager.h"
#include "game/missions/staging.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "game/pilot/settings_panel.h"
#include "game/shared/names.h"

namespace game {
namespace {

// Levels 6 and 8 fly here, and so do the Su-27's 16 and 18, because exerciseOf() maps 11 to 20
// back onto 1 to 10.
bool inCanyon(Exercise exercise) {
    return exercise == Exercise::CanyonTargets || exercise == Exercise::CanyonCheckpoints;
}

bool needsRedTeam(Exercise exercise) {
    return inCanyon(exercise) || exercise == Exercise::MissileKill || exercise == Exercise::GunKill;
}

/// Shows every marker of one kind again, counted or not.
void showMarkers(const Scene& scene, std::string (*nameOf)(int)) {
    // Above the 10 targets and 8 checkpoints a canyon level counts. Numbers without a marker are
    // skipped.
    constexpr int kHighestNumber = 19;
    for (int number = 1; number <= kHighestNumber; ++number) {
        const Ref<Object> marker = scene.find(nameOf(number));
        // Only markers that were hidden by scaling them to 0 get the size 50; one that still shows
        // keeps its own.
        if (marker && marker->localScale().x < 0.001f) marker->setLocalScale(50);
    }
}

}  // namespace

// Does nothing while a level is marked as begun, so the flag must be cleared first. The ranges
// below are tested by their upper ends in rising order: level 14 fails the first test and passes
// the second, and a level above 30 sets up no aircraft.
void Oyuncontrol::Gamehazirla() {
    if (oyunbasladi) return;
    oyunbitti = false;
    ilerleme = 0;
    yazdim = 0;
    killing.clear();
    // A remainder on `sayac` would shorten the time that levelAircraft() allows a level without
    // its aircraft: with 3 seconds left over, only 3 of the 6 would remain.
    stopCountdown();
    FPSvucut->setParent(nullptr);
    prepareCanyon();

    if (Gamelevel <= levels::kLastF16) {
        F16hazirla();
    } else if (Gamelevel <= levels::kLastSu27) {
        Su27hazirla();
    } else if (Gamelevel <= levels::kLastHelicopter) {
        Ah64Dhazirla();
    }
}

void Oyuncontrol::prepareCanyon() {
    const bool targets = exercise() == Exercise::CanyonTargets;
    CanyonAda->setActive(inCanyon(exercise()));
    CanyonTavan->setActive(inCanyon(exercise()));
    canyonadahdf->setActive(targets);
    canyonadachk->setActive(exercise() == Exercise::CanyonCheckpoints);
    if (!inCanyon(exercise())) return;

    // Each gun stands at the object named after it with "konum" added, such as "ucaksavar1konum".
    // Both places must exist, as the result of find() is used unchecked.
    for (const std::string gun : {"ucaksavar1", "ucaksavar2"}) {
        placeCopy(*Ucaksavarprefab, *CanyonAda, gun, *find(gun + "konum"));
    }
    // The markers of the other kind are gone with their group.
    showMarkers(scene(), targets ? targetMarkerName : checkpointName);
}

// Free flight leaves at the early return, with neither weather nor clocks touched.
void Oyuncontrol::Gamebaslat() {
    Fpscontrolsc& pilot = pilotOf(*this);
    eGamelevel = Gamelevel;
    pilot.WORLD_DUZELT->setActive(true);
    gazeOf(*this).durum = "";
    find("skorpanel")->setLocalScale(0, 1, 1);
    if (Gamelevel <= levels::kFreeFlight) return;

    red->setActive(needsRedTeam(exercise()));
    pilot.GameStart = true;
    pilot.demo = false;
    engine().clock().timeScale = 1;
    find(names::kSettingsPanel)->get<Volumecontrol>().Sesac();
    // Gameyedon() calls this method again. The flag keeps that call from setting `bastabekle` to
    // 0, which would restart the start countdown of a level already running.
    if (!oyunbasladi) {
        oyunbasladi = true;
        sayac = 0;
        bastabekle = 0;
    }
    setWeather();
    Ucaklaribayraklandir();
    // While this flag is set, panelguncelle() skips objdisable(). Clearing it makes the next menu
    // collect the aircraft anew.
    find(names::kPanelManager)->get<Panelcon>().objectsdeactive = false;
    ScoreTxtsil();
}

// The clear-day values come first, and fog or night then overrides them. With a stored brightness
// of 2 the sun gets 2.0 by day, 0.9 in fog and 0.2 at night.
void Oyuncontrol::setWeather() {
    Bright = engine().store().getInt(keys::kBrightness);
    const auto brightness = static_cast<float>(Bright);
    Graphics& graphics = engine().graphics();
    Fog& fog = graphics.fog;
    for (const char* clouds : {"Bulutlar1", "Bulutlar2"}) scene().destroy(find(clouds));

    Sun->intensity = 0.8f + 0.6f * brightness;
    graphics.sky = skyboxnormal;
    fog.mode = FogMode::Linear;
    fog.start = 50000;
    fog.end = 200000;

    const bool foggy = exercise() == Exercise::FogLanding;
    const bool night = exercise() == Exercise::NightLanding;
    find("Fog1")->setLocalScale(foggy || night ? Vec3(10, 10, 100000) : Vec3(0));
    if (foggy) {
        Sun->intensity = 0.5f + 0.2f * brightness;
        // This assigns the whole struct, so the start and end set above are dropped and the fields
        // not named here fall back to their defaults.
        fog = {.enabled = true,
               .mode = FogMode::Exponential,
               .color = Color::fromBytes(171, 171, 171),
               .density = 0.002f};
    } else if (night) {
        Sun->intensity = 0.1f * brightness;
        graphics.sky = skyboxgece;
        fog = {.enabled = true,
               .mode = FogMode::Linear,
               .color = Color::fromBytes(21, 29, 38),
               .start = 100,
               .end = 1000};
    }
}

void Oyuncontrol::Gameyedon() {
    pilotOf(*this).WORLD_DUZELT->setActive(true);
    // pauseBehindMenu() reads this panel's scale to tell whether the menu is open, so hiding it
    // also lets time run at full speed again.
    find("0-panel")->setLocalScale(0);
    find("5-panel")->setLocalScale(0);
    find("1-panel")->setLocalScale(1);
    find(names::kPanelManager)->get<Panelcon>().objenable();
    Gamebaslat();
    applyStoredSound(*this);
    find("boyutlandir")->setLocalScale(0, 1, 1);
}

}  // namespace game
