/*
 * Lists the text's settings under the keys that content uses, so that loading, copying and
 * inspection share one set of fields.
 */
#include "engine/render/text3d.h"

#include "engine/scene/fields.h"

namespace engine {

void Text3D::describe(Fields& fields) {
    fields.add("text", text);
    fields.add("size", size);
    fields.add("font", font);
    fields.add("color", color);
    fields.add("align", align);
    fields.add("verticalAlign", verticalAlign);
    fields.add("lineSpacing", lineSpacing);
    fields.add("faceCamera", faceCamera);
    fields.add("onTop", onTop);
}

}  // namespace engine
