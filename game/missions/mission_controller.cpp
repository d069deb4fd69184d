/*
 * Runs the current level or free flight one physics step at a time and turns the time taken into a
 * score. Two clocks steer it: `bastabekle` runs from the start of a level through its start
 * countdown, and `sayac` leads back to free flight. The step tests `sayac` first and, outside a
 * level, does nothing further while it runs. Otherwise `Gamelevel` picks the aircraft whose level
 * code is called, and that code reports success through completeLevel(). Totals are summed from
 * the stored level scores each time, so replaying a level does not count it twice.
 */
#include "game/missions/mission_controller.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/online/ad_holder.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// A level scores this, less the seconds it took.
constexpr int kFullScore = 2000;
// An upper limit only: the count stops at the first row that is not in the scene.
constexpr int kMostScoreRows = 50;
/// Seconds on `sayac` at which free flight begins.
constexpr float kCountdownEnd = 6;
/// Seconds on `bastabekle` at which the start countdown is over.
constexpr float kStartCountdownEnd = 5.06f;
constexpr float kPausedTimeScale = 0.02f;

constexpr char kAdPanel[] = "rekpan";

// Part seconds do not count: 83.7 seconds give 2000 - 83 = 1917.
int scoreAfter(float seconds) {
    return kFullScore - static_cast<int>(std::floor(seconds));
}

float sceneTime(const Component& user) {
    return static_cast<float>(user.engine().clock().sinceSceneLoad());
}

}  // namespace

Oyuncontrol& missionsOf(const Component& user) {
    return user.find(names::kMissionController)->get<Oyuncontrol>();
}

int recountLevelScores(const Component& user) {
    int total = 0;
    for (int level = 1; level <= kMostScoreRows; ++level) {
        const Ref<Object> row = user.find("Lvl" + std::to_string(level));
        // Rows must be numbered without gaps, since levels behind a missing row are neither shown
        // nor added to the total.
        if (!row) break;
        const int score = user.engine().store().getInt(keys::kLevelScore + std::to_string(level));
        row->child("puan")->get<Text>().text = std::to_string(score);
        total += score;
    }
    return total;
}

void Oyuncontrol::describe(Fields& fields) {
    fields.add("Gamelevel", Gamelevel);
    fields.add("eGamelevel", eGamelevel);
    fields.add("oyunbasladi", oyunbasladi);
    fields.add("oyunbitti", oyunbitti);
    fields.add("yazdim", yazdim);
    fields.add("ilerleme", ilerleme);
    fields.add("checkpoint", checkpoint);
    fields.add("hedefpoint", hedefpoint);
    fields.add("killing", killing);
    fields.add("bastabekle", bastabekle);
    fields.add("sayac", sayac);
    fields.add("timerim", timerim);
    fields.add("Puanicinzamansay", Puanicinzamansay);
    fields.add("levelpoint", levelpoint);
    fields.add("Skorsayac", Skorsayac);
    fields.add("scorem", scorem);
    fields.add("scoremtmp", scoremtmp);
    fields.add("team", team);
    fields.add("FPSvucut", FPSvucut);
    fields.add("WORLD_DUZELT", WORLD_DUZELT);
    fields.add("TPScam", TPScam);
    fields.add("blue", blue);
    fields.add("red", red);
    fields.add("Sun", Sun);
    fields.add("skyboxnormal", skyboxnormal);
    fields.add("skyboxgece", skyboxgece);
    fields.add("Bright", Bright);
    fields.add("ucakf16", ucakf16);
    fields.add("ucaksu27", ucaksu27);
    fields.add("heliah64d", heliah64d);
    fields.add("escortbaslakonum", escortbaslakonum);
    fields.add("terorbaslakonum", terorbaslakonum);
    fields.add("CanyonAda", CanyonAda);
    fields.add("CanyonTavan", CanyonTavan);
    fields.add("canyonadachk", canyonadachk);
    fields.add("canyonadahdf", canyonadahdf);
    fields.add("tank", tank);
    fields.add("hedeftahtasi", hedeftahtasi);
    fields.add("Ah64prefab", Ah64prefab);
    fields.add("Trucks", Trucks);
    fields.add("Ucaksavarprefab", Ucaksavarprefab);
    fields.add("reklam", reklam);
    fields.add("duzeltmedeger", duzeltmedeger);
    fields.add("duzeltmedeger2", duzeltmedeger2);
    fields.add("altitude", altitude);
    fields.add("eparent", eparent);
    fields.operation("Gameyedon", this, &Oyuncontrol::Gameyedon);
    fields.operation("freerunone", this, &Oyuncontrol::freerunone);
    fields.operation("freeruntwo", this, &Oyuncontrol::freeruntwo);
    fields.operation("Freeruntree", this, &Oyuncontrol::Freeruntree);
    fields.operation("freerunfour", this, &Oyuncontrol::freerunfour);
}

