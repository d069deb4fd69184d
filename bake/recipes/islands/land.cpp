/*
 * Works out the height and plant cover of an island at one place at a time, from the island's
 * shapes and seeded noise. relief() starts from inland(), the signed distance to the shore, then
 * adds hills and massifs that are held down near flats. cover() needs the Relief of the same place
 * and weighs it into woods and fields. Land stores no results between calls.
 */
#include "bake/recipes/islands/land.h"

namespace bake {
namespace {

/// Level ground around a flat, so that coarse triangles can leave the flat itself level.
constexpr float kFlatMargin = 160;
constexpr float kTreeLine = 640;
constexpr Vec2 kFieldSize{150, 230};

/// Like max, with the crease between the two rounded off over `width`.
float softMax(float a, float b, float width) {
    // Adds width / 4 where a equals b and nothing once they differ by width, so softMax(0, 0, 200)
    // is 50.
    const float overlap = glm::max(width - glm::abs(a - b), 0.0f);
    return glm::max(a, b) + overlap * overlap / (4 * width);
}

}  // namespace

// Each noise has its own seed, or coast, hills and woods would share one pattern. The island is
// held by reference and must outlive this object.
Land::Land(const Island& island)
    : island_(island),
      coast_(island.seed),
      warp_(island.seed + 1000),
      peaks_(island.seed + 2000),
      hills_(island.seed + 3000),
      woods_(island.seed + 4000),
      fields_(island.seed + 5000) {}

float Land::distanceToFlats(Vec2 place) const {
    float nearest = 1e9f;
    for (const Rect& flat : island_.flats) nearest = glm::min(nearest, distanceTo(flat, place));
    return nearest;
}

float Land::distanceToRoads(Vec2 place) const {
    float nearest = 1e9f;
    for (const Outline& road : island_.roads) nearest = glm::min(nearest, distanceTo(road, place));
    return nearest;
}

float Land::inland(Vec2 place) const {
    float distance = -1e6f;
    for (const Oval& lobe : island_.lobes) {
        distance = softMax(distance, lobe.depth(place) * glm::min(lobe.radii.x, lobe.radii.y), 500);
    }
    if (distance < -1500) return distance;

    distance += 480 * coast_.fractal(place / 1700.0f, 6, 0.48f);
    // Done after the noise, so that a flat is at least 330 inland whatever the coast does; only
    // the river can still cut into it.
    distance = softMax(distance, 330 - distanceToFlats(place), 200);
    if (island_.river.empty()) return distance;
    const Vec2 meander{170 * warp_.fractal(place / 900.0f, 3), 0};
    // Negating both sides turns the soft maximum into a soft minimum. Well inland this gives -120
    // on the river's line and 0 at 120 from it.
    return -softMax(-distance, 120 - distanceTo(island_.river, place + meander), 150);
}

Relief Land::relief(Vec2 place) const {
    const float fromShore = inland(place);
    if (fromShore < 0) return {fromShore, glm::max(kSeaBed, kSeaLevel + fromShore * 0.07f)};

    Relief relief{fromShore, kSeaLevel * (1 - glm::min(fromShore / 50, 1.0f))};
    const float freedom = ramp(kFlatMargin, kFlatMargin + 700, distanceToFlats(place));
    if (freedom == 0) return relief;

    // The 40.5 reads another part of the noise; with equal components the shift could only run
    // along the diagonal.
    const Vec2 bent = place + 330.0f * Vec2(warp_.at(place / 1500.0f), warp_.at(place / 1500.0f + 40.5f));
    float mass = 0;
    for (const Massif& massif : island_.massifs) {
        const float depth = glm::max(massif.base.depth(bent), 0.0f);
        mass = glm::max(mass, massif.height * glm::mix(depth * depth, ramp(0, 1, depth), 0.6f));
    }
    float rise = island_.hills * ramp(-0.5f, 0.9f, hills_.fractal(place / 900.0f, 4, 0.42f)) *
                 ramp(40, 600, fromShore);
    if (mass > 0) {
        const float ridges = peaks_.ridges(bent / (1500 + island_.squareSize / 8), 7);
        // The ramp from -60 is already above 0 at the shore, so the last one is needed to bring
        // mountains down to nothing there.
        rise += mass * (0.3f + 0.7f * ridges) * ramp(-60, 320, fromShore) * ramp(0, 40, fromShore);
        relief.crest = glm::mix(0.5f, ridges, ramp(20, 220, mass));
    }
    relief.height += rise * freedom;
    return relief;
}

void Land::addFields(Cover& cover, Vec2 place) const {
    const Vec2 bent = place + 90.0f * Vec2(warp_.at(place / 800.0f), warp_.at(place / 800.0f + 17.5f));
    Vec2 cell = Vec2(glm::dot(bent, direction(24)), glm::dot(bent, direction(114))) / kFieldSize;
    // Each strip of fields has its own length of field and its own start.
    const float strip = fields_.speckle({cell.x, 0});
    cell.y = cell.y * (0.7f + strip) + strip * 9;

    // Sampled at the middle of the cell, so that a field is present or absent as a whole.
    if (fields_.at((glm::floor(cell) + 0.5f) / 7.0f) < -0.25f) return;
    // Folds the cell about its middle: fractions of 0.1 and 0.9 both give 0.1, which is 15 across
    // a width of 150.
    const Vec2 toEdge = (0.5f - glm::abs(glm::fract(cell) - 0.5f)) * kFieldSize;
    cover.crop = fields_.speckle(cell);
    cover.hedge = ramp(8, 2, glm::min(toEdge.x, toEdge.y));
}

Cover Land::cover(Vec2 place, const Relief& relief) const {
    Cover cover;
    for (const Clearing& clearing : island_.clearings) {
        if (distanceToFlats(place) > 400) break;
        cover.cleared =
            glm::max(cover.cleared, ramp(6, -6, distanceTo(clearing.path, place) - clearing.reach));
    }

    float growth = woods_.fractal(place / 800.0f, 6, 0.58f) - 0.2f - 0.22f * island_.dryness;
    growth +=
        0.42f * ramp(50, 170, relief.height) - 1.3f * ramp(kTreeLine - 330, kTreeLine + 330, relief.height);
    // A crest of 0.5 is neutral, which is what relief() leaves where there is no massif.
    growth += 0.9f * (0.5f - relief.crest) - ramp(150, 50, relief.inland) - ramp(0.7f, 1.3f, island_.dryness);
    for (const Oval& grove : island_.groves) growth += 1.1f * ramp(-0.2f, 0.4f, grove.depth(place));
    float built = 0;
    for (const Oval& village : island_.villages)
        built = glm::max(built, ramp(-0.1f, 0.1f, village.depth(place)));
    cover.woods = ramp(0, 0.05f, growth - built) * (1 - cover.cleared);

    const bool arable = relief.height < 75 && relief.inland > 130 && built < 0.5f && cover.cleared < 0.5f;
    if (island_.settled() && arable) addFields(cover, place);
    return cover;
}

}  // namespace bake
