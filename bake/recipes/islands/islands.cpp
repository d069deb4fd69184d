// The terrain tiles. For each island: the model that is drawn, the ground that is touched, and for a settled
// one its woods and villages. All four are relative to the island's origin.

#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <optional>

#include "bake/recipes/islands/ground_picture.h"
#include "bake/recipes/islands/height_grid.h"
#include "bake/recipes/islands/settlement.h"
#include "bake/toolkit/toolkit.h"

namespace bake {
namespace {

constexpr const char* kGrainTexture = "textures/islands/grain.png";

/// The ground lies this far below the paving and the level boxes, which are at y = 0.
constexpr float kGroundDrop = 0.06f;

/// How closely a mesh follows the land, as a share of its square's edge, and from how far it is used.
struct Fineness {
    // For a square of 4096, a share of 1/620 allows about 6.6 and one of 1/55 about 74.
    float tolerance, from;
};
constexpr Fineness kNear{1 / 620.0f, 0};
// Must run from near to far, with ever looser tolerances. The entries from `kOverviewFrom` on are
// drawn with the overview.
constexpr Fineness kFarther[] = {
    {1 / 240.0f, 1300}, {1 / 130.0f, 4000}, {1 / 90.0f, 8000}, {1 / 55.0f, 14000}};
constexpr float kDistantTolerance = 1 / 50.0f;

/// From here on a square is drawn from its island's overview, so its own picture need not be in memory.
constexpr float kOverviewFrom = 8000;
constexpr int kOverviewPixelsPerSquare = 192;

// What the survey of one square yields. The heights are kept because each later mesh, at any
// fineness, is cut from them.
struct Square {
    Rect area;
    HeightGrid heights;
    Image picture;
};

// Finds the whole squares that cover the lobes, with 900 to spare for rough shores and shallows.
// The square around the origin is included even if no lobe touches it.
Rect reachOf(const Island& island) {
    Vec2 low = island.origin, high = island.origin;
    for (const Oval& lobe : island.lobes) {
        low = glm::min(low, lobe.center - lobe.radii - 900.0f);
        high = glm::max(high, lobe.center + lobe.radii + 900.0f);
    }
    // Counts squares from the one centred on the origin. With squares of 4096 and one lobe of
    // radius 2700 at the origin, the edges at -3600 and 3600 fall in cells -1 and 1, which gives
    // three squares, from -6144 to 6144.
    const auto cell = [&](Vec2 place) { return glm::round((place - island.origin) / island.squareSize); };
    const Vec2 corner = island.origin + (cell(low) - 0.5f) * island.squareSize;
    const Vec2 size = (cell(high) - cell(low) + 1.0f) * island.squareSize;
    return {corner.x, corner.y, size.x, size.y};
}

/// Sharpest where aircraft stand, and coarse where there is little but water.
int pixelsFor(const Land& land, Rect area, const Mesh& surface) {
    // The distance is 0 when the middle of the square lies on a flat.
    if (land.distanceToFlats(area.center()) == 0) return 1024;
    return surface.triangleCount() < 150 ? 256 : 512;
}

// Measures and paints each square in a task of its own. The tasks share the land by reference,
// which holds because they have all ended before this returns.
std::vector<Square> survey(const Land& land) {
    const Rect reach = reachOf(land.island());
    const float size = land.island().squareSize;
    std::vector<std::future<std::optional<Square>>> jobs;
    for (float y = 0; y < reach.height; y += size) {
        for (float x = 0; x < reach.width; x += size) {
            jobs.push_back(std::async(std::launch::async, [=, &land]() -> std::optional<Square> {
                const Rect area{reach.x + x, reach.y + y, size, size};
                const HeightGrid heights(land, area);
                const Mesh surface = heights.surface(kNear.tolerance * size);
                // A square with neither land nor shallows is dropped, and later steps never see
                // it.
                if (surface.indices.empty() && heights.shallows().indices.empty()) return std::nullopt;
                return Square{area, heights, paintGround(land, area, pixelsFor(land, area, surface))};
            }));
        }
    }
    std::vector<Square> squares;
    // Results are taken in the order the tasks were started, not finished, so the squares and the
    // numbers of their pictures are the same on each run.
    for (auto& job : jobs) {
        if (std::optional<Square> square = job.get()) squares.push_back(std::move(*square));
    }
    return squares;
}

Mesh onOwnPicture(Mesh mesh, const Square& square) {
    // The outermost pixel centres lie on the square's edges, so 0 has to land half a pixel in. For
    // 512 pixels that is about 0.001.
    return mesh.mapInto(Rect{}.inset(0.5f / square.picture.width()));
}

Material overWater(Material material) {
    material.alpha = Alpha::Blend;
    material.extras.insert({{"depthBias", 1.0}, {"order", -10}});
    return material;
}

// Bakes one island. The constructor surveys its squares, and `run` cuts the models from them in
// world places; `save` moves these to the island's origin as the last step. It holds references to
// the output and the island, which must outlive it.
class IslandBaker {
public:
    IslandBaker(Output& output, const Island& island)
        : output_(output), island_(island), land_(island), squares_(survey(land_)) {}

