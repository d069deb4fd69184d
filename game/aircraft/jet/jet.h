#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"
#include "game/aircraft/jet/jet_states.h"
#include "game/shared/basics.h"

namespace engine {
class Light;
class RigidBody;
class Slider;
class SoundClip;
class SoundSource;
class Text;
}  // namespace engine

namespace game {

class Fpscontrolsc;
class Oyuncontrol;
class SimpleJoystick;

/// Every jet, F-16 or Su-27, parked, flown by the player or by the AI pilot. The type is told by the object's
/// name. The nose points along the object's own -z. Speeds are in the jet's own unit, of which 661 make
/// Mach 1.
///
/// The rules live in this folder, one topic to a file; step.cpp shows the order in which they run.
class F16 final : public Component {
public:
    using Clip = std::shared_ptr<SoundClip>;

    void describe(Fields& fields) override;
    void start() override;
    void physicsStep() override;

    // For controls

    /// Makes the engine cold and silent at once.
    void resets();
    /// Zeroes the HUD figures and stops the engine, warning and power sounds.
    void Stops();
    void PowerStarting();
    void PowerStoping();
    void EStarting();
    void EStoping();
    /// Hands the jet to the AI pilot, with somewhere to fly to.
    void engageAutopilot();

    // Stores and radar

    /// Fills the empty stations and the decoys.
    void LoadMisille();
    /// Rebuilds the pylon read-out from whatever hangs on the stations.
    void Misilesay();
    /// Rebuilds the pylon read-out after a missile has left its station.
    void Misileeksi(int msno);
    /// Show and hide the designation boxes of all aircraft, and of all ground targets.
    void tducakac();
    void tducakkapat();
    void tdyerhedefac();
    void tdyerhedefkapat();

    // The main routines of a step

    /// The AI pilot.
    void autopilotvd();
    /// One steering step toward `navyol`.
    void Autoyonlen();
    /// Starts the explosion, unless some jet is exploding already.
    void patla();
    /// Needles, read-outs and afterburner.
    void Motorcalisiyorken();
    /// Head sway.
    void Donusler();
    /// Nose-wheel steering and wheel spin.
    void Tekerdonusler();
    /// Thrust, speed, brakes, stall and lift.
    void Ucakhizhesap();
    /// The radar altimeter.
    void Altihesap();
    /// Turns the HUD's ladder and aircraft symbol.
    void Hudrendererhesabi();
    /// Shapes the stick, and moves the cockpit's stick and lever.
    void Joysticklerioku();
    /// Gives the stick its lag and dead zone.
    void Gecikmelidonus();
    /// Tells the locked jet who has locked it.
    void kilitledim();
    /// The engine sequence, warnings and tones.
    void SoundUpdate();
    /// The map and radar screens, then the player's control of the attitude.
    void radartvayar();

    // Questions

    const std::string& name() const { return object().name(); }
    bool isF16() const { return contains(name(), "F16"); }
    bool isSu27() const { return contains(name(), "Su27"); }
    bool airborne() const { return AirBorned > 0; }
    bool engineLit() const { return eStart == EngineState::Starting || eStart == EngineState::Running; }
    /// Whether the power is on, with the engine not yet stopped.
    bool powered() const { return eStart >= EngineState::PowerOn && eStart <= EngineState::Stopping; }
    /// Whether the pilot body is a child of this jet.
    bool holdsPilot() const { return Oyuncu->parentOrNull() == &object(); }
    /// Whether the pilot takes this jet for his vehicle, which lasts until his step after he has left it.
    bool isPilotsVehicle() const;
    /// Whether the pilot's last step found him seated here, which lags behind both of the above.
    bool isFlownByPilot() const;
    /// The altitude in the unit of the read-outs, neither rounded nor limited.
    float readOutAltitude() const { return Altitude * 0.25f - (ucakyukseklik - 4); }
    /// The child at a path such as "konsol/Ltv". Throws MissingError if there is none.
    Object& part(std::string_view path) const { return *object().child(path); }
    /// "pilon/p" followed by the number.
    Object& station(int number) const;
    /// The team's route point or airfield waypoint of that number, if it has one.
    Ref<Object> routePoint(int number) const;
    Ref<Object> waypoint(int number) const;
    /// The object named `Targetname`, if there is one.
    Ref<Object> target() const;
    /// Degrees between the nose and the direction to a world point.
    float angleOffNose(Vec3 point) const;

    // Who flies, and how it starts and ends

