/*
 * Reaches the scene and engine through the owning object, so `object_` must be set before any of
 * these methods is called.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace engine {

Engine& Component::engine() const {
    return scene().engine();
}

Scene& Component::scene() const {
    return object_->scene();
}

Ref<Object> Component::find(std::string_view path) const {
    return scene().find(path);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    scene().refreshLiveness(*this);
}

}  // namespace engine
