/*
 * Takes objects through three stages: built detached, adopted into the scene, and marked deleted
 * until freeDeleted() releases them. adopt() and destroy() settle the state of whole trees before
 * they call handlers; refreshLiveness() then updates the live lists and queues components for
 * runStarts(). run() walks those lists type by type for one pass. Handlers go through guard(), so
 * a MissingError ends one call and reaches report(). Because handlers may create, delete or switch
 * things, the loops around them work on copies.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_state.h"

namespace engine {
namespace {

struct Handler {
    std::string_view name;
    bool ComponentType::*present;
    void (Component::*call)();
};

/// By Scene::Pass.
constexpr Handler kHandlers[] = {{"physicsStep", &ComponentType::hasPhysicsStep, &Component::physicsStep},
                                 {"frame", &ComponentType::hasFrame, &Component::frame},
                                 {"lateFrame", &ComponentType::hasLateFrame, &Component::lateFrame}};

}  // namespace

Scene::Scene(Engine& engine, const Registry& registry, const Clock& clock)
    : engine_(engine), registry_(registry), clock_(clock), state_(std::make_unique<State>()) {
    // Ranks index this list, so the registry must be complete before a scene is built: a type
    // added later would have no list here and no place in a pass.
    state_->live.resize(registry.types().size());
    for (std::size_t pass = 0; pass < std::size(kHandlers); ++pass) {
        for (const ComponentType& type : registry.types()) {
            if (type.*kHandlers[pass].present) state_->ranksOfPass[pass].push_back(type.rank);
        }
    }
}

Scene::~Scene() {
    clear(true);
    while (!state_->detached.empty()) destroy(state_->detached.back());
    freeDeleted();
}

Ref<Object> Scene::find(std::string_view path) const {
    const bool fromTop = path.starts_with('/');
    const std::string_view rest = path.substr(fromTop ? 1 : 0);
    // "/a/b" leaves "a/b" with its slash at 1: the index is asked for "a", and descend() gets "b".
    // If one object named a has no such path below it, the next is tried.
    const std::size_t slash = rest.find('/');
    for (Object* first : state_->byName.find(rest.substr(0, slash))) {
        if (!first->activeInTree_ || (fromTop && first->parent_)) continue;
        if (slash == std::string_view::npos) return first;
        if (Object* found = first->descend(rest.substr(slash + 1), true)) return found;
    }
    return Ref<Object>::from(AnyRef::missing(path));
}

std::vector<Ref<Object>> Scene::findTagged(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    for (Object* object : state_->byTag.find(tag)) {
        if (object->activeInTree_) found.emplace_back(object);
    }
    return found;
}

Object& Scene::make(std::string name, Object* parent) {
    if (parent && parent->deleted()) throw MissingError('"' + parent->name_ + "\" is not there");
    Object& object = *new Object(*this, std::move(name), nextId());
    if (parent) {
        object.layer_ = parent->layer_;
        object.activeInTree_ = parent->activeInTree_;
    }
    object.link(parent);
    return object;
}

Object& Scene::create(std::string name, Object* parent) {
    Object& object = make(std::move(name), parent);
    if (!parent || parent->inScene_) adopt(std::array{&object});
    return object;
}

Object& Scene::createDetached(std::string name) {
    return make(std::move(name), nullptr);
}

Object& Scene::copy(const Object& original, Object* parent) {
    // Listed first, because the copy may be made inside the original.
    std::vector<const Object*> originals;
    const auto list = [&](const Object& object) { originals.push_back(&object); };
    visitTree(const_cast<Object&>(original), list);

    CopyMap copies;
    std::vector<Fields> copiedFields;
    for (const Object* from : originals) {
        // Parents are listed before their children, so the copy of from->parent_ is already in the
        // map.
        Object& to = from == &original ? make(from->name_ + "(Clone)", parent)
                                       : make(from->name_, static_cast<Object*>(copies[from->parent_]));
        copies[from] = &to;
        to.tag_ = from->tag_;
        to.layer_ = from->layer_;
        to.local_ = from->local_;
        to.scale_ = from->scale_;
        to.setActive(from->active_);
        for (const auto& component : from->components_) {
            Component& made = to.add(component->type());
            copies[component.get()] = &made;
            made.enabled_ = component->enabled_;
            copiedFields.emplace_back(made).copyFrom(Fields(*component));
        }
    }
    // Redirecting waits until the map is full, because a field may refer to something copied later
    // than its own component.
    for (const Fields& fields : copiedFields) fields.redirect(copies);

    Object* const root = static_cast<Object*>(copies[&original]);
    adopt(std::array{root});
    return *root;
}

void Scene::adopt(std::span<Object* const> trees) {
    std::vector<Component*> components;
    const auto admit = [&](Object& object) {
        enter(object);
        for (const auto& component : object.components_) components.push_back(component.get());
    };
    for (Object* tree : trees) {
        const bool topLevel = !tree->parent_;
        // rootsFor() picks the list by inScene_, which enter() sets. A root therefore leaves the
        // detached list before the visit and joins topLevel after it.
        if (topLevel) tree->unlink();
        visitTree(*tree, admit);
        if (topLevel) tree->link(nullptr);
    }
    // All trees get their created() calls before this function activates a component. An earlier
    // created() may have deleted some, but their memory is still there to ask.
    for (Component* component : components) {
        if (!component->deleted()) guard(*component, "created", [&] { component->created(); });
    }
    for (Component* component : components) refreshLiveness(*component);
}

void Scene::enter(Object& object) {
    object.inScene_ = true;
    object.skipBlending();
    index(object);
}

void Scene::index(Object& object) {
    state_->byName.add(object.name_, object);
    if (!object.tag_.empty()) state_->byTag.add(object.tag_, object);
    ++state_->objectCount;
}

void Scene::unindex(Object& object) {
    state_->byName.remove(object.name_, object);
    if (!object.tag_.empty()) state_->byTag.remove(object.tag_, object);
    --state_->objectCount;
}

void Scene::destroy(const Ref<Object>& object) {
    Object* const root = object.get();
    if (!root) return;

    // It keeps its world pose, for a handler that goes on after deleting it.
    const Pose world = root->pose();
    // worldScale() needs the parent, so it is read before unlink(). After that the local values
    // are the world ones: a child of scale 3 under a parent of scale 2 becomes a root of scale 6.
    root->scale_ = root->worldScale();
    root->local_ = {world.position, world.rotation};
    root->unlink();
    state_->deleted.push_back(root);

    std::vector<Component*> components;
    // The whole tree is marked deleted before a deactivated() handler runs, so no Ref leads a
    // handler back into it. Objects outside the scene were never indexed, hence the check.
    const auto dismiss = [&](Object& member) {
        if (member.inScene_) unindex(member);
        member.inScene_ = false;
        member.markDeleted(member.name_);
        for (const auto& component : member.components_) {
            component->markDeleted(member.name_);
            components.push_back(component.get());
        }
    };
    visitTree(*root, dismiss);
    // These are plain pointers, which would dangle after freeDeleted().
    std::erase_if(state_->moved, [](const Object* moved) { return moved->deleted(); });
    for (Component* component : components) refreshLiveness(*component);
}

void Scene::freeDeleted() {
    // A component's destructor may delete more, such as the templates of a package it holds.
    while (!state_->deleted.empty()) {
        // Has to come before the deletes, since it reads the components. What destructors add to
        // the list makes up the next round.
        std::erase_if(state_->toStart, [](const Component* component) { return component->deleted(); });
        for (Object* root : std::exchange(state_->deleted, {})) delete root;
    }
}

void Scene::keepAcrossLoads(Object& object) {
    object.keptAcrossLoads_ = true;
}

void Scene::clear(bool evenKept) {
    // References instead of pointers, because a handler run by one destroy() may delete another
    // root, which then reads as none.
    const std::vector<Ref<Object>> roots(state_->topLevel.rbegin(), state_->topLevel.rend());
    for (const Ref<Object>& root : roots) {
        if (root && (evenKept || !root->keptAcrossLoads_)) destroy(root);
    }
}

void Scene::refreshLiveness(Component& component) {
    const Object& object = component.object();
    const bool live = component.enabled_ && object.inScene_ && object.activeInTree_;
    // Without a change nothing is called, so activated() and deactivated() alternate. The new
    // state is stored before the handler runs, because the handler may lead back here.
    if (live == component.live_) return;
    component.live_ = live;
    std::vector<Component*>& ofType = state_->live[component.type().rank];
    if (live) {
        insertByAge(ofType, component);
        if (!component.started_) state_->toStart.push_back(&component);
        guard(component, "activated", [&] { component.activated(); });
    } else {
        eraseByAge(ofType, component);
        guard(component, "deactivated", [&] { component.deactivated(); });
    }
}

void Scene::runStarts() {
    while (!state_->toStart.empty() && callDepth_ == 0) {
        // Components activated by a start handler form the next batch, sorted on its own by type
        // rank and then by age.
        std::vector<Component*> due = std::exchange(state_->toStart, {});
        std::ranges::sort(due, {}, [](const Component* c) { return std::pair(c->type().rank, c->id()); });
        for (Component* component : due) {
            // One that went off before its turn keeps started_ false and is queued again when it
            // next goes live. One queued twice, by going on, off and on again, starts once.
            if (!component->live_ || std::exchange(component->started_, true)) continue;
            guard(*component, "start", [&] { component->start(); });
        }
    }
}

void Scene::run(Pass pass) {
    const auto passIndex = static_cast<std::size_t>(pass);
    const Handler& handler = kHandlers[passIndex];
    runStarts();
    for (const std::size_t rank : state_->ranksOfPass[passIndex]) {
        if (state_->live[rank].empty()) continue;
        // Components of this type that go live during its turn are not in the copy and wait for
        // the next pass. The list is shared, so run() must not be called from a handler.
        state_->running = state_->live[rank];
        for (Component* component : state_->running) {
            if (!component->live_) continue;
            guard(*component, handler.name, [&] { (component->*handler.call)(); });
            if (!state_->toStart.empty()) runStarts();
        }
    }
}

void Scene::report(const Component& component, std::string_view handler, const MissingError& error) {
    ++state_->handlerErrors;
    const std::string place = component.type().name + "." + std::string(handler);
    // The key leaves out the object, so the same failure on a hundred objects is counted a hundred
    // times but logged once.
    if (state_->errorsLogged.insert(place + error.what()).second) {
        log::error(place + " on \"" + component.object().name() + "\": " + error.what());
    }
}

void Scene::takeMoved(std::vector<Object*>& moved) {
    moved.clear();
    moved.swap(state_->moved);
    for (Object* object : moved) object->reportedMoved_ = false;
}

const std::vector<Component*>& Scene::liveOfType(const void* key) const {
    return state_->live[registry_.withKey(key).rank];
}

const std::vector<Object*>& Scene::topLevel() const {
    return state_->topLevel;
}

int Scene::objectCount() const {
    return state_->objectCount;
}

int Scene::handlerErrors() const {
    return state_->handlerErrors;
}

}  // namespace engine
