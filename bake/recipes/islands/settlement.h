#pragma once

#include "bake/recipes/islands/land.h"
#include "bake/toolkit/image.h"
#include "bake/toolkit/model.h"

// What stands on the land.
namespace bake {

inline constexpr const char* kTreeTexture = "textures/islands/trees.png";
inline constexpr const char* kHouseTexture = "textures/islands/houses.png";

/// The height of the ground as it is drawn.
using GroundHeight = std::function<float(Vec2)>;

/// The trees of a square, merged into blocks that are drawn only from near by.
std::list<Node> plantWoods(const Land& land, Rect square, const GroundHeight& heightAt);
Image paintTrees();

Node buildVillage(const Land& land, const Oval& village, const GroundHeight& heightAt);
Image paintHouses();

}  // namespace bake
