/*
 * Maintains the tree of objects along with what is cached from it: children by name, activity, and
 * counts of watchers. link() and unlink() update the child list, the name index and the ancestors'
 * counts together, so they must stay mirror images. Changes of activity run down the tree, changes
 * of watcher counts run up it. Scene indexes and component handlers come into play only for
 * objects that are in the scene.
 */
#include "engine/scene/object.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene_state.h"

namespace engine {

Object::Object(Scene& scene, std::string name, std::uint64_t id) : scene_(&scene), name_(std::move(name)) {
    id_ = id;
}

// Deletes the whole subtree. An object does not take itself out of its parent's list here, so one
// that is deleted alone must be unlinked first.
Object::~Object() {
    for (Object* child : children_) delete child;
}

void Object::setName(std::string name) {
    if (name == name_) return;
    // Removal looks the object up by its current name, so it has to come before name_ changes.
    // NameIndex::remove() does not check that the key exists.
    if (inScene_) scene_->unindex(*this);
    if (parent_) parent_->childrenByName_->remove(name_, *this);
    name_ = std::move(name);
    if (parent_) parent_->childrenByName_->add(name_, *this);
    if (inScene_) scene_->index(*this);
}

void Object::setTag(std::string tag) {
    if (inScene_) scene_->unindex(*this);
    tag_ = std::move(tag);
    if (inScene_) scene_->index(*this);
}

void Object::setActive(bool active) {
    active_ = active;
    refreshActivity();
}

void Object::refreshActivity() {
    const bool active = active_ && (!parent_ || parent_->activeInTree_);
    // Nothing below can have changed either. Under an inactive parent, for example,
    // setActive(true) leaves the result false and stops here.
    if (active == activeInTree_) return;
    // Set before the loops, because the children read it from their parent.
    activeInTree_ = active;
    // By index: the handlers that this runs may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) scene_->refreshLiveness(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActivity();
}

void Object::link(Object* parent) {
    parent_ = parent;
    poseStale_ = true;
    if (!parent) return scene_->state_->rootsFor(*this).push_back(this);
    parent->children_.push_back(this);
    if (!parent->childrenByName_) parent->childrenByName_ = std::make_unique<NameIndex>();
    parent->childrenByName_->add(name_, *this);
    // watchers_ counts the whole subtree: a parent with 1 that gains a child with 2 has 3, and
    // each ancestor grows by 2 as well.
    parent->addWatchers(watchers_);
}

void Object::unlink() {
    // What comes and goes is mostly the newest, so search from the back.
    std::vector<Object*>& siblings = parent_ ? parent_->children_ : scene_->state_->rootsFor(*this);
    // base() of a reverse iterator is one past the element found, hence the - 1. The object must
    // be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (!parent_) return;
    parent_->childrenByName_->remove(name_, *this);
    parent_->addWatchers(-watchers_);
    parent_ = nullptr;
    poseStale_ = true;
}

// Siblings may share a name, so this backtracks: for "arm/hand" with two children "arm", the
// second is tried if the first has no "hand". With activeOnly, each step tests the child's own
// flag, not whether its ancestors are active.
Object* Object::descend(std::string_view path, bool activeOnly) const {
    if (!childrenByName_) return nullptr;
    const std::size_t slash = path.find('/');
    for (Object* child : childrenByName_->find(path.substr(0, slash))) {
        if (activeOnly && !child->active_) continue;
        if (slash == std::string_view::npos) return child;
        if (Object* found = child->descend(path.substr(slash + 1), activeOnly)) return found;
    }
    return nullptr;
}

Ref<Object> Object::child(std::string_view path) const {
    if (Object* found = descend(path, true)) return found;
    return Ref<Object>::from(AnyRef::missing(path));
}

Ref<Object> Object::anyChild(std::string_view path) const {
    if (Object* found = descend(path, false)) return found;
    return Ref<Object>::from(AnyRef::missing(path));
}

Object& Object::addChild(std::string name) {
    return scene_->create(std::move(name), this);
}

Object& Object::topmost() {
    return parent_ ? parent_->topmost() : *this;
}

bool Object::isWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->isWithin(other));
}

Component& Object::add(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    // The fields are filled in before created() runs, so that the handler finds its object and
    // type. The type is kept by address and must outlive the component.
    component.id_ = scene_->nextId();
    component.object_ = this;
    component.type_ = &type;
    component.typeKey_ = type.key;
    if (inScene_) {
        scene_->guard(component, "created", [&] { component.created(); });
        scene_->refreshLiveness(component);
    }
    return component;
}

Component& Object::addByKey(const void* key) {
    return add(scene_->registry().withKey(key));
}

void Object::throwNoComponent(const void* key) const {
    const auto& types = scene_->registry().types();
    const auto type = std::ranges::find(types, key, &ComponentType::key);
    throw MissingError('"' + name_ + "\" has no " + (type == types.end() ? "such component" : type->name));
}

void Object::addWatchers(int count) {
    for (Object* object = this; object; object = object->parent_) object->watchers_ += count;
}

// The flag keeps an object from entering the moved list twice; without watchers in its subtree it
// is not entered at all.
void Object::reportMoved() {
    if (watchers_ == 0 || reportedMoved_ || !inScene_) return;
    reportedMoved_ = true;
    scene_->state_->moved.push_back(this);
}

}  // namespace engine
