/*
 * Plants a square with tree clumps drawn as upright cards, and paints the picture on those cards.
 * plantWoods() cuts the square into blocks; for each spot in a block, growsTree() decides whether
 * a clump stands there and chooseClump() which kind. quarter() ties each kind to its part of the
 * picture for both planting and painting, and kClumpSize sets the scale of both. A single Random
 * runs through all blocks of a square, so the order of blocks and draws decides the result.
 */
#include "bake/recipes/islands/settlement.h"
#include "bake/toolkit/painter.h"
#include "bake/toolkit/shapes.h"

namespace bake {
namespace {

constexpr float kBlockSize = 512;
// Spots are 512 / 12, about 43, apart, close to the 44 of a clump's width, so that dense woods
// close up.
constexpr int kClumpsAlongBlock = 12;
/// Woods farther than this from an airfield or the range are only painted on the ground.
constexpr float kPlantedReach = 2000;
constexpr float kThinFrom = 600;
constexpr double kHiddenFrom = 1700;

/// The picture has one of these in each quarter.
enum class Clump { Broadleaves, Conifers, Mixed, LoneTree };
/// The world size of a quarter of the picture.
constexpr Vec2 kClumpSize{44, 22};

// The order of the enumerators sets the layout: Mixed is 2, which gives the left column and second
// row. A fifth kind would fall outside the picture.
Rect quarter(Clump clump) {
    const int number = static_cast<int>(clump);
    return {number % 2 * 0.5f, number / 2 * 0.5f, 0.5f, 0.5f};
}

/// One upright card with the clump's picture.
Mesh card(Clump clump, Vec3 foot, float heading, float size, Color tint) {
    // The inset keeps texture filtering from picking up the neighbouring quarters.
    const Rect uv = quarter(clump).inset(0.004f);
    Mesh mesh = plate(kClumpSize * size, uv)
                    .turn({0, heading, 0})
                    .move(foot + kUp * (kClumpSize.y * size / 2 - 0.6f));
    // With normals straight up, cards are lit alike whichever way they face, so crossed pairs do
    // not show as planes.
    return mesh.paint(tint).edit([](Vertex& vertex) { vertex.normal = kUp; });
}

Clump chooseClump(const Cover& cover, float height, Random& random) {
    if (cover.woods < 0.5f) return Clump::LoneTree;
    // The random shift blends the belts: at a height of 100 the altitude runs from 10 to 260, so
    // all three kinds can occur.
    const float altitude = height + random.between(-90, 160);
    return altitude < 40 ? Clump::Broadleaves : altitude < 110 ? Clump::Mixed : Clump::Conifers;
}

bool growsTree(const Land& land, Vec2 place, const Relief& relief, const Cover& cover, Random& random) {
    if (relief.inland < 90 || cover.cleared > 0.1f) return false;
    // Outside woods, a clump has a chance of 0.035 on open ground and up to 0.6 in a hedge, but
    // none inside a field or above 120.
    const float lone = relief.height > 120 ? 0 : cover.crop < 0 ? 0.035f : cover.hedge * 0.6f;
    // Full within 1000 of a flat and gone at 2000. An island without flats therefore gets no
    // trees.
    const float planted = ramp(kPlantedReach, kPlantedReach / 2, land.distanceToFlats(place));
    if (random.between(0, 1) >= glm::max(cover.woods, lone) * planted) return false;
    const Vec2 rise{land.relief(place + Vec2(20, 0)).height, land.relief(place + Vec2(0, 20)).height};
    // A rise of 12 over the 20 units sampled is a slope of 0.6; steeper ground stays bare.
    return glm::length(rise - relief.height) < 12 && land.distanceToRoads(place) > 22;
}

Node plantBlock(const Land& land, Rect block, const GroundHeight& heightAt, Random& random) {
    // `all` has two crossed cards for each clump and `few` only the first of them, so that the
    // distant level keeps every tree in place.
    Mesh all, few;
    for (int i = 0; i < kClumpsAlongBlock * kClumpsAlongBlock; ++i) {
        const Vec2 jitter{random.between(0.05f, 0.95f), random.between(0.05f, 0.95f)};
        const Vec2 place = block.at((Vec2(i % kClumpsAlongBlock, i / kClumpsAlongBlock) + jitter) /
                                    float{kClumpsAlongBlock});
        const Relief relief = land.relief(place);
        const Cover cover = land.cover(place, relief);
        if (!growsTree(land, place, relief, cover, random)) continue;

        const Clump clump = chooseClump(cover, relief.height, random);
        const Vec3 foot = raised(place, heightAt(place));
        const float heading = random.between(0, 360);
        const float size = random.between(0.8f, 1.2f);
        const Color tint = mix(rgb(0xc4d4c8), rgb(0xfffff0), random.between(0, 1));
        few.add(card(clump, foot, heading, size, tint));
        all.add(card(clump, foot, heading, size, tint))
            .add(card(clump, foot, heading + 90, size, shade(tint, 0.9f)));
    }
    const Material leaves{.texture = kTreeTexture, .alpha = Alpha::Cutout, .doubleSided = true};
    Node node{.name = "woods", .levels = {{kThinFrom, {{few, leaves}}}}};
    node.extras = {{"maxDistance", kHiddenFrom}, {"castShadows", false}, {"receiveShadows", false}};
    return node.add(all, leaves);
}

// The trees are painted in world units, with y up from the ground.

void paintBroadleaf(const Painter& painter, float height, Random& random) {
    const Vec2 crown{0, height * 0.58f};
    const Vec2 radii{height * 0.38f, height * 0.36f};
    const Color leaf = mix(rgb(0x4d7a34), rgb(0x6f8f3a), random.between(0, 1));
    painter.polygon({{-0.55f, 0}, {0.55f, 0}, {0.2f, crown.y}, {-0.2f, crown.y}}, rgb(0x463827));
    // A dark backing, so that gaps between the tufts show shade and not sky.
    painter.polygon(ellipse(crown, radii * 0.8f, 16), shade(leaf, 0.5f));
    for (int bough = 0; bough < 34; ++bough) {
        // The square root spreads boughs evenly over the crown; without it they would crowd the
        // middle.
        const Vec2 spot = direction(random.between(0, 360)) * glm::sqrt(random.between(0, 0.8f));
        for (int tuft = 0; tuft < 22; ++tuft) {
            const Vec2 near = direction(random.between(0, 360)) * random.between(0, 1);
            const float light = 0.86f + 0.3f * spot.y + 0.24f * near.y + random.between(-0.08f, 0.08f);
            painter.circle(crown + spot * radii + near * height * 0.085f, height * 0.022f,
                           shade(leaf, light));
        }
    }
}

void paintConifer(const Painter& painter, float height, Random& random) {
    const Color needle = mix(rgb(0x2f5a38), rgb(0x44693a), random.between(0, 1));
    painter.polygon({{-0.4f, 0}, {0.4f, 0}, {0, height}}, rgb(0x3d3024));
    // Painted from the bottom up, so that higher branches overlap lower ones. Reach shrinks from
    // about 0.25 of the height to almost nothing at the tip.
    for (float share = 0.2f; share < 1; share += 0.0035f) {
        const float reach = (1.04f - share) * height * 0.3f * random.between(-1, 1);
        const float y = share * height;
        const Color color = shade(needle, 0.55f + 0.45f * share + random.between(0, 0.35f));
        painter.polygon({{0, y}, {reach, y - glm::abs(reach) * 0.45f - 0.5f}, {0, y - 1.5f}}, color);
    }
}

}  // namespace

std::list<Node> plantWoods(const Land& land, Rect square, const GroundHeight& heightAt) {
    // Seeded by island and position, so a square grows the same woods each time, whatever other
    // squares are built.
    Random random(land.island().seed + static_cast<std::int64_t>(square.x * 31 + square.y));
    std::list<Node> blocks;
    // Blocks are full size even at the edge, so a square's sides should be multiples of 512 or
    // trees will stand beyond it.
    for (float y = 0; y < square.height; y += kBlockSize) {
        for (float x = 0; x < square.width; x += kBlockSize) {
            Node block =
                plantBlock(land, {square.x + x, square.y + y, kBlockSize, kBlockSize}, heightAt, random);
            if (!block.surfaces.empty()) blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

Image paintTrees() {
    Image image(1024, 512);
    Random random(5);
    const auto panel = [&](Clump clump) {
        // The negative height flips y, which puts 0 at the foot of the panel and x = 0 at its
        // middle.
        return Painter(image)
            .scaled(image.size())
            .within(quarter(clump), {-kClumpSize.x / 2, kClumpSize.y, kClumpSize.x, -kClumpSize.y});
    };
    // Each is (x, height).
    const Outline stand{{-7, 18}, {6, 20}, {-15, 13.5f}, {14.5f, 15}, {-1, 14}};
    // The two tallest trees come first, to stand behind the others. Crowns must stay within 22 of
    // the middle: the one at 14.5, 15 high, reaches about 21.2.
    for (std::size_t i = 0; i < stand.size(); ++i) {
        const Vec2 foot{stand[i].x, 0};
        paintBroadleaf(panel(Clump::Broadleaves).moved(foot), stand[i].y, random);
        paintConifer(panel(Clump::Conifers).moved(foot), stand[i].y + 1, random);
        (i < 2 ? paintConifer : paintBroadleaf)(panel(Clump::Mixed).moved(foot), stand[i].y, random);
    }
    paintBroadleaf(panel(Clump::LoneTree), 17, random);
    return image.tintClearPixels();
}

}  // namespace bake
