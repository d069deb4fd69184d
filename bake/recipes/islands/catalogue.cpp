// The islands. High ground keeps away from the teams' routes, the approaches and the line of the runways.

#include "bake/recipes/islands/island.h"

namespace bake {
namespace {

// Roads are listed by their corners alone; the bends are rounded here.
Outline road(const Outline& corners) {
    return rounded(corners, 260, 3);
}

// Adds to an island what each airfield brings with it, measured from `start`. It appends, so
// whatever the island already lists is kept, and the flat it adds is what makes the island count
// as settled.
void addAirfield(Island& island, const Layout& layout, Vec2 start) {
    Rect ground = layout.airfieldGround;
    // The layout gives this ground relative to the airfield's start, so it is moved into world
    // places here.
    ground.x += start.x;
    ground.y += start.y;
    island.flats.push_back(ground);
    // A reach of 400 about x = 50 frees the ground from -350 to 450 beside the field. The next
    // clearing is narrower but longer, and keeps the line beyond both ends open.
    island.clearings.push_back({{start + Vec2(50, 0), start + Vec2(50, 1600)}, 400});
    island.clearings.push_back({{start + Vec2(0, -1100), start + Vec2(0, 2200)}, 130});
    island.groves.push_back({start + Vec2(560, 700), {200, 520}});
    island.groves.push_back({start + Vec2(-520, 1350), {230, 480}});
    island.groves.push_back({start + Vec2(420, 2050), {330, 240}});
    island.charted.push_back({start, start + Vec2(0, 1600)});
}

// Places here are plain world coordinates, with the airfield at the world's origin. The first road
// closes on itself by ending on its third corner, {1250, 50}, so its first two corners form a spur
// to the airfield. The other two roads begin on corners of that loop, {1150, 700} and {-1250,
// 300}; move such a corner in both lists.
Island home(const Layout& layout) {
    Island island{
        .id = "home",
        .seed = 11,
        .lobes = {{{0, 500}, {2700, 2700}},
                  {{-4700, 2700}, {3700, 3300}},
                  {{4200, 2500}, {3200, 2700}},
                  {{-2700, -1500}, {1500, 900}},
                  {{3900, -2100}, {620, 420}},
                  {{1900, 5500}, {420, 520}}},
        .massifs = {{{{-4500, 3300}, {3300, 3000}}, 1500},
                    {{{-2300, 2900}, {1400, 1500}}, 480},
                    {{{3500, 3200}, {2500, 2100}}, 800},
                    {{{5600, 1900}, {1700, 1700}}, 480},
                    {{{-3200, -1500}, {1000, 800}}, 220},
                    {{{3900, -2100}, {600, 450}}, 130}},
        .roads = {road({{450, 290},
                        {900, 290},
                        {1250, 50},
                        {1350, -700},
                        {900, -1350},
                        {-500, -1450},
                        {-1150, -800},
                        {-1250, 300},
                        {-1000, 1100},
                        {-1050, 2000},
                        {-300, 2500},
                        {800, 2450},
                        {1250, 1600},
                        {1150, 700},
                        {1250, 50}}),
                  road({{1150, 700}, {2000, 750}, {2700, 500}, {3500, 700}}),
                  road({{-1250, 300}, {-2100, 100}, {-3000, 350}})},
        .villages = {{{1280, -250}, {300, 430}},
                     {{-1200, -500}, {240, 330}},
                     {{2500, 600}, {330, 200}},
                     {{-700, 2280}, {260, 200}}},
    };
    addAirfield(island, layout, {0, 0});
    // The way out to sea for low flying.
    island.flats.push_back({-150, 1600, 300, 1400});
    // Takes over at z = 2200, where the airfield's own long clearing ends, with the same reach of
    // 130. Together they keep one strip open from -1100 to 3400.
    island.clearings.push_back({{{0, 2200}, {0, 3400}}, 130});
    return island;
}

// Most of this island's clearings follow points of the layout, while its land, hills, groves and
// road have fixed places. If the layout moves its targets far, the fixed places have to follow by
// hand.
Island range(const Layout& layout) {
    Outline loop = layout.convoy;
    // Repeats the first point at the end, so that the path closes for both the clearing and the
    // chart. The convoy's route must not be empty.
    loop.push_back(loop.front());
    // A clearing whose path is a single point, as at the tank, is a disc of that reach. The use of
    // `convoy[10]` needs a route of at least eleven points.
    return {
        .id = "range",
        .seed = 23,
        .lobes = {{{800, -9100}, {2700, 2500}}, {{4000, -10300}, {2300, 1500}}, {{-2600, -7900}, {700, 450}}},
        .massifs = {{{{4100, -10500}, {1900, 1400}}, 380},
                    {{{3000, -8300}, {800, 1100}}, 170},
                    {{{-1500, -8600}, {700, 1100}}, 150}},
        .hills = 50,
        .dryness = 0.35f,
        .flats = {layout.rangeGround},
        .clearings = {{loop, 110},
                      {{layout.attackStart, layout.tank}, 260},
                      {{layout.attackStart, layout.escortStart}, 200},
                      {{layout.tank}, 480},
                      {{layout.convoy[10] + Vec2(200, 150)}, 260}},
        .groves = {{{1700, -10000}, {260, 420}}, {{1130, -9300}, {120, 520}}, {{560, -8300}, {260, 380}}},
        .roads = {road(
            {{1240, -10380}, {1700, -10560}, {2150, -10300}, {2050, -9500}, {1900, -8600}, {1750, -7900}})},
        .villages = {{{2080, -9800}, {200, 300}}},
        .charted = {loop},
    };
}

Island rival(const Layout& layout) {
    // Each place below is an offset from this point, so the whole island moves with the airfield.
    const Vec2 at = layout.redAirfield;
    Island island{
        .id = "rival",
        .seed = 37,
        .lobes = {{at + Vec2(0, 500), {2500, 2900}},
                  {at + Vec2(-3300, -300), {2500, 3600}},
                  {at + Vec2(3200, 1300), {2200, 1600}}},
        .massifs = {{{at + Vec2(-3500, 0), {2400, 3200}}, 1150},
                    {{at + Vec2(3400, 1400), {1900, 1500}}, 520}},
        .dryness = 0.5f,
        .roads = {road(
            {at + Vec2(450, 290), at + Vec2(1000, 290), at + Vec2(1300, -300), at + Vec2(900, -1300)})},
        .villages = {{at + Vec2(1220, -300), {280, 420}}},
    };
    addAirfield(island, layout, at);
    return island;
}

/// The low ground that the canyon's mesas stand on.
Island canyon(const Layout& layout) {
    // No flats are given, so the island is not settled and gets neither woods nor villages.
    Island island{.id = "canyon", .seed = 41, .hills = 14, .dryness = 1, .river = layout.canyon};
    // The channel runs on 2000 before the first point of the layout's canyon and 3000 past the
    // last, so it does not stop where the flown route does.
    island.river.insert(island.river.begin(), layout.canyon.front() + Vec2(0, 2000));
    island.river.push_back(layout.canyon.back() - Vec2(0, 3000));
    // The lobes are centred on or near points of the canyon, which therefore needs at least ten of
    // them.
    island.lobes = {{layout.canyon[2] + Vec2(0, 200), {2500, 1750}},
                    {layout.canyon[4], {3500, 2700}},
                    {layout.canyon[7], {3500, 2900}},
                    {layout.canyon[9] - Vec2(0, 300), {2700, 1900}}};
    // The chart shows the layout's canyon itself, without the two points that lengthen the river.
    island.charted = {layout.canyon};
    return island;
}

/// Uninhabited islands. Their places are from their origins.
std::vector<Island> wildIslands() {
    // Only the centres of lobes and massifs are places here, and `allIslands` moves just those two
    // lists. A wild island that gains roads, flats or other places needs them moved there too.
    return {
        {.id = "summit",
         .seed = 53,
         .squareSize = 6144,
         .lobes = {{{0, 0}, {6200, 5200}}, {{-3500, 4200}, {3300, 3300}}},
         .massifs = {{{{-300, 0}, {6000, 5000}}, 3200}, {{{-3500, 4000}, {3300, 3300}}, 1900}}},
        {.id = "horn",
         .seed = 67,
         .squareSize = 8192,
         .lobes = {{{0, 0}, {2700, 3000}}, {{2300, -2500}, {700, 600}}},
         .massifs = {{{{0, 200}, {2700, 2900}}, 1450}}},
        {.id = "keys",
         .seed = 71,
         .squareSize = 8192,
         .lobes = {{{-1500, 1400}, {1700, 1000}},
                   {{1300, 200}, {1200, 1400}},
                   {{-900, -1700}, {900, 650}},
                   {{2300, 2500}, {600, 450}}},
         .massifs = {{{{1300, 100}, {1200, 1300}}, 300}, {{{-1700, 1400}, {1300, 900}}, 170}}},
        {.id = "crescent",
         .seed = 83,
         .squareSize = 8192,
         .lobes = {{{1500, -300}, {1500, 2700}}, {{-600, -2000}, {2300, 1100}}, {{-300, 2100}, {1900, 800}}},
         .massifs = {{{{1500, -700}, {1700, 2500}}, 850}},
         .dryness = 0.3f},
        {.id = "eastern",
         .seed = 97,
         .squareSize = 16384,
         .lobes = {{{0, 0}, {4500, 7000}}},
         .massifs = {{{{0, 0}, {4500, 6800}}, 2400}}},
        {.id = "western",
         .seed = 103,
         .squareSize = 16384,
         .lobes = {{{0, 0}, {6800, 5000}}},
         .massifs = {{{{0, 0}, {6500, 5000}}, 2100}},
         .dryness = 0.5f},
    };
}

}  // namespace

// Gathers the islands in world places. The first four are built in them already, and the wild ones
// are shifted from their own origins.
std::vector<Island> allIslands(const Layout& layout) {
    std::vector<Island> islands{home(layout), range(layout), rival(layout), canyon(layout)};
    for (Island island : wildIslands()) {
        // The layout must know a place for each island's id. For example, a lobe at {2300, -2500}
        // on an island placed at {10000, 0} ends at {12300, -2500}.
        for (Oval& lobe : island.lobes) lobe.center += layout.islands.at(island.id);
        for (Massif& massif : island.massifs) massif.base.center += layout.islands.at(island.id);
        islands.push_back(island);
    }
    // Sets the origin without moving anything: by now all places are in the world, and the origin
    // only centres the squares and places the object.
    for (Island& island : islands) island.origin = layout.islands.at(island.id);
    return islands;
}

}  // namespace bake
