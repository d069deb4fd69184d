/*
 * Mirrors colliders and bodies into two bounding volume trees, one for assemblies with a body and
 * one for those without, and searches both for rays and boxes. Additions, removals and moves in
 * the scene mostly queue work. update() then settles the origin, reads queued objects into parts,
 * rebuilds changed assemblies from their parts and places them in a tree. Parts keep fixed
 * placements in their assembly's frame, so a move touches only the frame and one leaf. Searches
 * see what the last update left.
 */
#include "engine/physics/world.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/triangle_tree.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Room around a moving assembly's entry in its tree, so that most moves leave the tree alone.
constexpr double kBodySlack = 30, kFixedSlack = 1;
/// A change of place below this is rounding, as after a shift of the frame.
constexpr double kUnmoved = 1e-4;

/// The nearest object from `object` upward that has a live body.
Object* nearestBody(Object* object) {
    // The object itself counts. A body that is not live is passed over, so its colliders join a
    // live body higher up, or stand alone.
    for (; object; object = object->parentOrNull()) {
        const RigidBody* body = object->tryGet<RigidBody>();
        if (body && body->live()) break;
    }
    return object;
}

bool listensToTriggers(const Object& object) {
    return std::ranges::any_of(object.components(),
                               [](const auto& component) { return component->type().hasTriggerStay; });
}

bool differs(const btTransform& a, const btTransform& b) {
    // One sum covers moves and turns. A shift of 0.00005 gives 2.5e-9, below the limit of 1e-8;
    // one of 0.0002 gives 4e-8 and counts.
    double change = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) change += a.getBasis()[row].distance2(b.getBasis()[row]);
    return change > kUnmoved * kUnmoved;
}

void extend(std::optional<Aabb>& bounds, const Aabb& more) {
    if (bounds) {
        Merge(*bounds, more, *bounds);
    } else {
        bounds = more;
    }
}

template <class T>
void setListed(std::vector<T*>& list, T& item, bool was, bool is) {
    // `was` must tell whether the item is listed now; a wrong false would list it twice.
    if (is && !was) list.push_back(&item);
    if (was && !is) std::erase(list, &item);
}

/// Visits the assemblies below `node` whose entry `reaches` accepts.
template <class Reaches, class Visit>
void search(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
    // A leaf's volume can be much wider than its assembly, so visitors test finer bounds
    // themselves. They must not add or remove leaves during the descent.
    if (!node || !reaches(node->volume)) return;
    if (node->isleaf()) return visit(*static_cast<Assembly*>(node->data));
    search(node->childs[0], reaches, visit);
    search(node->childs[1], reaches, visit);
}

}  // namespace

// The part joins an assembly only at the next update. Without the watcher count, readTree() would
// turn back before reaching it.
void PhysicsWorld::add(Collider& collider) {
    parts_.emplace(collider.object().id(), Part{.collider = &collider});
    collider.object().addWatchers(1);
    unread_.emplace_back(collider.object());
}

void PhysicsWorld::remove(Collider& collider) {
    const auto [first, last] = parts_.equal_range(collider.object().id());
    const auto entry =
        std::find_if(first, last, [&](auto& each) { return each.second.collider == &collider; });
    if (entry == last) return;
    // Takes the part's address out of its assembly and sensors_, where it would dangle after the
    // erase.
    detach(entry->second);
    parts_.erase(entry);
    collider.object().addWatchers(-1);
}

void PhysicsWorld::add(RigidBody& body) {
    Assembly& assembly = assemblyOf(body.object());
    // The body decides which tree holds an assembly, so it leaves the old one before the body is
    // set. place() enters it in the other.
    takeOutOfTree(assembly);
    assembly.body = &body;
    activate(assembly);
    body.object().addWatchers(1);
    unread_.emplace_back(body.object());
}

void PhysicsWorld::remove(RigidBody& body) {
    Assembly& assembly = assemblyOf(body.object());
    // Must come before deactivate(): the search for neighbours goes through bodyTree_, so it can
    // find this very assembly and activate it.
    takeOutOfTree(assembly);
    assembly.body = nullptr;
    deactivate(assembly);
    markChanged(assembly);
    body.object().addWatchers(-1);
    unread_.emplace_back(body.object());
}

