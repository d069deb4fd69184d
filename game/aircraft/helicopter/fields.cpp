#include "engine/scene/fields.h"

#include "engine/audio/sound_source.h"
#include "game/aircraft/helicopter/helicopter.h"

namespace game {

void Ah64D::describe(Fields& fields) {
    fields.add("team", team);
    fields.add("Passtart", Passtart);
    fields.add("Activate", Activate);
    fields.add("carptin", carptin);
    fields.add("carpmanoktasi", carpmanoktasi);
    fields.add("mermi", mermi);

    fields.add("StartUp", StartUp);
    fields.add("ELoop", ELoop);
    fields.add("AudioSource", AudioSource);
    fields.add("ign", ign);
    fields.add("eign", eign);
    fields.add("eStart", eStart);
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
    fields.add("sabitAltitude", sabitAltitude);
    fields.add("sabitwAltitude", sabitwAltitude);
    fields.add("sabithiz", sabithiz);
    fields.add("Ucakbangel", Ucakbangel);
    fields.add("Ucaklangel", Ucaklangel);
    fields.add("Autotrim", Autotrim);

    fields.add("spd", spd);
    fields.add("spd2", spd2);
    fields.add("speed", speed);
    fields.add("hizolctime", hizolctime);

    fields.add("joy1xorj", joy1xorj);
    fields.add("joy1yorj", joy1yorj);
    fields.add("joy1x", joy1x);
    fields.add("joy1y", joy1y);
    fields.add("joy2xorj", joy2xorj);
    fields.add("joy2yorj", joy2yorj);
    fields.add("lookkitil", lookkitil);
}

}  // namespace game
