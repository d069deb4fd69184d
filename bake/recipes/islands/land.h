#pragma once

#include "bake/recipes/islands/island.h"
#include "bake/toolkit/noise.h"

namespace bake {

struct Relief {
    /// The distance from the shore, negative at sea.
    float inland;
    float height;
    /// From 0 in a gully to 1 on a crest.
    float crest = 0.5f;
};

/// What grows at a place, each from 0 to 1.
struct Cover {
    float woods = 0;
    /// Ground that is kept mown or trodden.
    float cleared = 0;
    /// Which crop a field bears, from 0 to 1; negative where there is no field.
    float crop = -1;
    float hedge = 0;
};

/// The shape of an island and what covers it, at any place.
class Land {
public:
    explicit Land(const Island& island);

    const Island& island() const { return island_; }
    Relief relief(Vec2 place) const;
    Cover cover(Vec2 place, const Relief& relief) const;
    /// 0 on a flat, and huge if the island has none.
    float distanceToFlats(Vec2 place) const;
    float distanceToRoads(Vec2 place) const;

private:
    float inland(Vec2 place) const;
    void addFields(Cover& cover, Vec2 place) const;

    const Island& island_;
    Noise coast_, warp_, peaks_, hills_, woods_, fields_;
};

}  // namespace bake