void PhysicsWorld::setFrameObject(Object* object) {
    if (frameObject_) frameObject_->addWatchers(-1);
    frameObject_ = object;
    if (object) object->addWatchers(1);
    // Without a frame object update() leaves origin_ alone, so it is reset here. What counts as
    // outside the frame changes too, hence everything is read again.
    origin_ = DVec3(0);
    for (Object* top : scene_.topLevel()) unread_.emplace_back(top);
}

std::shared_ptr<TriangleTree> PhysicsWorld::trianglesOf(const std::shared_ptr<Mesh>& mesh) {
    // A living tree holds its mesh, so the address cannot pass to another mesh meanwhile. Once the
    // last user lets go, the entry expires and is replaced on demand.
    std::weak_ptr<TriangleTree>& known = triangleTrees_[mesh.get()];
    std::shared_ptr<TriangleTree> tree = known.lock();
    if (!tree) known = tree = std::make_shared<TriangleTree>(mesh);
    return tree;
}

// The order matters: the origin before any placing, reading before rebuilding, and rebuilding
// before the carried assemblies, because rebuild() takes erased ones off that list.
void PhysicsWorld::update() {
    scene_.takeMoved(moved_);
    if (moved_.empty() && unread_.empty() && changed_.empty()) return;

    const DVec3 oldOrigin = origin_;
    if (frameObject_) origin_ = frameObject_->pose().position;
    for (Object* object : moved_) {
        if (frameObject_ != object && !takeRigidMove(*object)) readTree(*object);
    }
    for (const Ref<Object>& object : unread_) {
        if (object) readTree(*object);
    }
    unread_.clear();
    for (Assembly* assembly : changed_) rebuild(*assembly);
    changed_.clear();
    for (Assembly* assembly : carried_) {
        // A body above may have carried the assembly along; otherwise only a shifted origin calls
        // for placing it again.
        if (assembly->belowBody || origin_ != oldOrigin) place(*assembly);
    }
    balanceFixedTree();
}

/// If the object is a body that was only moved or turned, follows it and returns true.
bool PhysicsWorld::takeRigidMove(const Object& object) {
    Assembly* assembly = findAssembly(object);
    // A new parent can put the object below another body, and a new scale alters the shapes, so
    // both need a full read. Otherwise the parts keep their placements, and an assembly already
    // marked is left to rebuild().
    if (!assembly || !assembly->body || assembly->parent != object.parentOrNull() ||
        assembly->scale != object.localScale())
        return false;
    if (!assembly->changed) place(*assembly);
    return true;
}

void PhysicsWorld::readTree(Object& object) {
    if (!object.watched()) return;
    const auto [first, last] = parts_.equal_range(object.id());
    for (auto entry = first; entry != last; ++entry) read(entry->second);
    if (Assembly* assembly = findAssembly(object)) {
        // Taken before the fields change, so that carried_ is edited only when membership does.
        const bool wasCarried = assembly->belowBody || assembly->outsideFrame;
        assembly->parent = object.parentOrNull();
        assembly->scale = object.localScale();
        assembly->belowBody = nearestBody(object.parentOrNull()) != nullptr;
        assembly->outsideFrame = frameObject_ && !object.isWithin(*frameObject_);
        setListed(carried_, *assembly, wasCarried, assembly->belowBody || assembly->outsideFrame);
        markChanged(*assembly);
    }
    for (Object* child : object.children()) readTree(*child);
}

void PhysicsWorld::read(Part& part) {
    const Collider& collider = *part.collider;
    Object& object = collider.object();
    const Vec3 scale = object.worldScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return detach(part);

    Object* body = nearestBody(&object);
    Assembly& assembly = assemblyOf(body ? *body : object);
    if (part.assembly != &assembly) {
        // detach() goes by the old sensor flag to clean up sensors_, so it runs before the flags
        // are set. A part that stays in its assembly keeps its flags.
        detach(part);
        part.assembly = &assembly;
        part.solid = !collider.trigger && !object.tryGet<CharacterController>();
        part.sensor = collider.trigger && listensToTriggers(object);
        assembly.parts.push_back(&part);
        setListed(sensors_, part, false, part.sensor);
    }

    const Pose &pose = object.pose(), &owner = assembly.object->pose();
    const btTransform inOwner =
        btTransform(toBullet(owner.rotation))
            .inverseTimes(btTransform(toBullet(pose.rotation), toBullet(pose.position - owner.position)));
    part.shape = collider.shape(scale);
    part.placement = btTransform(
        inOwner.getBasis(), inOwner * (toBullet(DVec3(collider.center * scale)) + part.shape.meshCenter));
    part.bounds = part.shape.bounds(part.placement);
    markChanged(assembly);
}

