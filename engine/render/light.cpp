/*
 * Lists a light's stored fields under their content names; strength() is worked out from them and
 * needs none.
 */
#include "engine/render/light.h"

#include "engine/scene/fields.h"

namespace engine {

void Light::describe(Fields& fields) {
    fields.add("kind", kind);
    fields.add("color", color);
    fields.add("intensity", intensity);
    fields.add("gain", gain);
    fields.add("range", range);
    fields.add("glow", glow);
}

}  // namespace engine
