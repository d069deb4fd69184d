/*
 * Registers the helicopter's state under the names of its members, in groups for identity and
 * damage, engine, flight, speed, sticks, gauges and linked objects. Nothing is computed here; the
 * flight and display methods read and write these values while the helicopter runs.
 */
#include "engine/scene/fields.h"

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/pilot/touch_stick.h"

namespace game {

void Ah64D::describe(Fields& fields) {
    fields.add("team", team);
    fields.add("Passtart", Passtart);
    fields.add("Activate", Activate);
    // 0 while intact. The trigger volumes set it to 1, which also keeps HeliControl from switching
    // the helicopter off.
    fields.add("carptin", carptin);
    fields.add("carpmanoktasi", carpmanoktasi);
    fields.add("mermi", mermi);

    fields.add("StartUp", StartUp);
    fields.add("ELoop", ELoop);
    fields.add("AudioSource", AudioSource);
    fields.add("ign", ign);
    fields.add("eign", eign);
    fields.add("eStart", eStart);
    // The start-up clock. Screens come on past -70 and -65, and the stick and trims work only
    // above -1.
    fields.add("gaznegatif", gaznegatif);
    fields.add("Soundn", Soundn);
    fields.add("Soundlenght", Soundlenght);
    fields.add("dst", dst);
    fields.add("fuel", fuel);

    fields.add("Power", Power);
    fields.add("newPower", newPower);
    fields.add("thv", thv);
    fields.add("kalkishizi", kalkishizi);
    fields.add("AirBorned", AirBorned);
    fields.add("Altitude", Altitude);
    fields.add("ozgurAltitude", ozgurAltitude);
    // Compared with ozgurAltitude, the height above the world root, while sabitwAltitude is
    // compared with the measured Altitude.
    fields.add("sabitAltitude", sabitAltitude);
    fields.add("sabitwAltitude", sabitwAltitude);
    fields.add("sabithiz", sabithiz);
    fields.add("Ucakbangel", Ucakbangel);
    fields.add("Ucaklangel", Ucaklangel);
    fields.add("Autotrim", Autotrim);

    fields.add("spd", spd);
    fields.add("spd2", spd2);
    fields.add("speed", speed);
    // Time between speed samples; sampleSpeed() replaces 0 with 0.4.
    fields.add("hizolctime", hizolctime);
    fields.add("hizolcsay", hizolcsay);
    fields.add("eposobj", eposobj);
    fields.add("epos", epos);
    fields.add("ypos", ypos);

    fields.add("joy1xorj", joy1xorj);
    fields.add("joy1yorj", joy1yorj);
    // Follows joy1xorj with a delay and snaps to 0 near the centre once the stick is released.
    fields.add("joy1x", joy1x);
    fields.add("joy1y", joy1y);
    // The previous joy1yorj, kept so that pitchByStick() can notice a change of sign.
    fields.add("joy2yorjes", joy2yorjes);
    fields.add("joy2xorj", joy2xorj);
    fields.add("joy2yorj", joy2yorj);
    fields.add("ejoy2xorj", ejoy2xorj);
    fields.add("ejoy2yorj", ejoy2yorj);
    fields.add("lookkitil", lookkitil);

    fields.add("Eirtifa", Eirtifa);
    fields.add("Eirtifasayac", Eirtifasayac);
    fields.add("second", second);

    fields.add("Oyuncu", Oyuncu);
    fields.add("Oyuncukafa", Oyuncukafa);
    fields.add("ah64ibrelercam", ah64ibrelercam);
    fields.add("ah64dhud", ah64dhud);
    fields.add("joy1", joy1);
    fields.add("joy2", joy2);
    fields.add("Udtrimsl", Udtrimsl);
    fields.add("Lrtrimsl", Lrtrimsl);
}

}  // namespace game