void PhysicsWorld::detach(Part& part) {
    Assembly* assembly = std::exchange(part.assembly, nullptr);
    if (!assembly) return;
    std::erase(assembly->parts, &part);
    setListed(sensors_, part, part.sensor, false);
    // A body may have been resting on the part it loses, so it has to move again.
    if (part.solid && assembly->body) activate(*assembly);
    markChanged(*assembly);
}

Assembly* PhysicsWorld::findAssembly(const Object& object) {
    const auto found = assemblies_.find(object.id());
    return found == assemblies_.end() ? nullptr : &found->second;
}

Assembly& PhysicsWorld::assemblyOf(Object& object) {
    // Several lists hold pointers to these entries. An unordered_map does not move its elements
    // when it grows, so they stay valid until the erase in rebuild().
    const auto [entry, isNew] = assemblies_.try_emplace(object.id());
    if (isNew) {
        entry->second.object = object;
        entry->second.objectId = object.id();
    }
    return entry->second;
}

void PhysicsWorld::markChanged(Assembly& assembly) {
    // Listed twice, an assembly could be erased by the first rebuild() and used again by the
    // second.
    if (!std::exchange(assembly.changed, true)) changed_.push_back(&assembly);
}

void PhysicsWorld::rebuild(Assembly& assembly) {
    assembly.changed = false;
    // Wakes neighbours by the old bounds and frame, so it must precede their replacement.
    if (assembly.parts.empty()) takeOutOfTree(assembly);
    if (assembly.parts.empty() && !assembly.body) {
        setListed(carried_, assembly, assembly.belowBody || assembly.outsideFrame, false);
        // The key is copied because the original lies inside the entry being destroyed.
        assemblies_.erase(std::uint64_t{assembly.objectId});
        return;
    }

    std::optional<Aabb> all, solids, sensors;
    for (const Part* part : assembly.parts) {
        extend(all, part->bounds);
        if (part->solid) extend(solids, part->bounds);
        if (part->sensor) extend(sensors, part->bounds);
    }
    if (all) assembly.localBounds = *all;
    assembly.solidBounds = solids;
    // A fast body must at least bring its sensors up to what it runs into.
    assembly.core = sensors ? sensors->Center() : solids ? solids->Center() : btVector3(0, 0, 0);
    place(assembly);
}

void PhysicsWorld::place(Assembly& assembly) {
    const Pose& pose = assembly.object->pose();
    const btTransform frame(toBullet(pose.rotation), toSimulation(pose.position));
    // assembly.frame still holds the old place here, so a moved fixed assembly wakes the bodies
    // that lay on it there.
    if (differs(frame, assembly.frame)) {
        if (assembly.body) activate(assembly);
        if (!assembly.body) disturbNeighbours(assembly);
    }
    assembly.frame = frame;
    if (assembly.parts.empty()) return;

    Aabb bounds = transformed(assembly.localBounds, frame);
    if (assembly.leaf) {
        // Bullet leaves the leaf alone while it contains the new bounds, and otherwise stores them
        // widened by the margin. After such a widening by 30, a body can move 20 along an axis
        // without touching the tree.
        assembly.tree->update(assembly.leaf, bounds, assembly.body ? kBodySlack : kFixedSlack);
    } else {
        assembly.tree = assembly.body ? &bodyTree_ : &fixedTree_;
        assembly.leaf = assembly.tree->insert(bounds, &assembly);
    }
}

void PhysicsWorld::takeOutOfTree(Assembly& assembly) {
    if (!assembly.leaf) return;
    // Needs the leaf, which the next line clears.
    disturbNeighbours(assembly);
    assembly.tree->remove(std::exchange(assembly.leaf, nullptr));
}

