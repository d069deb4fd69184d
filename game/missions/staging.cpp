/*
 * Builds and clears the scenery and aircraft that levels and free flights share, and sets the
 * controls, throttle and sound to match. Every function is handed the mission controller or an
 * object and reaches the rest through scene lookups by name or tag, so nothing is remembered here
 * between calls. The tank and the target board both go through placeCopy(), which first removes
 * the previous object of that name, so a set-up can be repeated.
 */
#include "game/missions/staging.h"

#include "engine/engine.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/missions/assembler.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/settings_panel.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr char kTargetBoard[] = "hedeftahtasi";

GOolustur& assembler(const Oyuncontrol& missions) {
    return missions.find(names::kPackageStore)->get<GOolustur>();
}

}  // namespace

// The path is team, slash, name, so the same level set-up picks different objects for each team.
// The object must exist, since a reference is returned.
Object& teamAnchor(const Oyuncontrol& missions, const std::string& name) {
    return *missions.find(missions.team + "/" + name);
}

// The builder leaves its result in one field per type, so the field has to be read right after the
// matching build call.
Object& buildJet(const Oyuncontrol& missions, JetType type) {
    GOolustur& builder = assembler(missions);
    if (type == JetType::F16) {
        builder.F16Olustur(levelName(type), levelName(type));
        return *builder.F16pref;
    }
    builder.Su27Olustur(levelName(type), levelName(type));
    return *builder.Su27pref;
}

Object& buildHelicopter(const Oyuncontrol& missions) {
    GOolustur& builder = assembler(missions);
    builder.Ah64dOlustur("Ah64dpref", kLevelHelicopter);
    return *builder.Ah64dpref;
}

// Aircraft are found by tag, whatever they are called; the tank and the board are found by the
// names that placeCopy() gave them.
void clearAircraftAndTargets(const Oyuncontrol& missions) {
    Scene& scene = missions.scene();
    for (const char* tag : {tags::kJet, tags::kHelicopter}) {
        for (const Ref<Object>& aircraft : scene.findTagged(tag)) scene.destroy(aircraft);
    }
    scene.destroy(scene.find(kTank));
    scene.destroy(scene.find(kTargetBoard));
}

// Numbered trucks are looked up from "Truck-1" to "Truck-19"; one with a higher number would stay
// in the scene unless the limit is raised.
void deleteConvoy(const Oyuncontrol& missions) {
    constexpr int kHighestTruckNumber = 19;
    Scene& scene = missions.scene();
    scene.destroy(scene.find("Trucks"));
    scene.destroy(scene.find(kEnemyTruck));
    for (int number = 1; number <= kHighestTruckNumber; ++number)
        scene.destroy(scene.find(truckName(number)));
}

Object& placeCopy(const Object& original, Object& parent, const std::string& name, const Object& anchor) {
    Scene& scene = parent.scene();
    // The old object must go before the copy takes the name; afterwards this lookup could find the
    // new copy instead.
    scene.destroy(scene.find(name));
    Object& copy = scene.copy(original, &parent);
    copy.setName(name);
    copy.placeAt(anchor);
    // The local scale is copied as it stands, so the copy matches the anchor's size in the world
    // only if both parents scale alike.
    copy.setLocalScale(anchor.localScale());
    return copy;
}

Object& placeTank(const Oyuncontrol& missions) {
    return placeCopy(*missions.tank, *missions.WORLD_DUZELT, kTank, *missions.find("tankkonum"));
}

void placeTargetBoard(const Oyuncontrol& missions) {
    placeCopy(*missions.hedeftahtasi, *missions.WORLD_DUZELT, kTargetBoard,
              *missions.find("hedeftahtasikonum"));
}

// The panel not in use is shrunk to scale 0 instead of being disabled: for a helicopter the jet
// panel gets 0 and the helicopter panel 1.
void showControls(const Oyuncontrol& missions, bool helicopter) {
    missions.find(names::kJetPanel)->setLocalScale(helicopter ? 0 : 1);
    missions.find(names::kHelicopterPanel)->setLocalScale(helicopter ? 1 : 0);
}

void setThrottle(const Oyuncontrol& missions, float value) {
    missions.find(names::kThrottle)->get<Slider>().setValue(value);
}

void applyStoredSound(const Oyuncontrol& missions) {
    Volumecontrol& settings = missions.find(names::kSettingsPanel)->get<Volumecontrol>();
    // A stored value other than 0 or 1 leaves the sound as it is.
    const int stored = missions.engine().store().getInt(keys::kSettingsStored);
    if (stored == 1) settings.Volac();
    if (stored == 0) settings.Mute();
}

}  // namespace game
