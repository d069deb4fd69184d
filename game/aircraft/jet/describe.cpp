/*
 * Hands the jet's state to Fields, each member under a name spelled like the member itself, and
 * then six methods as named operations. Nothing is computed here; the flight, control, command and
 * crash code works on these same members from step to step. The quoted name and the member are
 * tied together only by the call, so renaming one does not rename the other, and the compiler will
 * not notice. The Turkish letters are part of the names.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/pilot/touch_stick.h"

namespace game {

void F16::describe(Fields& fields) {
    fields.add("Activate", Activate);
    fields.add("EActivate", EActivate);
    fields.add("Autopilot", Autopilot);
    fields.add("Passtart", Passtart);
    fields.add("team", team);
    fields.add("baslamakonumu", baslamakonumu);
    // Zero while the jet is whole. The trigger volume or the water surface sets it to 1, and
    // runCrash then adds kStep each step; at 2 windEngineDown changes over to its later branch.
    fields.add("carptin", carptin);
    fields.add("yap", yap);
    fields.add("stimer", stimer);
    fields.add("waitingsecond", waitingsecond);
    fields.add("gece", gece);
    fields.add("egece", egece);

    // The cockpit commands decide by eStart and gaznegatif together: the first is the named engine
    // state, the second is compared with the spool constants, and kDead is where an explosion puts
    // it.
    fields.add("eStart", eStart);
    fields.add("gaznegatif", gaznegatif);
    fields.add("gaz", gaz);
    fields.add("thv", thv);
    fields.add("thv2", thv2);
    // Becomes the top of the throttle slider while the player has the jet, and also sets how
    // quickly the view darkens under load.
    fields.add("Maxtork", Maxtork);
    fields.add("fuel", fuel);
    fields.add("rpmibreaci", rpmibreaci);
    fields.add("rpmibreaci2", rpmibreaci2);

    // The speed around which flight turns: lift needs more than this, and a stall builds up below
    // this less 20. With 150, those are 150 and 130.
    fields.add("kalkishizi", kalkishizi);
    // Not a pure velocity: measureSpeed adds gaz to 0.7 of the body's speed, so a jet held still
    // with the throttle open reads above zero.
    fields.add("speed", speed);
    fields.add("speedV", speedV);
    fields.add("AirBorned", AirBorned);
    fields.add("airbornstated", airbornstated);
    // Altitude is the scaled distance down to whatever the ray meets, while YAltitude is the
    // height over the world root divided by 10000. The two cannot be compared directly.
    fields.add("Altitude", Altitude);
    fields.add("AltRay", AltRay);
    fields.add("ucakyukseklik", ucakyukseklik);
    fields.add("YAltitude", YAltitude);
    fields.add("Ealtitude", Ealtitude);
    fields.add("Negatifhiz", Negatifhiz);
    // Both are differences in height between the jet and a marker object, Forwobj for the first
    // and Leftobj for the second, and not degrees.
    fields.add("Ucakbangel", Ucakbangel);
    fields.add("Ucaklangel", Ucaklangel);
    fields.add("ilericarpan", ilericarpan);
    fields.add("Speedgucu", Speedgucu);
    fields.add("Stal", Stal);
    fields.add("frendurum", frendurum);
    fields.add("frendurumeski", frendurumeski);
    // Runs against its use: near 1 the brakes are in, near 0 they are fully out. frendurum says
    // which way it moves.
    fields.add("fren", fren);
    fields.add("sabithiz", sabithiz);
    // holdAltitude works only while neither this nor soabityukseklik equals kHoldOff.
    fields.add("sabityükseklik", sabityükseklik);
    fields.add("soabityukseklik", soabityukseklik);
    fields.add("burunraymesafe", burunraymesafe);

    // gear is the position asked for by the command; gearstate is the one the steering reads.
    fields.add("gear", gear);
    fields.add("gearstate", gearstate);
    fields.add("flap", flap);
    fields.add("flapstate", flapstate);
    fields.add("Tekerkapakstate", Tekerkapakstate);
    fields.add("ucakkafay", ucakkafay);
    fields.add("burunhareket", burunhareket);
    fields.add("tekerdonus", tekerdonus);

    fields.add("Manevragucu", Manevragucu);
    fields.add("XÖlÜBölge", XÖlÜBölge);
    fields.add("YÖlÜBölge", YÖlÜBölge);
    // The orj pair is the stick as read, and joy1x and joy1y are the filtered values that turn the
    // jet. Someone else's jet has the filtered pair zeroed each step.
    fields.add("joy1xorj", joy1xorj);
    fields.add("joy1yorj", joy1yorj);
    fields.add("joy1x", joy1x);
    fields.add("joy1y", joy1y);
    fields.add("joy1xorjesk", joy1xorjesk);
    fields.add("joy1yorjesk", joy1yorjesk);
    fields.add("Doncarpan", Doncarpan);
    fields.add("Autotrim", Autotrim);
    fields.add("karart", karart);
    fields.add("joy2xorj", joy2xorj);
    fields.add("joy2yorj", joy2yorj);
    fields.add("lookkitil", lookkitil);
    fields.add("kaymatimer", kaymatimer);
    fields.add("kaymax", kaymax);
    fields.add("kaymay", kaymay);

    fields.add("radarmode", radarmode);
    // The mode last announced to the screens. A difference from radarmode makes announceRadarMode
    // speak up.
    fields.add("eRadarmode", eRadarmode);
    fields.add("radarmodeeski", radarmodeeski);
    fields.add("mapcamsize", mapcamsize);
    fields.add("bvrcamsize", bvrcamsize);
    fields.add("agmcamsize", agmcamsize);
    fields.add("Targetdesingname", Targetdesingname);
    fields.add("Targetdesingtagname", Targetdesingtagname);
    fields.add("Targetname", Targetname);
    fields.add("oldTargetname", oldTargetname);
    fields.add("misilename", misilename);
    fields.add("misilenumber", misilenumber);
    fields.add("p", p);
    fields.add("kilitaldim", kilitaldim);
    fields.add("misilekilit", misilekilit);
    fields.add("atesses", atesses);
    fields.add("kilitsescal", kilitsescal);
    fields.add("chafflare", chafflare);
    fields.add("echafflare", echafflare);
    fields.add("mermi", mermi);
    fields.add("F16ekleprefab", F16ekleprefab);
    fields.add("Chafflareprefab", Chafflareprefab);
    fields.add("Aimprefab", Aimprefab);
    fields.add("Agmprefab", Agmprefab);
    fields.add("mermiprefab", mermiprefab);

    fields.add("navsıra", navsıra);
    fields.add("navsıraorj", navsıraorj);
    // The step of the airfield procedure, which also decides whether a contact on autopilot is a
    // crash.
    fields.add("havsıra", havsıra);
    fields.add("navyol", navyol);
    fields.add("navbekleme", navbekleme);
    fields.add("fuelammoarea", fuelammoarea);
    fields.add("langelsay", langelsay);
    fields.add("fullStickPitch", fullStickPitch);
    fields.add("fullStickYaw", fullStickYaw);
    fields.add("Ateşlememesafe", Ateşlememesafe);
    fields.add("Ateszamanisay", Ateszamanisay);
    fields.add("chafflaretime", chafflaretime);

    fields.add("AudioSource1", AudioSource1);
    fields.add("AudioSource2", AudioSource2);
    fields.add("AudioSource3", AudioSource3);
    fields.add("AudioSource4", AudioSource4);
    fields.add("PowStartSnd", PowStartSnd);
    fields.add("PowStopSnd", PowStopSnd);
    fields.add("EStartSnd", EStartSnd);
    fields.add("EStopSnd", EStopSnd);
    fields.add("EngineSnd", EngineSnd);
    fields.add("DisariEngineSnd", DisariEngineSnd);
    fields.add("Altitudesnd", Altitudesnd);
    fields.add("Minimumspeed", Minimumspeed);
    fields.add("Minimumspeed2", Minimumspeed2);
    fields.add("Pullup", Pullup);
    fields.add("Atackangle", Atackangle);
    fields.add("Breaksound", Breaksound);
    fields.add("kilitsound", kilitsound);
    fields.add("geliyorsound", geliyorsound);
    fields.add("uzakucakses", uzakucakses);
    fields.add("uzaklaşma", uzaklaşma);
    fields.add("pullupsay", pullupsay);
    fields.add("EskiAirBorned", EskiAirBorned);

    fields.add("Oyuncu", Oyuncu);
    fields.add("Oyuncukafa", Oyuncukafa);
    fields.add("oyuncukonum", oyuncukonum);
    fields.add("fpsc", fpsc);
    fields.add("gc", gc);
    fields.add("rb", rb);
    fields.add("Leftobj", Leftobj);
    fields.add("Forwobj", Forwobj);
    fields.add("tekerler", tekerler);
    fields.add("tekerlerorjyon", tekerlerorjyon);
    fields.add("rpmibre", rpmibre);
    fields.add("rpmibreorj", rpmibreorj);
    fields.add("speedibre", speedibre);
    fields.add("speedibreorj", speedibreorj);
    fields.add("altibre", altibre);
    fields.add("altibreorj", altibreorj);
    fields.add("speedtxt", speedtxt);
    fields.add("feettxt", feettxt);
    fields.add("konsolLlight", konsolLlight);
    fields.add("konsolRlight", konsolRlight);
    fields.add("konsolMlighthud", konsolMlighthud);
    fields.add("Ltv_size", Ltv_size);
    // The scale that switching the power on gives back to konsol/Rtv1.
    fields.add("Rtv1_size", Rtv1_size);
    fields.add("Rtv2_size", Rtv2_size);
    fields.add("Rtv3_size", Rtv3_size);
    fields.add("joy1", joy1);
    fields.add("joy2", joy2);
    fields.add("thorlesl", thorlesl);
    fields.add("Lrtrimsl", Lrtrimsl);
    fields.add("Udtrimsl", Udtrimsl);
    fields.add("Rottrimsl", Rottrimsl);

    // Each operation is bound to this jet and to a method by address, so a changed method name
    // must be changed here too. The string can stay as it is.
    fields.operation("resets", this, &F16::resets);
    fields.operation("Stops", this, &F16::Stops);
    fields.operation("PowerStarting", this, &F16::PowerStarting);
    fields.operation("PowerStoping", this, &F16::PowerStoping);
    fields.operation("EStarting", this, &F16::EStarting);
    fields.operation("EStoping", this, &F16::EStoping);
}

}  // namespace game
