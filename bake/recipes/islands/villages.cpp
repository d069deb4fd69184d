/*
 * Builds a village as a single mesh and paints the texture its houses share. buildVillage() walks
 * a grid over the village's oval, keeps plots by chance, more of them near roads, and sets a
 * church or a dwelling on each. house() maps walls and roofs into the two halves of the picture
 * that paintHouses() fills, so both must use the same rectangles. One Random serves the whole
 * village, so an added or moved draw changes every house after it.
 */
#include "bake/recipes/islands/settlement.h"
#include "bake/toolkit/painter.h"
#include "bake/toolkit/shapes.h"

namespace bake {
namespace {

// Plots are shifted by up to 5 each way, so neighbouring centres stay at least 30 - 10 = 20 apart.
constexpr float kPlotSize = 30;
constexpr double kHiddenFrom = 5000;
constexpr Rect kWallPicture{0, 0, 0.5f, 1};
constexpr Rect kRoofPicture{0.5f, 0, 0.5f, 1};
// dwelling() picks from both lists with a written-out 4 and church() by fixed index, so change
// those along with the lists.
constexpr Color kWalls[] = {rgb(0xffffff), rgb(0xfff0d2), rgb(0xf4dcb4), rgb(0xe6ecf0)};
constexpr Color kRoofs[] = {rgb(0xc8623c), rgb(0xb05438), rgb(0xd88050), rgb(0x77706e)};

/// A house with a hipped roof whose ridge runs along z. At a `ridge` of 0 the roof is a spire.
Mesh house(Vec3 size, float roofHeight, float ridge, Color wall, Color roof) {
    // The walls reach below the floor, for sloping ground.
    Mesh mesh = boxBetween({-size.x / 2, -1.5f, -size.z / 2}, {size.x / 2, size.y, size.z / 2});
    mesh.keep([](Vec3, Vec3 normal) { return glm::abs(normal.y) < 0.5f; }).mapInto(kWallPicture).paint(wall);

    const Vec3 eave{size.x / 2 + 0.6f, size.y, size.z / 2 + 0.6f};
    // With a ridge of 0, top and its mirror image coincide and the quad narrows to a triangle,
    // which makes the spire.
    const Vec3 top{0, size.y + roofHeight, size.z / 2 * ridge};
    const Vec3 back{1, 1, -1};
    Mesh half;
    half.addQuad(top * back, top, eave, eave * back).addTriangle(top, eave * Vec3(-1, 1, 1), eave);
    half.mapInto(kRoofPicture).paint(roof);
    return mesh.add(half).add(half.turn({0, 180, 0}));
}

Mesh church() {
    // The nave ends at z = 13 and the tower spans 12 to 18, so they overlap by 1 and leave no gap.
    return house({11, 9, 26}, 6, 0.9f, kWalls[0], kRoofs[0])
        .add(house({6, 24, 6}, 12, 0, kWalls[0], kRoofs[3]).move({0, 0, 15}));
}

Mesh dwelling(Random& random) {
    const Vec3 size{random.between(8, 11), random.between(5, 8), random.between(12, 20)};
    const Color wall = kWalls[random.wholeNumber(0, 4)];
    return house(size, 3.4f, 0.65f, wall, kRoofs[random.wholeNumber(0, 4)]);
}

}  // namespace

Node buildVillage(const Land& land, const Oval& village, const GroundHeight& heightAt) {
    Random random(static_cast<std::int64_t>(village.center.x));
    Mesh mesh;
    bool hasChurch = false;
    for (float z = -village.radii.y; z < village.radii.y; z += kPlotSize) {
        for (float x = -village.radii.x; x < village.radii.x; x += kPlotSize) {
            const Vec2 place = village.center + Vec2{x + random.between(-5, 5), z + random.between(-5, 5)};
            const float toRoad = land.distanceToRoads(place);
            const float appeal = ramp(0, 0.5f, village.depth(place)) * (0.08f + 0.7f * ramp(130, 30, toRoad));
            // The cheap road test comes first and the noise-heavy relief last. Plots too near a
            // road use up no draw here.
            if (toRoad < 16 || random.between(0, 1) >= appeal || land.relief(place).inland < 60) continue;

            // The change in distance over one unit in each direction points away from the road.
            const Vec2 fromRoad{land.distanceToRoads(place + Vec2(1, 0)) - toRoad,
                                land.distanceToRoads(place + Vec2(0, 1)) - toRoad};
            const float heading =
                glm::degrees(glm::atan(fromRoad.x, fromRoad.y)) + 90 * random.wholeNumber(0, 2);
            // The first house kept in the middle or beyond becomes the church; if none is kept
            // there, the village has none.
            const bool isChurch = !hasChurch && z >= 0;
            hasChurch |= isChurch;
            mesh.add((isChurch ? church() : dwelling(random))
                         .turn({0, heading, 0})
                         .move(raised(place, heightAt(place))));
        }
    }
    Node node{.name = "village", .extras = {{"maxDistance", kHiddenFrom}, {"castShadows", false}}};
    return node.add(mesh, {.texture = kHouseTexture});
}

Image paintHouses() {
    Image image(256, 128, rgb(0xf0ece2));
    const Painter whole = Painter(image).scaled(image.size());
    const Painter wall = whole.within(kWallPicture);
    wall.rectangle({0, 0, 1, 0.14f}, linearGradient({0, 0}, rgb(0, 0.4f), {0, 0.14f}, rgb(0, 0)));
    wall.rectangle({0, 0.76f, 1, 0.24f}, rgb(0xa8a090));
    for (const float x : {0.2f, 0.5f, 0.8f}) {
        // Each window leaves 0.04 of shutter showing on either side. The rows end at 0.33 and
        // 0.65, clear of the band that starts at 0.76.
        for (const float y : {0.16f, 0.48f}) {
            wall.rectangle({x - 0.085f, y, 0.17f, 0.17f}, rgb(0x5f7a68));
            wall.rectangle({x - 0.045f, y, 0.09f, 0.17f}, rgb(0x28323c));
        }
    }
    const Noise tiles(3);
    whole.within(kRoofPicture).fill([&](Vec2 p) {
        // Twelve courses of tiles, each brightening along y. The speckle's 12 must match them, or
        // tiles would straddle two courses.
        return shade(colors::kWhite,
                     0.72f + 0.14f * glm::fract(p.y * 12) + 0.14f * tiles.speckle(p * Vec2(24, 12)));
    });
    return image;
}

}  // namespace bake