void Oyuncontrol::start() {
    TPScam = find(names::kChaseCamera);
    TPScam->get<Camera>().setEnabled(false);
    Sun = find(names::kSun)->get<Light>();
    ScoreTxtsil();
    // A start point that is already set is kept; the lookup by name only fills an empty one.
    if (!escortbaslakonum) escortbaslakonum = find("heliahp64descort");
    if (!terorbaslakonum) terorbaslakonum = find("heliahp64dteror");

    scorem = recountLevelScores(*this);
    // Written here at the start alone. Completing a level later updates the local total, in
    // skorhesapla().
    engine().store().setInt(keys::kOnlineTotal, scorem);
    find("myskortxt")->get<Text>().text = std::to_string(scorem);
}

void Oyuncontrol::physicsStep() {
    duzeltvd();
    Object* const vehicle = FPSvucut->parentOrNull();
    // The pilot's own controller works only on foot; in a vehicle he is moved as its child.
    FPSvucut->get<CharacterController>().setEnabled(!vehicle);

    // `eparent` still names the vehicle of an earlier step, so having it without a parent means
    // that the pilot has just got out. Clearing it starts the countdown once, and kStep does so
    // because 0 stands for idle.
    if (eparent && !vehicle && Gamelevel <= levels::kFreeFlight) {
        eparent = nullptr;
        sayac = kStep;
    }
    if (countDownToFreeFlight()) return;

    if (vehicle) {
        eparent = vehicle;
        find(names::kAdHolder)->get<myinterstitial>().adshow = false;
        holdVehicleAtStart(*vehicle);
    }
    // The level's code also runs during the start countdown, because the return for that comes
    // after it.
    runLevel();

    if (bastabekle < kStartCountdownEnd) return showStartCountdown();
    if (bastabekle < 6) bastabekle += kStep;
    if (oyunbasladi && Gamelevel != levels::kFreeFlight) showLiveScore();
    pauseBehindMenu();
}

/// After he has left a vehicle outside a level: the ad, then free flight. True while that is under way.
bool Oyuncontrol::countDownToFreeFlight() {
    // Tested before the level number, so that a level whose aircraft is gone, and which advances
    // `sayac` through levelAircraft(), also ends in free flight.
    if (sayac >= kCountdownEnd) {
        stopCountdown();
        Gamelevel = levels::kFreeFlight;
    }
    if (sayac <= 0 || Gamelevel > levels::kFreeFlight) return false;

    // Setting the clock to 4 leaves this window at once, so the ad is asked for a single time per
    // countdown. The panel then stays until 5 and free flight begins at 6.
    if (shown(*find(kAdPanel)) && sayac > 2 && sayac < 4) {
        myinterstitial& ad = find(names::kAdHolder)->get<myinterstitial>();
        ad.adshow = false;
        if (ad.adloaded) ad.GameOver();
        sayac = 4;
    }
    advanceCountdown();
    return true;
}

void Oyuncontrol::advanceCountdown() {
    sayac += kStep;
    find(kAdPanel)->setLocalScale(sayac > 1 && sayac < 5 ? Vec3(1) : Vec3(0, 0, 1));
}

void Oyuncontrol::stopCountdown() {
    sayac = 0;
    find(kAdPanel)->setLocalScale(0, 0, 1);
}

// The vehicle is frozen during the first second and released during the second one. After that its
// constraints are not touched here, so other code may set them.
void Oyuncontrol::holdVehicleAtStart(Object& vehicle) {
    if (bastabekle > 0 && bastabekle < 1) vehicle.get<RigidBody>().constraints = Freeze::All;
    if (bastabekle > 1 && bastabekle < 2) vehicle.get<RigidBody>().constraints = Freeze::None;
}

