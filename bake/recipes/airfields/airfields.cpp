// Both teams' airfields: one plan in each team's colour, and the extras that the detail setting adds.

#include "bake/kits/scenery/buildings.h"
#include "bake/kits/scenery/props.h"
#include "bake/recipes/airfields/airfield.h"
#include "bake/toolkit/output.h"

namespace bake {
namespace {

// A prop's front is its -z, so these are the headings that turn it toward each side.
constexpr float kFacingSouth = 0, kFacingWest = 90, kFacingNorth = 180, kFacingEast = 270;

// Shared by the mast, its warning light and the turning dish, which are placed in different
// functions and must stay together.
constexpr Vec2 kRadar{212, 790};
constexpr Vec2 kTower{300, 500};
constexpr float kRadarHeight = 22;
constexpr Color kObstacleLight = rgb(0xff3020);

void addBuildings(Site& site, Color team) {
    site.build(hangar({46, 11, 40}, team, "HANGAR 1"), {326, 450}, kFacingSouth);
    site.build(hangar({40, 10, 36}, team, "HANGAR 2"), {375, 448}, kFacingSouth);
    // layApron repeats these three z values for the guide lines that lead out of the shelters, so
    // change both together.
    for (const float z : {395, 435, 475}) site.build(shelter(), {152, z}, kFacingEast);

    site.build(controlTower(team), kTower);
    site.light(raised(kTower, 40.5f), kObstacleLight);
    site.build(officeBlock(8, 2, rgb(0xf4ecd8)), {322, 505}, kFacingSouth);
    site.build(shed({22, 6, 18}, rgb(0xe8e0d0), rgb(0xc8382c), "FIRE"), {330, 590}, kFacingWest);
    site.build(shed({26, 7, 20}, rgb(0x9aa88c), rgb(0x5c6858)), {330, 645}, kFacingWest);
    site.build(officeBlock(10, 1, rgb(0xe8dcc0)), {362, 323}, kFacingSouth);

    for (const float x : {262, 284, 306}) site.build(storageTank(8.5f, 10), {x, 775});
    // Stands at z 758, between the tanks at 775 and the edge of the apron at 745.
    site.build(blastWall(76), {284, 758});
    site.erect(latticeMast(kRadarHeight, 7), kRadar);
    site.light(raised(kRadar, kRadarHeight + 6.5f), kObstacleLight);
    // The masts stand just inside the long edges of the apron, at x 304 and 176, and each row
    // faces inward.
    for (const float z : {300, 415, 545, 690}) site.erect(floodlightMast(17), {299, z}, kFacingWest);
    for (const float z : {300, 415, 510}) site.erect(floodlightMast(17), {180, z}, kFacingEast);
}

void addVehicles(Site& site) {
    // Headings are in degrees, from south at 0 through west at 90. So 58 points between the two,
    // and a negative heading such as -50 leans toward the east.
    site.park(fuelTruck(), {287, 405}, 58);
    site.park(fuelTruck(), {240, 732}, 100);
    site.park(fireTruck(), {311, 586}, kFacingWest);
    site.park(powerCart(), {251, 391}, -50);
    site.park(powerCart(), {320, 436}, 20);
    site.park(pickup(rgb(0x46648c)), {240, 404}, -62);
    // These two stand in the car park that paveApron lays, x 330 to 390 and z 295 to 317. The
    // quarters add four more to the row from x 360 on, so keep this end of it to x below that.
    site.park(pickup(rgb(0xe8e8e4)), {340, 308}, kFacingNorth);
    site.park(pickup(rgb(0x68744c)), {348, 308}, kFacingNorth);
}

void addFittings(Site& site, Color team) {
    // The first two cones mark corners of the red box that paintStands draws, and the others stand
    // by the helicopter circle. They have to move with those marks.
    for (const Vec2& place : {Vec2{253, 388}, {267, 388}, {284.5f, 389}, {270.5f, 390}})
        site.park(trafficCone(), place);
    site.park(crates(), {298, 424}, 15);
    site.park(crates(), {334, 452}, -20);
    site.park(container(team), {309, 392}, 4);
    site.park(container(rgb(0xb86838)), {313, 393}, 0);
    // Halfway between the shelters' guide lines: 415 lies between 395 and 435, and 455 between 435
    // and 475.
    site.park(blastWall(16), {170, 415});
    site.park(blastWall(16), {170, 455});
    for (const Vec2& place : {Vec2{75, 330}, {-62, 240}}) site.erect(windsock(), place, 80);
    site.erect(flag(team), {297, 432}, 170);
    // The fence breaks off at z 283 and resumes at 297, which leaves a gate for the road, 10 wide
    // about z 290. It is also open from x -120 to 120 at both ends of the runway, where the
    // approach lights pass.
    site.scatter(fence({{430, 283}, {430, -120}, {120, -120}}), {});
    site.scatter(fence({{430, 297}, {430, 1000}, {230, 1200}, {230, 1720}, {120, 1720}}), {});
    site.scatter(fence({{-120, -120}, {-340, 100}, {-340, 1500}, {-120, 1720}}), {});
    site.park(shed({5, 2.8f, 6}, rgb(0xe8e0d0), rgb(0x405060)), {424, 302}, kFacingSouth);
}

Model airfield(Color team) {
    Site site;
    layRunway(site);
    layApron(site);
    addBuildings(site, team);
    addVehicles(site);
    addFittings(site, team);

    Model model = site.model();
    // The dish gets a node of its own instead of joining the site, so it can move apart from the
    // mast and carry its own drawing distance and shadow setting.
    Node& dish = model.node("radar dish", raised(kRadar, kRadarHeight));
    attach(dish, radarDish(), {});
    dish.extras = {{"maxDistance", 4000.0}, {"castShadows", false}};
    return model;
}

Model quarters() {
    Site site;
    // The two roads meet the gate road from either side: its edges are at z 285 and 295, where
    // these begin.
    site.pave(ribbon({{410, 295}, {410, 900}}, 8).add(ribbon({{405, 285}, {405, 40}}, 8)), kAsphalt,
              kAsphaltTile);
    for (const float z : {70, 120, 170, 220}) site.build(officeBlock(10, 3, rgb(0xe0d4b8)), {375, z});
    for (const float z : {560, 610, 660, 820, 870})
        site.build(shed({20, 6, 34}, rgb(0xb8bcb0), rgb(0x586878)), {382, z}, kFacingEast);
    site.erect(waterTower(), {360, 730});
    site.erect(latticeMast(60, 6), {330, 930});
    site.light({330, 61, 930}, kObstacleLight);

    constexpr Color kLiveries[] = {rgb(0xb84830), rgb(0x3868a0), rgb(0x708050), rgb(0xd0d0c8)};
    // Steps through the liveries as 0, 3, 2, 1 and round again, so neighbouring containers never
    // share a colour.
    for (int i = 0; i < 10; ++i) site.park(container(kLiveries[i * 7 % 4]), {318 + 3.4f * i, 705});
    for (int i = 0; i < 4; ++i) site.park(pickup(kLiveries[i]), {360 + 7.0f * i, 308}, kFacingNorth);
    return site.model();
}

/// A row of shelters along the northern taxiway.
Model dispersal() {
    Site site;
    for (const float z : {900, 950, 1000, 1050}) {
        site.build(shelter(), {205, z}, kFacingWest);
        // The slab starts at x 165, the edge of the taxiway, which is 30 wide about x 150, and
        // runs on beneath the shelter to x 217.
        site.pave(patch(Rect{165, z - 10, 52, 20}), kSlabs, kSlabsTile);
    }
    return site.model();
}

}  // namespace

void runRecipe(Output& output) {
    // The two fields differ only in the team's colour. The quarters and the dispersal use the same
    // coordinates as the field, so they fit either one when placed at its origin.
    output.save("models/airfields/blue.glb", airfield(rgb(0x2864b4)));
    output.save("models/airfields/red.glb", airfield(rgb(0xb83028)));
    output.save("models/airfields/quarters.glb", quarters());
    output.save("models/airfields/dispersal.glb", dispersal());
}

}  // namespace bake
