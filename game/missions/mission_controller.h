#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/missions/levels.h"
#include "game/shared/basics.h"

namespace engine {
class Light;
struct Material;
}  // namespace engine

namespace game {

/// The mission controller: it sets up levels and free flights, watches the level that runs, keeps the score,
/// and holds the flown aircraft near the origin. One topic to a file; mission_controller.cpp has the step.
class Oyuncontrol final : public Component {
public:
    // The level

    /// See `levels`.
    int Gamelevel = levels::kFreeFlight;
    /// `Gamelevel` when the level began; kAborted once the escort has failed.
    int eGamelevel = levels::kFreeFlight;
    /// A level has begun. Only a level button clears it, and no level is set up while it is set.
    bool oyunbasladi = false;
    /// The level is complete.
    bool oyunbitti = false;
    /// The step that the level has reached, and 1 once its last condition holds.
    int yazdim = 0;
    float ilerleme = 0;
    /// Markers still to be flown through, and to be shot.
    int checkpoint = 0, hedefpoint = 0;
    /// The name of whatever a missile last destroyed in this level.
    std::string killing;

    // Clocks, in seconds

    /// Since the level began; stops at 6.
    float bastabekle = 0;
    /// The countdown back to free flight; 0 while idle.
    float sayac = 0;
    /// The timer of the timed levels.
    float timerim = 0;
    /// The scene time from which the score falls, and how long the completed level took.
    float Puanicinzamansay = 0, levelpoint = 0;

    // Scores

    int Skorsayac = 0;
    /// The sum of the level scores at the start, and after the last completion.
    int scorem = 0, scoremtmp = 0;

    // The scene

    /// The player's team group.
    std::string team;
    Ref<Object> FPSvucut, WORLD_DUZELT, TPScam, blue, red;
    Ref<Light> Sun;
    std::shared_ptr<Material> skyboxnormal, skyboxgece;
    /// The stored brightness step when the level began.
    int Bright = 0;
    /// Where the three aircraft park, and where the helicopter starts its escort and its attacks.
    Ref<Object> ucakf16, ucaksu27, heliah64d, escortbaslakonum, terorbaslakonum;
    /// The canyon island, its ceiling, its checkpoints and its targets.
    Ref<Object> CanyonAda, CanyonTavan, canyonadachk, canyonadahdf;
    /// Templates: tank, target board, helicopter, convoy, anti-aircraft gun and full-screen ad holder.
    Ref<Object> tank, hedeftahtasi, Ah64prefab, Trucks, Ucaksavarprefab, reklam;
    /// How far from the origin the pilot may be before the world is shifted, and before the ocean follows
    /// him.
    float duzeltmedeger = 0, duzeltmedeger2 = 0;
    /// The pilot's height over the sea bed, while the ocean follows him.
    float altitude = 0;
    /// The vehicle that the pilot sat in at the last step.
    Ref<Object> eparent;

    Exercise exercise() const { return exerciseOf(Gamelevel); }

    /// A level button calls these three in turn: build the level; set its weather and clocks; close the
    /// menus.
    void Gamehazirla();
    void Gamebaslat();
    void Gameyedon();
    /// Stores the score of a level that took `point` seconds, and counts the total again.
    void skorhesapla(int lvl, float point);
    void ScoreTxtsil();

    /// Free flight with the F-16, the Su-27, the helicopter, and the helicopter beside an F-16 that flies
    /// itself.
    void freerunone();
    void freeruntwo();
    void Freeruntree();
    void freerunfour();
    /// Paints the player's flag on every aircraft.
    void Ucaklaribayraklandir();

    /// The set-ups and steps of each aircraft's levels.
    void F16hazirla();
    void Su27hazirla();
    void Ah64Dhazirla();
    void Trucksinstant();
    void F16vd();
    void Su27vd();
    void Ah64vd();

    /// The floating origin: moves the world so that the flown vehicle is back at the origin, and keeps the
    /// chase camera and the ocean with the pilot.
    void duzeltvd();

    // For the levels' steps

    /// Shows "Level", the level's number and the language text of `key`, followed by `suffix`.
    void announce(std::string_view key, std::string_view suffix = {});
    /// Stores progress and score.
    void completeLevel();
    /// One step of the countdown back to free flight.
    void advanceCountdown();
    /// The level's aircraft. Without it the countdown runs, and ends the level.
    Ref<Object> levelAircraft(std::string_view name);

    void describe(Fields& fields) override;
    void start() override;
    void physicsStep() override;

private:
    bool countDownToFreeFlight();
    void holdVehicleAtStart(Object& vehicle);
    void runLevel();
    void showStartCountdown();
    void showLiveScore();
    void pauseBehindMenu();
    void setWeather();
    void prepareCanyon();
    void stopCountdown();
    void beginFreeFlight(std::string_view startPoint);
    void finishFreeFlightSetUp();
    void followWithOcean();
};

/// The mission controller of the scene that `user` is in. Throws MissingError if there is none.
Oyuncontrol& missionsOf(const Component& user);

/// Shows each stored level score in its row of the score panel, and returns their sum.
int recountLevelScores(const Component& user);

}  // namespace game
