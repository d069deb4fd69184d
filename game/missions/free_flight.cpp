// Play without a mission, and the flags on the aircraft.

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/mission_controller.h"
#include "game/missions/staging.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// On its stand and low on fuel. On autopilot it taxis out from there.
F16& parkJet(const Oyuncontrol& missions, JetType type, float fuel) {
    Object& object = buildJet(missions, type);
    object.placeAt(type == JetType::F16 ? *missions.ucakf16 : *missions.ucaksu27);
    object.setName(type == JetType::F16 ? "F16-10" : "Su27-10");
    F16& jet = object.get<F16>();
    jet.team = teams::kBlue;
    jet.navsıra = route::kAirfield;
    jet.havsıra = airfield::kTaxiOut;
    jet.fuel = fuel;
    return jet;
}

void parkPlayersJet(const Oyuncontrol& missions, JetType type) {
    // The player's jet also gets the airfield as its navsıraorj, which the wingman in freerunfour
    // does not.
    parkJet(missions, type, 300).navsıraorj = route::kAirfield;
}

void parkHelicopter(const Oyuncontrol& missions) {
    Object& helicopter = buildHelicopter(missions);
    helicopter.placeAt(*missions.heliah64d);
    helicopter.setName("Ah64d-10");
}

}  // namespace

// The aircraft and targets are placed between beginFreeFlight, which clears those of the last
// game, and finishFreeFlightSetUp, which can only paint flags on aircraft that already exist. The
// other free flights keep to the same order.
void Oyuncontrol::freerunone() {
    ScoreTxtsil();
    beginFreeFlight("fp2");
    placeTargetBoard(*this);
    parkPlayersJet(*this, JetType::F16);
    finishFreeFlightSetUp();
}

void Oyuncontrol::freeruntwo() {
    ScoreTxtsil();
    beginFreeFlight("fp1");
    placeTank(*this);
    parkPlayersJet(*this, JetType::Su27);
    finishFreeFlightSetUp();
}

void Oyuncontrol::Freeruntree() {
    ScoreTxtsil();
    beginFreeFlight("fp2");
    placeTank(*this);
    placeTargetBoard(*this);
    parkHelicopter(*this);
    finishFreeFlightSetUp();
}

void Oyuncontrol::freerunfour() {
    beginFreeFlight("fp3");
    FPSvucut->setRotation(find("fp3")->rotation());
    placeTargetBoard(*this);
    parkHelicopter(*this);
    // Unlike the player's jet, this one is unmanned and on autopilot, and it gets 200 of fuel
    // instead of 300.
    F16& wingman = parkJet(*this, JetType::F16, 200);
    wingman.radarmode = RadarMode::Navigation;
    wingman.Autopilot = true;
    wingman.Activate = JetControl::Unmanned;
    finishFreeFlightSetUp();
}

void Oyuncontrol::beginFreeFlight(std::string_view startPoint) {
    pilotOf(*this).GameStart = true;
    Gamelevel = levels::kFreeFlight;
    killing.clear();
    stopCountdown();
    find(names::kMissionMessage)->get<Text>().text.clear();
    // The pilot may still be sitting in an aircraft. He is detached before clearAircraftAndTargets
    // runs, so that he does not go with it.
    FPSvucut->setParent(nullptr);
    FPSvucut->setPosition(find(startPoint)->position());
    clearAircraftAndTargets(*this);
    deleteConvoy(*this);
    CanyonTavan->setActive(false);
    canyonadahdf->setActive(false);
}

void Oyuncontrol::finishFreeFlightSetUp() {
    Ucaklaribayraklandir();
    // Scale zero makes the panel vanish while its object stays active.
    find(names::kVehiclePanel)->setLocalScale(0);
}

// Puts the texture of the flag image on every tagged aircraft in the scene, so it has to run again
// after new ones are built. Each aircraft must have all the surfaces listed for its tag, because
// the children are used without a check.
void Oyuncontrol::Ucaklaribayraklandir() {
    const std::shared_ptr<Texture>& flag = find("flagimages")->get<Image>().texture;
    const auto paint = [&](const char* tag, std::initializer_list<std::string_view> surfaces) {
        for (const Ref<Object>& aircraft : scene().findTagged(tag)) {
            for (const std::string_view surface : surfaces) {
                aircraft->child(surface)->get<MeshRenderer>().ownMaterial().texture = flag;
            }
        }
    };
    // A jet carries its flags as direct children, which is how assembler.cpp attaches them; the
    // helicopter's lie inside its konsol.
    paint(tags::kJet, {"ucakbayrak", "ucakbayrak2"});
    paint(tags::kHelicopter, {"konsol/KuyrukkanatFlag", "konsol/Flag"});
}

}  // namespace game
