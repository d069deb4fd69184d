/*
 * References reach an entity through one counted link; deletion empties the link instead of
 * freeing it, which turns each surviving reference into none at once.
 */
#include "engine/scene/ref.h"

namespace engine {

AnyRef::AnyRef(Entity* entity) {
    if (entity) *this = entity->self_;
}

AnyRef AnyRef::missing(std::string_view name) {
    AnyRef ref;
    ref.link_ = new Link{.missingName = std::string(name)};
    return ref;
}

void AnyRef::throwMissing() const {
    throw MissingError(link_ ? '"' + link_->missingName + "\" is not there" : "a reference is empty");
}

void AnyRef::release() {
    if (--link_->users == 0) delete link_;
}

Entity::Entity() {
    self_.link_ = new AnyRef::Link{.entity = this};
}

Entity::~Entity() {
    self_.link_->entity = nullptr;
}

void Entity::markDeleted(std::string_view name) {
    self_.link_->entity = nullptr;
    // Kept so that throwMissing() can name what a reference used to lead to.
    self_.link_->missingName = name;
}

}  // namespace engine