    JetControl Activate = JetControl::Parked;
    /// `Activate` when the engine loop was last chosen.
    JetControl EActivate = JetControl::Parked;
    /// The AI pilot flies, whether or not the player sits in the jet.
    bool Autopilot = false;
    /// Asks for a start in the air, with the engine running, at the next step.
    bool Passtart = false;
    /// The group that holds the jet's airfield, tower and route.
    std::string team;
    /// Path of the object at which the jet starts its level.
    std::string baslamakonumu;
    /// 0 while intact. Above 0 the jet is crashing, and this counts the seconds.
    float carptin = 0;
    /// The pilot is near enough to read the gauges.
    bool yap = false;
    /// Seconds; paces the gauges and the blinking of the target ring.
    float stimer = 0;
    /// Seconds for which a refused switch has stood in the wrong position.
    float waitingsecond = 0;
    /// Whether the canopy light should be on, and whether it is.
    bool gece = false, egece = false;

    // Engine and fuel

    EngineState eStart = EngineState::Cold;
    /// The spool clock: see the marks in `spool`. It rises during the start and falls during the stop.
    float gaznegatif = spool::kDead;
    /// Engine output; follows `thv`.
    float gaz = 0;
    /// Throttle target, 0 to `Maxtork`.
    float thv = 0;
    /// Mean of the throttle slider and `thv` when the jet last stood on its tail or nose.
    float thv2 = 0;
    float Maxtork = 2000;
    float fuel = 1000;
    /// The rpm needles in percent; the second is the Su-27's.
    float rpmibreaci = 0, rpmibreaci2 = 0;

    // Flight

    /// Take-off speed. Nearly every threshold of the flight model derives from it.
    float kalkishizi = 0;
    float speed = 0;
    /// `speed` at the last gauge update, for the speed hold.
    float speedV = 0;
    /// 1 in the air, 0 on the ground.
    float AirBorned = 0;
    /// Follows `AirBorned` at 0.5 per second.
    float airbornstated = 0;
    /// Five times the distance from "AltRay" down to the ground.
    float Altitude = 0;
    /// Where the altimeter's last ray started: "AltRay", or a designation box that was in its way.
    Ref<Object> AltRay;
    /// `Altitude` below which the wheels count as on the ground.
    float ucakyukseklik = 4;
    /// Height over the world root divided by 10000, now and a step ago.
    float YAltitude = 0, Ealtitude = 0;
    /// The jet is sinking fast with its nose level or up.
    bool Negatifhiz = false;
    /// Pitch and bank: the jet's height over `Forwobj` and over `Leftobj`. Nose up is negative.
    float Ucakbangel = 0, Ucaklangel = 0;
    /// Thrust factor of this step, and the gain in it, which is higher in the air.
    float ilericarpan = 0, Speedgucu = 4;
    /// Stall, 0 to 1.
    float Stal = 0;
    /// The air brake is on; and the opposite, as the buttons last left it.
    bool frendurum = false, frendurumeski = false;
    /// Brake opening: 1 released, 0.04 fully on. Follows the air brake at 1 per second.
    float fren = 1;
    /// Targets of the speed hold and of the altitude hold, which needs both of its fields.
    float sabithiz = kHoldOff, sabityükseklik = kHoldOff, soabityukseklik = 0;
    /// Distance from the nose to whatever lies straight ahead.
    float burunraymesafe = 0;

    // Gear and flaps

    /// The commanded position, and the one reached.
    float gear = kGearDown, gearstate = kGearDown;
    float flap = 0, flapstate = 0;
    /// The gear doors: 1 open, 0 shut.
    float Tekerkapakstate = 1;
    /// Pitch of the wheel group on the ground in degrees, and its curve against the surplus of thrust.
    float ucakkafay = 0;
    Curve burunhareket;
    /// Nose-wheel deflection while the AI pilot taxis, -1 to 1.
    float tekerdonus = 0;

    // Stick and head

    /// How fast the filtered stick follows the finger.
    float Manevragucu = 4;
    /// Dead zones in stick units.
    int XÖlÜBölge = 10, YÖlÜBölge = 10;
    /// The stick, shaped early in a step and raw at its end. Right and up are negative.
    float joy1xorj = 0, joy1yorj = 0;
    /// The filtered stick, which turns the jet.
    float joy1x = 0, joy1y = 0;
    /// The stick as the head sway last sampled it.
    float joy1xorjesk = 0, joy1yorjesk = 0;
    /// Degrees per step for each unit of stick.
    float Doncarpan = 0;
    bool Autotrim = true;
    /// Strength of the G tint, 0 to 1.
    float karart = 0;
    /// Where the head looks, in look-stick units.
    float joy2xorj = 0, joy2yorj = 0;
    /// The head follows the look stick directly, and swings back when it is let go.
    bool lookkitil = false;
    /// The head sway: its clock, and its angles sideways and up in degrees.
    float kaymatimer = 0, kaymax = 0, kaymay = 0;

    // Radar and stores

