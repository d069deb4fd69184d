#include "tests/game/aircraft/jet/sortie.h"

#include "engine/render/text3d.h"
#include "game/missions/mission_controller.h"
#include "game/missions/staging.h"
#include "game/pilot/gaze.h"
#include "game/shared/names.h"

using namespace game;

Sortie::Sortie(int fps) : player({.settings = {.logLevel = "warning"}, .fps = fps}) {
    player.signUp("Ada");
}

Sortie::~Sortie() {
    EXPECT_EQ(player.handlerErrors(), 0);
}

void Sortie::startLevel(int level) {
    pilot_.reset();
    player.startLevel(level);
    jetName_ = pilot_.emplace(player).jet().name();
    pilot_->waitForGo();
}

void Sortie::startFreeFlight(bool su27) {
    pilot_.reset();
    jetName_ = su27 ? "Su27-10" : "F16-10";
    player.startFreeFlight(su27 ? "freeruntwo" : "freerunone").enter(jetName_);
    pilot_.emplace(player, jetName_);
}

F16& Sortie::addAiJet(const std::string& name, Vec3 place) {
    Object& object = buildJet(player.missions(), JetType::F16);
    object.setName(name);
    object.setLocalPosition(place);
    auto& added = object.get<F16>();
    added.Autopilot = true;
    added.havsıra = airfield::kTaxiOut;
    return added;
}

void Sortie::moveTo(Vec3 place) {
    jet().object().moveInWorld(place - pilot().place());
}

void Sortie::command(const std::string& label) {
    auto& gaze = player.find(names::kHead)->get<OyuncuGozray>();
    gaze.choname = jetName_;
    gaze.durum = label;
    jet().physicsStep();
}

const std::string& Sortie::text3d(std::string_view path) {
    return player.get<Text3D>(path).text;
}