    void run() {
        // Comes first, because both terrains are drawn with this material.
        const Material overview = saveOverview();
        save("", {{detailedTerrain(overview), distantTerrain(overview), chart()}});
        save("_ground", {{ground()}});
        // An island without flats is finished here.
        if (!island_.settled()) return;
        save("_woods", woods());
        save("_villages", villages());
    }

private:
    // Takes the model by value, since it moves the meshes before writing them. Surfaces, levels
    // and children all have to be visited, or some would stay in world places.
    void save(const std::string& suffix, Model model) {
        const std::function<void(Node&)> toOrigin = [&](Node& node) {
            // Also lowers everything by the drop, so a flat at y = 0 is written at -0.06.
            const Vec3 shift = -raised(island_.origin, kGroundDrop);
            for (Surface& surface : node.surfaces) surface.mesh.move(shift);
            for (DetailLevel& level : node.levels) {
                for (Surface& surface : level.surfaces) surface.mesh.move(shift);
            }
            std::ranges::for_each(node.children, toOrigin);
        };
        std::ranges::for_each(model.nodes, toOrigin);
        output_.save("models/islands/" + island_.id + suffix + ".glb", model);
    }

    std::string savePicture(const std::string& name, const Image& image) {
        const std::string path = fmt::format("textures/islands/{}_{}.png", island_.id, name);
        output_.save(path, image);
        return path;
    }

    // Joins a surface with its curtain. This must happen before the mesh is mapped to a picture,
    // because the skirt finds the border by the grid's own texture coordinates.
    Mesh skirted(const Square& square, float toleranceShare) const {
        const float tolerance = toleranceShare * island_.squareSize;
        Mesh mesh = square.heights.surface(tolerance);
        // With squares of 4096 and a share of 1/55 the curtain hangs about 298 deep, well beyond
        // the tolerance of the surface.
        return mesh.add(square.heights.skirt(mesh, 4 * tolerance));
    }

    /// The whole island in one small picture, which `onOverview` maps a mesh to.
    Material saveOverview() {
        const Rect reach = reachOf(island_);
        const auto pixels = [&](float length) {
            // One square's edge gives 192 pixels, and an island three squares wide gets 576.
            // Adding a half rounds to the nearest pixel.
            return static_cast<int>(length / island_.squareSize * kOverviewPixelsPerSquare + 0.5f);
        };
        Image picture(pixels(reach.width), pixels(reach.height), withOpacity(kDeepWater, 0));
        for (const Square& square : squares_) {
            const Image small = square.picture.resized(kOverviewPixelsPerSquare, kOverviewPixelsPerSquare);
            const int left = pixels(square.area.x - reach.x);
            const int top = pixels(square.area.y - reach.y);
            for (int y = 0; y < small.height(); ++y) {
                for (int x = 0; x < small.width(); ++x) {
                    // Clear pixels are not copied, so the background's water colour stays under
                    // them, as it does where a square was dropped.
                    if (small.at(x, y).a > 0) picture.at(left + x, top + y) = small.at(x, y);
                }
            }
        }
        return {.texture = savePicture("overview", picture), .extras = {{"clamp", true}}};
    }

    // Maps by place, seen from above, so the mesh must still be in world places and not yet moved
    // by `save`.
    Mesh onOverview(Mesh mesh) const {
        const Rect reach = reachOf(island_);
        return mesh.project(raised(reach.at({0, 0})), kRight * reach.width, kForward * reach.height);
    }

    Node landOf(const Square& square, const Material& own, const Material& overview) const {
        Material grainy = own;
        grainy.extras.insert({{"detail", kGrainTexture}, {"detailSize", 56.0}});
        Node land{.name = "land", .extras = {{"castShadows", false}}};
        // Only this nearest surface carries the grain.
        land.add(onOwnPicture(skirted(square, kNear.tolerance), square), grainy);
        for (const Fineness& fineness : kFarther) {
            const Mesh mesh = skirted(square, fineness.tolerance);
            // If this tolerance leaves no triangles, no farther levels are added.
            if (mesh.indices.empty()) break;
            // With the present table, the levels from 1300 and 4000 use the square's own picture,
            // and those from 8000 and 14000 the overview.
            const bool far = fineness.from >= kOverviewFrom;
            land.levels.push_back(
                {fineness.from,
                 {far ? Surface{onOverview(mesh), overview} : Surface{onOwnPicture(mesh, square), own}}});
        }
        return land;
    }

