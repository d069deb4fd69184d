#pragma once

#include <string_view>

#include "bake/kits/layout/plan.h"
#include "bake/kits/scenery/materials.h"
#include "bake/toolkit/loft.h"

namespace bake {

/// A building or vehicle that stands on the origin with its front toward -z. Only its surfaces count.
using Prop = Node;

/// Adds a prop's surfaces to a node, turned by `heading` about the vertical.
void attach(Node& node, const Prop& prop, Vec3 at, float heading = 0);

/// One of `kWords` on an upright plate that faces -z. The plate is twice as wide as high.
Mesh word(std::string_view text, float height, Color color);

/// Paving, buildings and clutter on level ground, merged into a few nodes so that they draw quickly.
class Site {
public:
    void pave(Mesh mesh, const Material& material, float tileSize);
    /// Lays a flat mesh on the ground as it is.
    void lay(const Mesh& mesh, const Material& material);
    void mark(Mesh mesh, Color color);
    /// Reads upright for someone who looks along `heading`.
    void stencil(std::string_view text, Vec2 at, Vec2 size, float heading, Color color);

    /// Something large: it has a shadow, shows from afar and is solid.
    void build(const Prop& prop, Vec2 at, float heading = 0);
    /// Like `build`, for a mast or frame that the sun shines through.
    void erect(const Prop& prop, Vec2 at, float heading = 0);
    /// Something small, with a shadow. It is drawn only from near by.
    void park(const Prop& prop, Vec2 at, float heading = 0);
    /// Like `park`, without the shadow.
    void scatter(const Prop& prop, Vec2 at, float heading = 0);

    /// A point of light that shows at any distance and through fog.
    void light(Vec3 at, Color color);

    /// Its node "buildings" is the one to give a collider.
    Model model() const;

private:
    Node paving_{.name = "paving"};
    Node buildings_{.name = "buildings"};
    Node clutter_{.name = "clutter"};
    Mesh lights_;
};

}  // namespace bake
