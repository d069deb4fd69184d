#pragma once

#include <string>

#include "bake/kits/layout/layout.h"
#include "bake/kits/layout/plan.h"

namespace bake {

inline constexpr float kSeaLevel = -3.5f;
inline constexpr float kSeaBed = -22;
/// How far the pale water reaches out from the shore.
inline constexpr float kShallowsWidth = 420;

struct Oval {
    Vec2 center, radii;

    /// 1 in the middle, 0 on the edge and negative outside.
    float depth(Vec2 point) const { return 1 - glm::length((point - center) / radii); }
};

struct Massif {
    Oval base;
    /// No peak is higher.
    float height;
};

/// Ground within `reach` of a path that is kept free of woods and fields.
struct Clearing {
    Outline path;
    float reach;
};

/// What an island is grown from. Places are (x, z) in the world.
struct Island {
    std::string id;
    std::uint32_t seed = 0;
    /// The edge of the squares that its terrain is cut into. One of them is centred on `origin`.
    float squareSize = 4096;
    /// The land is these together, roughened.
    std::vector<Oval> lobes;
    std::vector<Massif> massifs;
    /// The height of the rolling country between the massifs.
    float hills = 70;
    /// From 0, lush, to 1, desert.
    float dryness = 0;
    /// A channel that the sea fills.
    Outline river;

    /// Ground that lies at exactly y = 0. An island that has some is settled: it has farms and standing
    /// trees.
    std::vector<Rect> flats;
    std::vector<Clearing> clearings;
    std::vector<Oval> groves;
    std::vector<Outline> roads;
    std::vector<Oval> villages;
    /// What the cockpit map shows of the works on it.
    std::vector<Outline> charted;

    /// Where its object stands in the scene.
    Vec2 origin;

    bool settled() const { return !flats.empty(); }
};

std::vector<Island> allIslands(const Layout& layout);

}  // namespace bake
