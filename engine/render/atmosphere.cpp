/*
 * Names the fields of fog, atmosphere and murk, and hands an atmosphere's sky and fog to Graphics.
 */
#include "engine/render/atmosphere.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/fields.h"

namespace engine {

void Fog::describe(Fields& fields) {
    fields.add("enabled", enabled);
    fields.add("mode", mode);
    fields.add("color", color);
    fields.add("start", start);
    fields.add("end", end);
    fields.add("density", density);
}

void Atmosphere::describe(Fields& fields) {
    fields.add("sky", sky);
    fields.add("fog", fog);
}

// Copies the values once, on creation; later changes to these fields do not reach Graphics from
// here.
void Atmosphere::created() {
    engine().graphics().sky = sky;
    engine().graphics().fog = fog;
}

void Murk::describe(Fields& fields) {
    fields.add("color", color);
    fields.add("density", density);
}

}  // namespace engine