/// Activates the bodies that may have been lying on the assembly.
void PhysicsWorld::disturbNeighbours(const Assembly& assembly) {
    if (!assembly.leaf || !assembly.solidBounds) return;
    const Aabb near = grown(transformed(*assembly.solidBounds, assembly.frame), kContactReach);
    const auto reaches = [&](const Aabb& box) { return Intersect(box, near); };
    search(bodyTree_.m_root, reaches, [&](Assembly& other) {
        // The leaf may include slack, so the tight bounds decide whether the body is really near.
        if (reaches(transformed(other.localBounds, other.frame))) activate(other);
    });
}

/// A tree that grew leaf by leaf is lopsided, so it is built anew each time it has doubled.
void PhysicsWorld::balanceFixedTree() {
    constexpr int kSmallestGroup = 8;
    // Removals lower the mark. From 0 the first rebuild comes at 9 leaves and the next at 27; had
    // the count dropped to 4 in between, 17 would do.
    leavesWhenBalanced_ = std::min(leavesWhenBalanced_, fixedTree_.m_leaves);
    if (fixedTree_.m_leaves <= 2 * leavesWhenBalanced_ + kSmallestGroup) return;
    fixedTree_.optimizeTopDown(kSmallestGroup);
    leavesWhenBalanced_ = fixedTree_.m_leaves;
}

PhysicsWorld::Hit PhysicsWorld::castRay(const Ray& ray, double limit, Among among) const {
    Hit hit{limit};
    // hit.distance shrinks with each hit and so prunes the branches still to come. The comparison
    // is strict: something exactly at `limit` is not hit.
    const auto reaches = [&](const Aabb& box) { return ray.entry(box) < hit.distance; };
    const auto test = [&](const Assembly& assembly) {
        const Ray local = ray.within(assembly.frame);
        for (Part* part : assembly.parts) {
            if ((among != Among::All && !part->solid) || local.entry(part->bounds) >= hit.distance) continue;
            const double distance = part->shape.distanceAlong(local.within(part->placement), hit.distance);
            if (distance < hit.distance) hit = {distance, part};
        }
    };
    if (among != Among::FixedSolids) search(bodyTree_.m_root, reaches, test);
    search(fixedTree_.m_root, reaches, test);
    return hit;
}

void PhysicsWorld::findParts(const Aabb& box, const Assembly* except, std::vector<Part*>& found) const {
    found.clear();
    const auto reaches = [&](const Aabb& other) { return Intersect(box, other); };
    const auto collect = [&](const Assembly& assembly) {
        if (&assembly == except) return;
        // Turning the box once is cheaper than turning the bounds of each part. The result is
        // axis-aligned again, so with a turned assembly it can also catch parts slightly outside
        // the original box.
        const Aabb local = transformed(box, assembly.frame.inverse());
        for (Part* part : assembly.parts) {
            if (Intersect(local, part->bounds)) found.push_back(part);
        }
    };
    search(bodyTree_.m_root, reaches, collect);
    search(fixedTree_.m_root, reaches, collect);
}

void PhysicsWorld::activate(const RigidBody& body) {
    // assemblyOf() creates what it does not find, so a body that is not live must not get that
    // far.
    if (body.live()) activate(assemblyOf(body.object()));
}

void PhysicsWorld::activate(Assembly& assembly) {
    // Restarts the count for an assembly that is already active too; the list gains it only once.
    assembly.stillSteps = 0;
    setListed(active_, assembly, std::exchange(assembly.active, true), true);
}

void PhysicsWorld::deactivate(Assembly& assembly) {
    setListed(active_, assembly, std::exchange(assembly.active, false), false);
}

void PhysicsWorld::moveBody(Assembly& assembly, const btVector3& position,
                            const std::optional<btQuaternion>& rotation) {
    Object& object = *assembly.object;
    // The rotation is read back from the object below, so that the frame equals what place() will
    // compute from the pose, rounding included.
    object.setPrecisePosition(toWorld(position));
    if (rotation)
        object.setRotation(Quat(glm::dquat(rotation->w(), rotation->x(), rotation->y(), rotation->z())));
    // The next update must not take this for a move made by code.
    assembly.frame = btTransform(toBullet(object.rotation()), position);
}

}  // namespace engine
