#pragma once

#include "bake/toolkit/model.h"

// What buildings and paving are made of. The recipe "scenery" paints the pictures; meshes tint them.
namespace bake {

inline const std::string kSceneryTextures = "textures/scenery/";
inline const std::string kGritTexture = kSceneryTextures + "grit.png";
inline const std::string kEarthTexture = kSceneryTextures + "earth.png";

inline const Material kPaint{};
inline const Material kGlass{.color = rgb(0x2c4a5e), .roughness = 0.3f, .emissive = rgb(0x101c20)};
inline const Material kCladding{.texture = kSceneryTextures + "cladding.png"};
inline const Material kConcrete{.texture = kSceneryTextures + "concrete.png"};
/// One window to a repeat.
inline const Material kFacade{.texture = kSceneryTextures + "facade.png"};
inline const Material kWire{
    .texture = kSceneryTextures + "wire.png", .alpha = Alpha::Blend, .doubleSided = true};
inline const Material kBoards{
    .texture = kSceneryTextures + "lettering.png", .alpha = Alpha::Cutout, .extras = {{"backlight", 0.5}}};

// Flat things on the ground, from the bottom up. Paving is drawn first, which spares drawing the land under
// it.
inline const Material kDirt{
    .texture = kSceneryTextures + "dirt.png",
    .alpha = Alpha::Blend,
    .extras = {{"depthBias", 1.0}, {"order", -9}, {"detail", kEarthTexture}, {"detailSize", 14.0}}};

inline Material paving(const std::string& picture, double depthBias) {
    return {
        .texture = kSceneryTextures + picture,
        .extras = {{"depthBias", depthBias}, {"order", -1}, {"detail", kGritTexture}, {"detailSize", 4.0}}};
}
inline const Material kAsphalt = paving("asphalt.png", 2);
inline const Material kSlabs = paving("slabs.png", 3);
inline const Material kRunway = paving("runway.png", 3);
inline const Material kMarking{
    .extras = {{"depthBias", 4.0}, {"detail", kGritTexture}, {"detailSize", 4.0}, {"backlight", 0.4}}};
inline const Material kStencil{.texture = kBoards.texture,
                               .alpha = Alpha::Blend,
                               .extras = {{"depthBias", 5.0}, {"order", -8}, {"backlight", 0.4}}};
inline const Material kShadow{
    .color = rgb(0x080c18, 0.4f), .alpha = Alpha::Blend, .extras = {{"depthBias", 6.0}, {"order", -7}}};

/// World units to one repeat of a picture.
inline constexpr float kCladdingTile = 6, kConcreteTile = 8, kAsphaltTile = 60, kSlabsTile = 24;

/// The words in the lettering picture, which has four columns of cells twice as wide as high.
inline constexpr const char* kWords[] = {"36", "18",   "1",        "2",        "3",    "4",     "5",
                                         "H",  "FUEL", "HANGAR 1", "HANGAR 2", "FIRE", "DEPOT", "CAMP"};
inline constexpr int kWordColumns = 4;

inline Rect wordCell(int number) {
    constexpr float kSize = 1.0f / kWordColumns;
    return {number % kWordColumns * kSize, number / kWordColumns * kSize, kSize, kSize};
}

}  // namespace bake
