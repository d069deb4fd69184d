/*
 * Builds smooth patterns from hashed grid corners. `hash` turns a corner and the seed into bits,
 * `at` blends the slopes that these bits tilt at the four corners around a point, and `fractal`
 * and `ridges` sum `at` over ever finer layers. Nothing changes between calls, so they may come in
 * any order.
 */
#include "bake/toolkit/noise.h"

namespace bake {
namespace {

int floorToInt(float x) {
    const int whole = static_cast<int>(x);
    // The cast cuts toward zero, so -0.5 becomes 0 and needs one less, while -2 stays as it is.
    return x < whole ? whole - 1 : whole;
}

float ease(float t) {
    // Flat at 0 and at 1, so that neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

/// The height at (x, y) of a slope through the origin whose tilt the hash chooses.
float slope(std::uint32_t hash, float x, float y) {
    return static_cast<std::int16_t>(hash) / 32768.0f * x +
           static_cast<std::int16_t>(hash >> 16) / 32768.0f * y;
}

}  // namespace

std::uint32_t Noise::hash(int x, int y) const {
    if (period_ > 0) {
        // The second remainder lifts negatives: with period 4, -1 gives -1 + 4 = 3, so corner -1
        // tilts like corner 3.
        x = (x % period_ + period_) % period_;
        y = (y % period_ + period_) % period_;
    }
    std::uint32_t h = x * 0x8da6b343u + y * 0xd8163841u + seed_ * 0xcb1ab31fu;
    h = (h ^ h >> 16) * 0x7feb352du;
    h = (h ^ h >> 15) * 0x846ca68bu;
    return h ^ h >> 16;
}

float Noise::at(Vec2 point) const {
    const int column = floorToInt(point.x);
    const int row = floorToInt(point.y);
    const float x = point.x - column;
    const float y = point.y - row;
    const float top =
        glm::mix(slope(hash(column, row), x, y), slope(hash(column + 1, row), x - 1, y), ease(x));
    const float bottom = glm::mix(slope(hash(column, row + 1), x, y - 1),
                                  slope(hash(column + 1, row + 1), x - 1, y - 1), ease(x));
    return 1.7f * glm::mix(top, bottom, ease(y));
}

float Noise::fractal(Vec2 point, int octaves, float persistence) const {
    float sum = 0, squares = 0, strength = 1;
    // `finer` doubles the period just as the coordinates double, so the sum still tiles.
    for (Noise layer = *this; octaves-- > 0; layer = layer.finer()) {
        sum += strength * layer.at(point);
        squares += strength * strength;
        strength *= persistence;
        // The offset keeps the layers' zero crossings apart.
        point = point * 2.0f + 0.37f;
    }
    // Needs at least one octave, or this is 0 / 0.
    return sum / glm::sqrt(squares);
}

float Noise::ridges(Vec2 point, int octaves) const {
    float sum = 0, total = 0, strength = 1, previous = 1;
    for (Noise layer = *this; octaves-- > 0; layer = layer.finer()) {
        const float crest = 1 - glm::min(glm::abs(layer.at(point)) * 1.3f, 1.0f);
        sum += strength * crest * crest * previous;
        total += strength;
        // Finer crests fade to 0.3 of their strength in the valleys of the layer before.
        previous = 0.3f + 0.7f * crest;
        strength /= 2;
        point = point * 2.0f + 0.37f;
    }
    return sum / total;
}

float Noise::speckle(Vec2 point) const {
    // 24 bits fit a float exactly, so the result stays below 1.
    return (hash(floorToInt(point.x), floorToInt(point.y)) >> 8) / 16777216.0f;
}

}  // namespace bake