    RadarMode radarmode = RadarMode::None;
    /// The mode that the screens, and the one that the map icons, were last set for.
    RadarMode eRadarmode = RadarMode::None, radarmodeeski = RadarMode::None;
    /// Zoom steps of the map, the air radar and the ground radar.
    int mapcamsize = 8, bvrcamsize = 8, agmcamsize = 8;
    /// Name and tag of the object that the cursor last lay on.
    std::string Targetdesingname, Targetdesingtagname;
    /// The locked target, and the one locked before.
    std::string Targetname, oldTargetname;
    /// Scene path of the missile to fire next; the AI pilot also keeps its station.
    std::string misilename;
    int misilenumber = 0;
    /// The marks of the pylon read-out, by station number.
    std::vector<std::string> p = std::vector<std::string>(15);
    /// The jet that has locked this one, and the missile that homes on it.
    Ref<Object> kilitaldim, misilekilit;
    /// A missile has been fired at this jet.
    bool atesses = false;
    /// The lock warning is on.
    bool kilitsescal = false;
    /// Decoys left, and the count at the last release. The player's jet releases one when they differ.
    int chafflare = 0, echafflare = 0;
    /// Gun rounds left.
    int mermi = 2000;
    /// Templates: the optional cockpit add-on, decoy, missiles and the AI pilot's gun round.
    Ref<Object> F16ekleprefab, Chafflareprefab, Aimprefab, Agmprefab, mermiprefab;

    // The AI pilot

    /// What the jet is doing, and what it goes back to after an attack: see `route`.
    int navsıra = route::kAirfield, navsıraorj = route::kNone;
    /// Its step in the airfield procedure: see `airfield`.
    int havsıra = airfield::kApproachStart;
    /// The world point steered to.
    Vec3 navyol{0};
    /// Seconds spent in the brake hold, on the stand or on the player's service pad.
    float navbekleme = 0;
    /// That pad.
    Ref<Object> fuelammoarea;
    /// Paces the levelling of the wings after a turn.
    float langelsay = 0;
    /// The most by which the AI pilot turns the nose onto its target in a step, in pitch and in yaw: degrees
    /// times (`speed` + 500). A pilot's full stick turns the jet as fast, pulling and in a banked pull.
    float fullStickPitch = 2420, fullStickYaw = 2500;
    /// Range within which the armed missile is fired.
    float Ateşlememesafe = 0;
    /// Seconds since the last launch; 0 when ready for the next.
    float Ateszamanisay = 0;
    /// Seconds until the next try at a decoy.
    float chafflaretime = 0;

    // Sound

    /// Engine; warnings; power; brakes and lock tones.
    Ref<SoundSource> AudioSource1, AudioSource2, AudioSource3, AudioSource4;
    /// The start and the stop of the engine last as long as their clips.
    Clip PowStartSnd, PowStopSnd, EStartSnd, EStopSnd;
    /// The running engine from inside and from outside.
    Clip EngineSnd, DisariEngineSnd;
    Clip Altitudesnd, Minimumspeed, Minimumspeed2, Pullup, Atackangle;
    /// Touch-down, being locked, and a missile coming.
    Clip Breaksound, kilitsound, geliyorsound;
    /// Volume factor for the pilot's distance, and that distance a step ago.
    float uzakucakses = 1, uzaklaşma = 0;
    /// Seconds since the pull-up warning began; 0 if there is none.
    float pullupsay = 0;
    /// `AirBorned` a step ago.
    float EskiAirBorned = 0;

    // Found at the start

    /// The pilot's body and head, and his seat. Content may give all three instead.
    Ref<Object> Oyuncu, Oyuncukafa, oyuncukonum;
    Ref<Fpscontrolsc> fpsc;
    Ref<Oyuncontrol> gc;
    Ref<RigidBody> rb;
    /// Markers beside the jet and ahead of it, from which its attitude is measured.
    Ref<Object> Leftobj, Forwobj;
    /// The wheel group and its rest pose.
    Ref<Object> tekerler, tekerlerorjyon;
    /// The needles of rpm, speed and altitude, each with its rest pose.
    Ref<Object> rpmibre, rpmibreorj, speedibre, speedibreorj, altibre, altibreorj;
    /// The figures of speed and altitude on the screen.
    Ref<Text> speedtxt, feettxt;
    Ref<Light> konsolLlight, konsolRlight, konsolMlighthud;
    /// The scales at which the left screen and the three right ones show.
    Vec3 Ltv_size{0}, Rtv1_size{0}, Rtv2_size{0}, Rtv3_size{0};
    /// The flight stick and the look stick.
    Ref<SimpleJoystick> joy1, joy2;
    /// The throttle, and the trims of yaw, pitch and roll.
    Ref<Slider> thorlesl, Lrtrimsl, Udtrimsl, Rottrimsl;
};

}  // namespace game
