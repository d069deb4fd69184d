#pragma once

#include "bake/toolkit/toolkit.h"

// Cockpits are built in panel units from the pilot's eye: x to his right, y up, z ahead. On the panel, one
// unit covers 100 pixels of a 720-pixel, 60-degree view.
namespace bake {

inline constexpr float kPanelZ = 6.235f;

inline constexpr Color kInk = rgb(0xf0f0e8), kFace = rgb(0x101214), kAmber = rgb(0xffb020),
                       kWarningRed = rgb(0xe03828);

/// Where the picture of that name lies in the data folder.
inline std::string picturePath(const std::string& name) {
    return "textures/jets/" + name + ".png";
}

/// Makes and saves a picture whose coordinates run from (-1, -aspect) to (1, aspect), aspect being height
/// over width.
void savePicture(Output& output, const std::string& name, glm::ivec2 pixels, Color background,
                 const std::function<void(const Painter&)>& paint);

/// Lit, but never too dark to be seen.
Material interiorMaterial(const std::string& picture = "");

void bakeDials(Output& output);
void bakePlates(Output& output);
void bakeSymbols(Output& output);
void bakeFittings(Output& output);
void bakeTubs(Output& output);

}  // namespace bake
