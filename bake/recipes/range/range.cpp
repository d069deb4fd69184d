// The works on the range island: the convoy's road between its depot and its camp, the helicopter pads, and
// the tank's position.

#include "bake/kits/layout/layout.h"
#include "bake/kits/scenery/buildings.h"
#include "bake/kits/scenery/props.h"

namespace bake {
namespace {

constexpr float kRoadWidth = 17;
constexpr Color kLine = rgb(0xe4e4de);
constexpr Color kFriendly = rgb(0x2864b4);
/// Which of the convoy's waypoints the lead truck stops at.
constexpr int kLoadingStop = 0, kUnloadingStop = 10;

/// The waypoints in driving order, closed in the middle of a straight. The trucks' own stops all lie on the
/// way.
Outline roadPath(const Outline& convoy) {
    const Vec2 joint = (convoy[kLoadingStop] + convoy[5]) / 2.0f;
    Outline corners{joint};
    corners.insert(corners.end(), convoy.begin() + 5, convoy.begin() + kUnloadingStop + 1);
    corners.insert(corners.end(), convoy.begin() + kUnloadingStop + 5, convoy.end());
    corners.push_back(joint);
    return rounded(corners, 22, 3);
}

Mesh bareEarth(Vec2 center, Vec2 size) {
    return patch(Rect{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y});
}

Model road(const Layout& layout) {
    const Outline path = roadPath(layout.convoy);
    Site site;
    site.lay(ribbon(path, kRoadWidth * 1.9f).edit([](Vertex& vertex) { vertex.uv.y = 0.5f; }), kDirt);
    site.pave(ribbon(path, kRoadWidth), kAsphalt, kAsphaltTile);
    for (const float side : {-0.45f, 0.45f}) site.mark(ribbon(offset(path, side * kRoadWidth), 0.4f), kLine);
    const Outline steps = evenlySpaced(path, 9);
    for (std::size_t i = 0; i + 1 < steps.size(); i += 3)
        site.mark(ribbon({steps[i], steps[i + 1]}, 0.4f), kLine);
    return site.model();
}

/// A paved yard with a bay for each truck, from the lead truck's stop back. Goods lie east of the bays for a
/// `goodsSide` of 1.
void layYard(Site& site, Vec2 stop, float goodsSide) {
    site.lay(bareEarth(stop + Vec2(0, -50), {230, 300}), kDirt);
    site.pave(patch(Rect{stop.x - 38 + 10 * goodsSide, stop.y - 122, 76, 146}), kSlabs, kSlabsTile);
    for (int bay = 0; bay < 5; ++bay) {
        const Vec2 at = stop - Vec2(0, 25 * bay);
        const Outline frame{{0, -9}, {4, -9}, {4, 9}, {-4, 9}, {-4, -9}, {0, -9}};
        site.mark(ribbon(frame, 0.4f).move(raised(at)), rgb(0xe8bc28));
        site.stencil(std::to_string(bay + 1), at + Vec2(8, 0), {8, 4}, 0, kLine);
        site.park(crates(), at + Vec2(17 * goodsSide, 3), 70 + 25.0f * bay);
    }
}

Model depot(const Layout& layout) {
    const Vec2 stop = layout.convoy[kLoadingStop];
    Site site;
    layYard(site, stop, -1);
    site.build(shed({30, 8, 26}, rgb(0xd8d4c4), kFriendly, "DEPOT"), stop + Vec2(-42, -8), 270);
    site.build(shed({30, 8, 26}, rgb(0xa8b098), rgb(0x586450)), stop + Vec2(-42, -52), 270);
    site.build(officeBlock(5, 1, rgb(0xe8dcc0)), stop + Vec2(-36, -96), 270);
    site.build(storageTank(6, 8), stop + Vec2(-44, 42));
    site.erect(flag(kFriendly), stop + Vec2(-20, 22));
    site.erect(windsock(), layout.escortStart + Vec2(26, 44), 80);
    site.park(container(rgb(0xb84830)), stop + Vec2(-30, -30), 90);
    site.park(fuelTruck(), layout.escortStart + Vec2(22, 20), 200);
    layHelipad(site, layout.escortStart, 0);
    return site.model();
}

Model camp(const Layout& layout) {
    const Vec2 stop = layout.convoy[kUnloadingStop];
    Site site;
    layYard(site, stop, 1);
    site.build(shed({24, 6, 20}, rgb(0xc8bc98), kFriendly, "CAMP"), stop + Vec2(54, -28), 90);
    // Each truck leaves its bay straight for the next waypoint.
    const Vec2 exit = layout.convoy[kUnloadingStop + 5];
    site.pave(patch({stop + Vec2(0, -122), stop + Vec2(8, 6), exit + Vec2(6, 6), exit - Vec2(10, 4)}),
              kAsphalt, kAsphaltTile);
    for (int i = 0; i < 8; ++i) site.build(tent(), stop + Vec2(58 + i % 2 * 22, -110 + i / 2 * 16), 90);
    site.build(blastWall(40), stop + Vec2(70, -128));
    site.erect(waterTower(), stop + Vec2(-62, -80));
    site.erect(flag(kFriendly), stop + Vec2(20, -118));
    // The landmark that shows where the road leads.
    const Vec2 mast = stop + Vec2(90, 20);
    site.erect(latticeMast(110, 20), mast);
    site.light(raised(mast, 112), rgb(0xff3020));
    return site.model();
}

Model outpost(const Layout& layout) {
    const Vec2 pad = layout.attackStart;
    Site site;
    site.lay(bareEarth(pad, {130, 130}), kDirt);
    layHelipad(site, pad, 12);
    site.build(tent(), pad + Vec2(-30, 26), 290);
    site.build(tent(), pad + Vec2(-35, 12), 285);
    site.build(blastWall(18), pad + Vec2(34, 18), 75);
    site.erect(windsock(), pad + Vec2(-38, 44), 80);
    site.park(fuelTruck(), pad + Vec2(27, 2), 170);
    site.park(crates(), pad + Vec2(-22, 20), 30);
    return site.model();
}

/// Churned ground with a track that leads to it from the outpost. Nothing here is solid, so nothing shields
/// the tank.
Model tankPosition(const Layout& layout) {
    Site site;
    site.lay(bareEarth(layout.tank, {330, 330}), kDirt);
    const Outline track{layout.attackStart, layout.attackStart + Vec2(10, 380),
                        glm::mix(layout.attackStart, layout.tank, 0.55f) - Vec2(90, 0),
                        layout.tank + Vec2(130, -380), layout.tank};
    site.lay(ribbon(rounded(track, 200), 16).edit([](Vertex& vertex) { vertex.uv.y = 0.5f; }), kDirt);
    site.mark(ringMark(layout.tank, 60, 3), kLine);

    Random random(3);
    for (int crater = 0; crater < 26; ++crater) {
        const Vec2 at = layout.tank + direction(random.between(0, 360)) * random.between(75, 380);
        const float size = random.between(18, 40);
        site.lay(bareEarth(at, Vec2(size * 1.7f)).add(bareEarth(at, Vec2(size)).paint(rgb(0x8c8480, 0.8f))),
                 kDirt);
    }
    for (const float angle : {20, 70, 120})
        site.park(blastWall(24), layout.tank + direction(angle) * 34.0f, 90 - angle);
    return site.model();
}

}  // namespace

void runRecipe(Output& output) {
    const Layout layout(output);
    output.save("models/range/road.glb", road(layout));
    output.save("models/range/depot.glb", depot(layout));
    output.save("models/range/camp.glb", camp(layout));
    output.save("models/range/outpost.glb", outpost(layout));
    output.save("models/range/tank_position.glb", tankPosition(layout));
}

}  // namespace bake
