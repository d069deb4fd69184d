// What the helicopter shows: monitor, screens, gauges, read-outs, and the moving rotors and controls.

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/render/text3d.h"
#include "engine/ui/text.h"
#include "game/aircraft/helicopter/helicopter.h"

namespace game {
namespace {

/// What the monitor says while the start-up clock lies between two values.
struct MonitorBand {
    // Both ends are exclusive: at exactly -74 no band matches and the monitor keeps its last text.
    float from, to;
    const char* starting;
    const char* stopping;
};

constexpr MonitorBand kMonitorBands[] = {
    {-75, -74, "Computer 1 Starting...\n■", "Computer 1 Shutdown...\n■"},
    {-74, -72, "Computer 1 Ok, Loading data...\nComputer 2 Starting...\n■", "Computer 2 Shutdown...\n■"},
    {-72, -47, "Engine One Status : Starting... \nEngine Two Status : Idle... ",
     "Engine One Status : Stoping... \nEngine Two Status : Idle... "},
    {-47, 0, "Engine One Status : Running... \nEngine Two Status : Starting... ",
     "Engine One Status : Running... \nEngine Two Status : Stoping... "},
};

/// A screen is on while the start-up clock is past `onFrom`.
void switchScreen(Object& screen, float clock, float onFrom, float depth) {
    // The width doubles as the on/off state, so the scale is written only when the screen has to
    // change. At exactly `onFrom` it stays as it is.
    const float width = screen.localScale().x;
    if (clock > onFrom && width < 0.01f) screen.setLocalScale(0.1152425f, 0.1064456f, depth);
    if (clock < onFrom && width > 0.01f) screen.setLocalScale(0, 0.1064456f, depth);
}

void setBar(Object& bar, float height) {
    bar.setLocalScale(bar.localScale().x, height, bar.localScale().z);
}

// Rounds down, not toward zero: -0.5 reads "-1".
std::string wholeText(float number) {
    return std::to_string(static_cast<long>(std::floor(number)));
}

}  // namespace

void Ah64D::updateMonitor() {
    std::string& text = part("monitor").get<Text3D>().text;
    // Returns before the screens are switched, so they keep their last scale while eStart is Off.
    if (eStart == TurbineState::Off) return text.clear();

    for (const MonitorBand& band : kMonitorBands) {
        if (eStart != TurbineState::Running && gaznegatif > band.from && gaznegatif < band.to)
            text = AudioSource->pitch() > 0 ? band.starting : band.stopping;
    }
    if (gaznegatif >= 0) {
        text = "Engine One Status : Running... \nEngine Two Status : Running... \nFuel Status : " +
               toText(fuel) + "\nAmmo Status : " + std::to_string(mermi);
    }
    switchScreen(part("konsol/Ltv"), gaznegatif, -70, 0.1462778f);
    switchScreen(part("konsol/Rtv"), gaznegatif, -65, 0.1396713f);
}

void Ah64D::spinRotors() const {
    // At or below -79 the rotors keep their last pose. With Power 0, a clock of -75 gives a spin
    // of 0/150 = 0 and one of -30 gives 45/105, about 0.43; from 0 upward both halves are equal,
    // so it is 1.
    if (gaznegatif <= -79) return;
    // 0 at rest, 1 running.
    const float spin = (75 - std::abs(gaznegatif) + Power) / (75 - gaznegatif + Power);
    part("Ah64dgovde/Group1 1/Ah64dkrotor").turn(100 * spin, 0, 0);
    Object& rotor = part("Ah64drotor");
    // The step doubles at -50. With Power 0 the spin there is 25/125 = 0.2, so the turn jumps from
    // about 3.2 to 6.4 a call.
    rotor.turn(0, 0, (gaznegatif < -50 ? -16.0f : -32.0f) * spin);
    // The rotor narrows from 0.95 at rest to 0.7 at full spin.
    const float span = 0.95f - 0.25f * spin;
    rotor.setLocalScale(span, span, 0.95f);
}

void Ah64D::updateGauges() {
    constexpr float kInterval = 0.2f;
    Eirtifasayac += kStep;
    if (Eirtifasayac <= kInterval) return;
    const bool governed = gaznegatif > -2 && newPower >= 0;
    // Eirtifa still holds the altitude of the last update, so this bar shows the climb since then:
    // from 30 to 33 gives 1. It must be read before Eirtifa is overwritten below.
    setBar(part("konsol/irtifaibre"), (Altitude - Eirtifa) / 3);
    setBar(part("konsol/fuelibre"), fuel / 400);
    // At Power 100 the governed bar stands at 1.9, the other at 10.
    setBar(part("konsol/poweribre"), governed ? Power / 200 + 1.4f : Power / 10);
    setBar(part("konsol/pitchibre"), std::abs(Ucakbangel) > kLevelPitch ? Ucakbangel : 0);
    setBar(part("konsol/altiibre"), Altitude / 200);
    Eirtifa = Altitude;
    Eirtifasayac = 0;
}

void Ah64D::poseControls() const {
    // Both controls start from a reference object's rotation in each call, so the offsets don't
    // add up. A stick at 40 on both axes gives 5 and 10.
    part("joyorj").setRotation(part("joyorjyon").rotation() * euler(0, joy1yorj * 0.125f, joy1xorj * 0.25f));
    part("Thorleobj")
        .setRotation(part("Thorleobjorjyon").rotation() * euler(thv / 15 + gaznegatif / 10, 0, 0));
}

void Ah64D::updateReadouts() const {
    std::string& speedText = find("kafaspeed")->get<Text>().text;
    // The order matters: a later line may overwrite this, so the text stays blank only while the
    // clock is not above -1.
    if (ign == TurbineState::Off) speedText.clear();
    if (gaznegatif < -1 && ign == TurbineState::Stopping) speedText = "EStop";
    if (gaznegatif < -1 && ign == TurbineState::Starting) speedText = "EStart";
    if (gaznegatif > -1) speedText = "Spd:" + wholeText(spd2);
    find("kafaaltitude")->get<Text>().text = "Alt:" + wholeText(Altitude);
}

/// The seat lies ahead of the root, so looking down at the pilot puts the nose at the top of the map.
void Ah64D::followWithMap() const {
    Object& camera = *find("MapCamera");
    const Vec3 position = object().position();
    // The camera keeps its own height. It has to be moved before lookAt, which aims from the new
    // position.
    camera.setPosition({position.x, camera.position().y, position.z});
    camera.lookAt(Oyuncu->position());
    const Quat looking = camera.rotation();
    camera.turn(looking.z, looking.y, Oyuncu->rotation().y);
}

}  // namespace game
