/*
 * Runs the campaign menu: shows how far the player has come, scrolls the buttons and launches the
 * level that is clicked. The store holds the real progress and scores, and Level is refreshed from
 * it only in butonguncelle, so code that changes the stored level has to call that afterwards. A
 * level button works on its own and hands over to the mission controller.
 */
#include "game/missions/campaign_list.h"

#include "engine/engine.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr int kButtonCount = 25;
/// Canvas units that the list moves up for each unit of its slider above 1.
constexpr float kScrollStride = 180;
/// The world runs a little slowly behind the first menu.
constexpr float kMenuTimeScale = 0.8f;
/// A button whose score gives less green than this counts as not yet won.
constexpr int kLeastGreen = 50;

}  // namespace

void Campaignsc::describe(Fields& fields) {
    fields.add("Level", Level);
    fields.add("missiontutucu", missiontutucu);
    fields.add("missiontutucusliderobj", missiontutucusliderobj);
    fields.add("missiontutucusl", missiontutucusl);
    fields.add("orjpos", orjpos);
    fields.operation("Deleteleveldata", this, &Campaignsc::Deleteleveldata);
    fields.operation("sliderchg", this, &Campaignsc::sliderchg);
}

// Notes the list's resting place before the slider can move it, and makes sure that a level of at
// least 1 is stored, because butonguncelle reads it back at once.
void Campaignsc::start() {
    engine().clock().timeScale = pilotOf(*this).playing() ? kMenuTimeScale : 0;
    missiontutucu = find("missiontutucu");
    missiontutucusliderobj = find("missiontutucusliderobj");
    missiontutucusl = missiontutucusliderobj->get<Slider>();
    orjpos = missiontutucu->localPosition();
    if (engine().store().getInt(keys::kLevel) <= 0) engine().store().setInt(keys::kLevel, 1);
    butonguncelle();
}

void Campaignsc::butonguncelle() {
    const Store& store = engine().store();
    Level = store.getInt(keys::kLevel);
    find("LevelText")->get<Text>().text = store.getString("cmcap") + std::to_string(Level);
    for (int level = 1; level <= kButtonCount; ++level) colourButton(level);
}

void Campaignsc::colourButton(int level) {
    const int score = engine().store().getInt(keys::kLevelScore + std::to_string(level));
    // A score of 450 gives 50 and a tinted button, while 449 gives 49 and stays black.
    const auto green = static_cast<std::uint8_t>(score / 9);
    Color face = green < kLeastGreen ? colors::kBlack : Color::fromBytes(180, green, 180);
    // Comes after the score's colour, so that the level reached is green whatever its score.
    if (level == Level) face = colors::kGreen;

    const Object& button = *missiontutucu->child("Button " + std::to_string(level));
    button.get<Button>().interactable = true;
    button.get<Image>().color = face;
    button.child("Text")->get<Text>().color = face == colors::kBlack ? colors::kWhite : colors::kBlack;
}

void Campaignsc::Deleteleveldata() {
    engine().store().setInt(keys::kLevel, 1);
    butonguncelle();
}

void Campaignsc::sliderchg() {
    // The offset is added to orjpos and not to the present position, so repeated calls do not add
    // up. A slider at 3 lifts the list by 2 * 180 = 360 units, and at 1 the list is at rest.
    const float scrolled = missiontutucusl->value() - 1;
    missiontutucu->setLocalPosition(orjpos + kUp * scrolled * kScrollStride);
}

void campbuttonsc::describe(Fields& fields) {
    fields.operation("CampButtonact", this, &campbuttonsc::CampButtonact);
}

void campbuttonsc::CampButtonact() {
    pilotOf(*this).WORLD_DUZELT->setActive(true);
    const std::string& name = object().name();
    // "Button 12" gives 12. In a name without a space, find returns npos, which wraps to 0 when 1
    // is added, so the whole name is parsed.
    const auto level = parseInt(name.substr(name.find(' ') + 1));
    if (!level) throw MissingError("\"" + name + "\" has no level number in its name");

    Oyuncontrol& missions = missionsOf(*this);
    missions.oyunbasladi = false;
    missions.Gamelevel = *level;
    missions.Gamehazirla();
    missions.Gamebaslat();
    missions.Gameyedon();
}

void endgame::describe(Fields& fields) {
    fields.operation("endinggame", this, &endgame::endinggame);
}

void endgame::endinggame() {
    engine().quit();
}

}  // namespace game
