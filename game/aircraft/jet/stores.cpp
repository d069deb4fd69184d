// What a jet carries: the missiles on its stations with their read-out, and its decoys.

#include <array>

#include "engine/render/text3d.h"
#include "engine/ui/text.h"
#include "game/aircraft/jet/steps.h"
#include "game/combat/decoy.h"

namespace game {

namespace {

using namespace stations;

constexpr int kFullDecoys = 30;
/// From the left wing tip to the right one. The two in the middle are never loaded.
constexpr std::array kReadOutOrder{7, 5, 3, 1, 9, 11, 12, 10, 2, 4, 6, 8};

bool carriesAirToAir(int station) {
    return station <= kLastAirToAir;
}

const char* missileName(int station) {
    return carriesAirToAir(station) ? "AIM" : "AGM";
}

/// A launched missile takes another name at once, but hangs on its station until it is clear of the jet.
bool missileWaiting(const F16& jet, int station) {
    return static_cast<bool>(jet.station(station).child(missileName(station)));
}

/// The weapon modes show only their own kind of missile.
bool listedIn(RadarMode mode, int station) {
    if (station > kLastAirToGround) return false;
    return mode <= RadarMode::Navigation || carriesAirToAir(station) == (mode == RadarMode::AirToAir);
}

/// The station that a weapon mode marks, or 0.
int markedStation(const F16& jet) {
    if (jet.radarmode <= RadarMode::Navigation) return 0;
    for (int station = kLastAirToGround; station >= kFirstAirToAir; --station) {
        if (listedIn(jet.radarmode, station) && missileWaiting(jet, station)) return station;
    }
    return 0;
}

void showStations(F16& jet, bool (*loaded)(const F16&, int station)) {
    const int marked = markedStation(jet);
    std::string text;
    for (const int station : kReadOutOrder) {
        std::string& mark = jet.p.at(station);
        if (station == marked) {
            mark = carriesAirToAir(station) ? "<x>" : "[+]";
        } else if (listedIn(jet.radarmode, station) && loaded(jet, station)) {
            mark = carriesAirToAir(station) ? "_x_" : "_+_";
        } else {
            mark = "___";
        }
        text += mark;
    }
    jet.part("pilonlar").get<Text3D>().text = text;
}

}  // namespace

bool stationLoaded(const F16& jet, int station) {
    return !jet.station(station).children().empty();
}

std::string missilePath(const F16& jet, int station) {
    return jet.name() + "/pilon/p" + std::to_string(station) + "/" + missileName(station);
}

void F16::LoadMisille() {
    chafflare = echafflare = kFullDecoys;
    for (int number = kFirstAirToAir; number <= kLastAirToGround; ++number) {
        if (stationLoaded(*this, number)) continue;
        Object& missile = scene().copy(carriesAirToAir(number) ? *Aimprefab : *Agmprefab, &station(number));
        missile.setName(missileName(number));
        missile.placeAt(station(number));
    }
}

void F16::Misilesay() {
    showStations(*this, stationLoaded);
}

void F16::Misileeksi(int /*msno*/) {
    showStations(*this, missileWaiting);
}

void releasePlayersDecoy(F16& jet) {
    if (jet.chafflare != jet.echafflare && jet.carptin == 0) {
        jet.echafflare = jet.chafflare;
        releaseDecoy(jet.object(), *jet.Chafflareprefab);
    }
    jet.find("Chafflaretxtobj")->get<Text>().text = "C/F \n" + std::to_string(jet.chafflare);
}

}  // namespace game
