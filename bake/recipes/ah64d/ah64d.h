#pragma once

#include "bake/toolkit/toolkit.h"

// The AH-64D, in model units: the origin lies on the ground below the mast, the nose points along -z, and the
// pilot's left is +x. content/templates/ah64d.yaml names the same places.
namespace bake::ah64d {

/// In the front seat.
inline constexpr Vec3 kEye{0, 2.6f, -2.95f};

inline constexpr char kLiveryPath[] = "aircraft/ah64d/livery.png";
inline constexpr char kPanelPath[] = "textures/ah64d_panel.png";
inline constexpr char kGaugesPath[] = "textures/ah64d_gauges.png";

inline constexpr Color kOlive = rgb(0x667050);
inline constexpr Color kGunMetal = rgb(0x33363a);
inline constexpr Color kSoot = rgb(0x17181a);
inline constexpr Color kSteel = rgb(0x9a9ea2);

/// For meshes that bring their own colours.
inline const Material kFittings{.name = "ah64d_fittings", .roughness = 0.75f};
/// The same inside the canopy, where things stay visible at night.
inline const Material kCabin{.name = "ah64d_cabin", .extras = {{"backlight", 0.75}}};

Image livery();
/// Gives a mesh in model units its place on the livery.
Mesh& applyLivery(Mesh& mesh);

Model airframe();
/// Adds the seats, the controls and the switches.
void addCabin(Model& model);
/// The turret in the nose.
Model sensorPod();

/// The instrument panel with its screens, the gauges and the flags. Its origin is the eye, and it looks along
/// +z.
Model console();
Image panelPicture();
Image gaugesPicture();

// Weapons, about their own middles
Mesh missileRack();
Mesh rocketPod();
/// Adds the gun's mount and barrel.
void addGun(Model& model);
/// The rules turn the gun and the sensor pod so that the model's -z is, nearly, their +y.
inline constexpr Vec3 kGunRest{-92, 0, 0};

}  // namespace bake::ah64d