// Free flight and kAborted lie outside all three ranges, so no level code runs for them.
void Oyuncontrol::runLevel() {
    if (Gamelevel >= levels::kFirstF16 && Gamelevel <= levels::kLastF16) F16vd();
    if (Gamelevel >= levels::kFirstSu27 && Gamelevel <= levels::kLastSu27) Su27vd();
    if (Gamelevel >= levels::kFirstHelicopter && Gamelevel <= levels::kLastHelicopter) Ah64vd();
}

// Each call without the aircraft adds a step to the countdown, so call it once per physics step; a
// second call would halve the time. The caller must handle the null result.
Ref<Object> Oyuncontrol::levelAircraft(std::string_view name) {
    Ref<Object> aircraft = find(name);
    if (!aircraft) advanceCountdown();
    return aircraft;
}

void Oyuncontrol::showStartCountdown() {
    bastabekle += kStep;
    std::string& text = find("Bastagerisayim")->get<Text>().text;
    if (bastabekle < 4) {
        // The cast cuts off the fraction: at 0.5 seconds 4.5 shows as 4, and just before 4 seconds
        // the text is 1.
        text = std::to_string(static_cast<int>(5 - bastabekle));
        // The starting time moves along until the clock reaches 4, so the score begins to fall
        // with "Go" and not while the vehicle is held.
        Puanicinzamansay = sceneTime(*this);
    } else if (bastabekle > 4 && bastabekle < 5) {
        text = "Go";
    } else if (bastabekle > 5) {
        // The last call leaves the clock at 5.06 or more, so this branch is reached whatever the
        // length of a step.
        text.clear();
    }
}

void Oyuncontrol::showLiveScore() {
    // Once the level is complete the shown score stands still.
    if (!oyunbitti) {
        // The widget's text serves as state: while it reads "Skip", the live score is 0. The score
        // stored by skorhesapla() does not depend on it.
        const bool offline = find("bilgilerikaydet/Savett")->get<Text>().text == "Skip";
        Skorsayac = offline ? 0 : scoreAfter(sceneTime(*this) - Puanicinzamansay);
    }
    const Store& store = engine().store();
    find("ScoreLabel")->get<Text>().text = store.getString("Leveltext") + "_" + store.getString("scorebtn");
    find("ScoreTxt")->get<Text>().text = std::to_string(Gamelevel) + "_" + std::to_string(Skorsayac);
}

void Oyuncontrol::ScoreTxtsil() {
    for (const char* widget : {"ScoreTxt", "ScoreLabel"}) find(widget)->get<Text>().text.clear();
}

// Time changes only when the menu and the sound listener agree: menu closed and listener on, or
// menu open and listener off. In the mixed cases the time scale stays as it is.
void Oyuncontrol::pauseBehindMenu() {
    const float menu = find("0-panel")->localScale().x;
    const bool listening = find(names::kHead)->get<SoundListener>().enabled();
    if (menu < 0.5f && listening) engine().clock().timeScale = 1;
    if (menu > 0.5f && !listening) engine().clock().timeScale = kPausedTimeScale;
}

// The parts are joined without separators, so any spaces must be in the stored texts. The previous
// message is replaced.
void Oyuncontrol::announce(std::string_view key, std::string_view suffix) {
    const Store& store = engine().store();
    std::string& text = find(names::kMissionMessage)->get<Text>().text;
    text = store.getString(keys::kLevel);
    text.append(std::to_string(Gamelevel)).append(store.getString(key)).append(suffix);
}

void Oyuncontrol::completeLevel() {
    levelpoint = sceneTime(*this) - Puanicinzamansay;
    announce("miscomp");
    Store& store = engine().store();
    // Progress only rises: finishing level 7 stores 8, while replaying level 3 after that changes
    // nothing.
    if (store.getInt(keys::kLevel) <= Gamelevel) store.setInt(keys::kLevel, Gamelevel + 1);
    oyunbitti = true;
    skorhesapla(Gamelevel, levelpoint);
}

// Overwrites the level's earlier score before the recount, which reads it back from the store; the
// other order would give the old total.
void Oyuncontrol::skorhesapla(int lvl, float point) {
    Store& store = engine().store();
    store.setInt(keys::kLevelScore + std::to_string(lvl), scoreAfter(point));
    scoremtmp = recountLevelScores(*this);
    store.setInt(keys::kLocalTotal, scoremtmp);
    find("myskortxt")->get<Text>().text = std::to_string(scoremtmp);
}

}  // namespace game