    // The sheet has the same shape at all distances; only its picture changes, at the distance
    // where the land changes too.
    Node shallowsOf(const Square& square, const Material& own, const Material& overview) const {
        const Mesh sheet = square.heights.shallows();
        Node shallows{.name = "shallows", .extras = {{"castShadows", false}, {"receiveShadows", false}}};
        if (sheet.indices.empty()) return shallows;
        shallows.levels = {{kOverviewFrom, {{onOverview(sheet), overWater(overview)}}}};
        return shallows.add(onOwnPicture(sheet, square), overWater(own));
    }

    // Saves each square's picture while building its nodes. Numbers start at 1 and count only the
    // squares that were kept.
    Node detailedTerrain(const Material& overview) {
        Node terrain{.name = "TerrainHQ"};
        int number = 0;
        for (const Square& square : squares_) {
            const Material own{.texture = savePicture(std::to_string(++number), square.picture),
                               .extras = {{"clamp", true}}};
            terrain.children.push_back(landOf(square, own, overview));
            terrain.children.push_back(shallowsOf(square, own, overview));
        }
        return terrain;
    }

    // All squares go into one node with one material, at a single coarse tolerance.
    Node distantTerrain(const Material& overview) const {
        Node terrain{.name = "TerrainLQ", .extras = {{"castShadows", false}, {"receiveShadows", false}}};
        for (const Square& square : squares_)
            terrain.add(onOverview(skirted(square, kDistantTolerance)), overview);
        return terrain;
    }

    Node chart() {
        const Rect reach = reachOf(island_);
        // Opacity in the chart passes one half at the waterline, which lets a cut-out follow the
        // coast.
        const Material material{.texture = savePicture("chart", paintChart(land_, reach)),
                                .alpha = Alpha::Cutout,
                                .unlit = true,
                                .extras = {{"clamp", true}, {"fog", false}}};
        Node node{.name = "chart", .extras = {{"castShadows", false}}};
        // The negative height turns the picture over from top to bottom.
        return node.add(patch(reach).mapInto({0, 1, 1, -1}), material);
    }

    // Cut with the same tolerance as the nearest drawn land, so what is touched matches what is
    // seen. It has no skirts.
    Node ground() const {
        Node node{.name = "ground"};
        for (const Square& square : squares_)
            node.add(square.heights.surface(kNear.tolerance * island_.squareSize), {});
        return node;
    }

    // Uses the tolerance of `ground`, so trees and houses stand on the mesh itself and not on the
    // finer land. A place on a shared edge takes the first square found, and one outside all
    // squares gets the sea bed.
    float heightAt(Vec2 place) const {
        const auto square =
            std::ranges::find_if(squares_, [&](const Square& s) { return distanceTo(s.area, place) == 0; });
        return square == squares_.end()
                   ? kSeaBed
                   : square->heights.heightAt(place, kNear.tolerance * island_.squareSize);
    }

    Model woods() const {
        Model model;
        for (const Square& square : squares_) {
            // Moves the planted nodes over without copying them.
            model.nodes.splice(model.nodes.end(),
                               plantWoods(land_, square.area, [&](Vec2 place) { return heightAt(place); }));
        }
        return model;
    }

    Model villages() const {
        Model model;
        for (const Oval& village : island_.villages) {
            model.nodes.push_back(buildVillage(land_, village, [&](Vec2 place) { return heightAt(place); }));
        }
        return model;
    }

    Output& output_;
    const Island& island_;
    Land land_;
    // Must stay declared after `land_`: members are initialised in this order, and the survey
    // reads the land.
    std::vector<Square> squares_;
};

}  // namespace

// Writes the pictures that islands share once, and then bakes the islands one after another. Each
// baker is gone before the next begins, so the squares of only one island are in memory at a time.
void runRecipe(Output& output) {
    output.save(kGrainTexture, groundGrain());
    output.save(kTreeTexture, paintTrees());
    output.save(kHouseTexture, paintHouses());
    for (const Island& island : allIslands(Layout(output))) IslandBaker(output, island).run();
}

}  // namespace bake
