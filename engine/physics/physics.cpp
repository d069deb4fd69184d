/*
 * Steps one scene's physics and answers its ray queries. A step refreshes the world, moves the
 * bodies, refreshes again and looks for trigger overlaps; handlers run last, when no list of the
 * step is still being filled. Collisions and trigger contacts wait for them in the shared state,
 * where code outside the step can add collisions too.
 */
#include "engine/physics/physics.h"

#include <utility>

#include "engine/engine.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Calls a contact handler of each live component on the objects that are to be told. A handler may delete
/// either side. Meetings that a handler causes wait for the next step, so that it cannot feed itself forever.
void tell(Scene& scene, std::vector<Meeting>& meetings, std::string_view name,
          void (Component::*handler)(Collider&)) {
    // The member list is emptied before the first call, because a handler that reports a collision
    // appends to it, and growing the list under this loop would leave `meeting` dangling.
    for (const Meeting& meeting : std::exchange(meetings, {})) {
        // Both sides and the count are checked again before each call, since the last handler may
        // have changed them.
        for (std::size_t j = 0; meeting.own && meeting.other && j < meeting.own->object().components().size();
             ++j) {
            Component& component = *meeting.own->object().components()[j];
            if (component.live()) scene.call(component, name, [&] { (component.*handler)(*meeting.other); });
        }
    }
}

}  // namespace

void SimulationFrame::activated() {
    engine().physics().world().setFrameObject(&object());
}

void SimulationFrame::deactivated() {
    engine().physics().world().setFrameObject(nullptr);
}

struct Physics::State {
    explicit State(Scene& scene) : world(scene) {}

    PhysicsWorld world;
    // Must stay below `world`, since members are built in order and this one takes a reference to
    // it.
    Dynamics dynamics{world};
    std::vector<Meeting> collisions, triggerContacts;
    std::vector<Part*> near;
    std::vector<Contact> overlaps;
};

Physics::Physics(Scene& scene) : scene_(scene), state_(std::make_unique<State>(scene)) {}

Physics::~Physics() = default;

PhysicsWorld& Physics::world() {
    return state_->world;
}

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction) {
    const DVec3 along(direction);
    // Written as a negation so that a NaN length is turned away along with zero, before the
    // division in normalize.
    if (!(glm::length(along) > 0)) return std::nullopt;
    world().update();
    // Only the origin is converted: the simulation frame may be shifted but not turned or scaled,
    // so directions and distances are the same in both.
    const Ray ray(world().toSimulation(origin), toBullet(glm::normalize(along)));
    const auto hit = world().castRay(ray, kMiss, PhysicsWorld::Among::All);
    if (!hit.part) return std::nullopt;
    return RayHit{static_cast<float>(hit.distance), world().toWorld(ray.at(hit.distance)),
                  hit.part->collider};
}

void Physics::step() {
    world().update();
    state_->dynamics.step(state_->collisions);
    world().update();
    findTriggerContacts();
    tell(scene_, state_->collisions, "collisionBegan", &Component::collisionBegan);
    tell(scene_, state_->triggerContacts, "triggerStay", &Component::triggerStay);
}

void Physics::reportCollision(Collider& own, Collider& other) {
    state_->collisions.push_back({own, other});
}

void Physics::findTriggerContacts() {
    for (const Part* sensor : world().sensors()) {
        const PlacedShape volume = sensor->placed();
        world().findParts(volume.bounds(), sensor->assembly, state_->near);
        for (const Part* other : state_->near) {
            // findOverlaps only appends, so a leftover from the last pair would count as a contact
            // for this one.
            state_->overlaps.clear();
            findOverlaps(volume, other->placed(), state_->overlaps);
            if (!state_->overlaps.empty())
                state_->triggerContacts.push_back({sensor->collider, other->collider});
        }
    }
}

}  // namespace engine
