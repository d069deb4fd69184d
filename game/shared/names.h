#pragma once

#include <string_view>

// Names that several subsystems rely on. A name that only one component uses stays with that component.
namespace game {

namespace names {
inline constexpr char kPilot[] = "FPSvucut";
inline constexpr char kHead[] = "FPSkafa";
inline constexpr char kChaseCamera[] = "TPSCam";
inline constexpr char kWorldRoot[] = "WORLD_DUZELT";
inline constexpr char kMissionController[] = "Oyuncont";
inline constexpr char kPanelManager[] = "Panelkontrol";
inline constexpr char kSettingsPanel[] = "Volumepanel";
inline constexpr char kPackageStore[] = "bundleislemler";
inline constexpr char kAdHolder[] = "myinter";
inline constexpr char kProfile[] = "userinfo";
inline constexpr char kSun[] = "Sun";
inline constexpr char kSeaBed[] = "water_zemin";
inline constexpr char kWaterSurface[] = "Mywateryuksek";
inline constexpr char kStick[] = "Joystick";
inline constexpr char kLookStick[] = "JoystickLook";
inline constexpr char kThrottle[] = "Thorle";
inline constexpr char kZoom[] = "Zoomslider";
inline constexpr char kCockpitMessage[] = "Mesagetxt";
inline constexpr char kMissionMessage[] = "Msgtxt";
inline constexpr char kVehiclePanel[] = "Ucakgampan";
inline constexpr char kJetPanel[] = "Ucakpan";
inline constexpr char kHelicopterPanel[] = "Helipan";
inline constexpr char kHeadHud[] = "kafahud";
/// Colliders with this in their name, such as designation boxes, never crash an aircraft.
inline constexpr char kHarmless[] = "_carpmayacaksin";
inline constexpr char kAirDesignationBox[] = "td_carpmayacaksin";
inline constexpr char kGroundDesignationBox[] = "tdy_carpmayacaksin";
}  // namespace names

namespace tags {
inline constexpr char kJet[] = "Ucak";
inline constexpr char kHelicopter[] = "Heli";
inline constexpr char kJetBox[] = "TDucak";
inline constexpr char kHelicopterBox[] = "TDheli";
inline constexpr char kGroundBox[] = "TDyerhedef";
inline constexpr char kDecoy[] = "ChafFlare";
}  // namespace tags

namespace teams {
inline constexpr char kBlue[] = "blue";
inline constexpr char kRed[] = "red";
}  // namespace teams

namespace layers {
inline constexpr int kWater = 4;
inline constexpr int kScenery = 18;

/// Whether rounds and missiles leave objects of this layer whole.
constexpr bool indestructible(int layer) {
    return layer == kWater || layer == 9 || layer == 15 || layer == kScenery;
}
}  // namespace layers

/// Keys of the settings store.
namespace keys {
inline constexpr char kSettingsStored[] = "SetVol";
inline constexpr char kEngineVolume[] = "EngineVolume";
inline constexpr char kHelmetVolume[] = "HelmetVolume";
inline constexpr char kExplosionVolume[] = "ExplosVolume";
inline constexpr char kWorldDetail[] = "Qualitygame";
inline constexpr char kBrightness[] = "Bright";
/// As an int the level reached; as a string the language text that begins every mission text.
inline constexpr char kLevel[] = "Level";
/// Followed by the level number.
inline constexpr char kLevelScore[] = "levp";
inline constexpr char kOnlineTotal[] = "scorem";
inline constexpr char kLocalTotal[] = "scoremtmp";
}  // namespace keys

/// Cockpit commands that more than one vehicle, or the pilot, acts on. They travel as the switch labels.
namespace commands {
inline constexpr char kEnter[] = "Enter";
inline constexpr char kExit[] = "Exit";
inline constexpr char kEngineOn[] = "Engine On";
inline constexpr char kEngineOff[] = "Engine Off";
}  // namespace commands

}  // namespace game
