/*
 * Builds scene objects from parsed descriptions in two rounds that share `unread_` and `byName_`.
 * addTree() applies a description level by level, queues the fields of its components in
 * `unread_`, and then enters the finished tree into the name index. readFields() works through the
 * queue and gives each component a Context that turns references into objects. So a tree that a
 * reference names has to be added before readFields() runs. Queue and index hold plain pointers,
 * and the index's keys are views, so the objects and their names must outlast their use here.
 */
#include "engine/scene/tree_builder.h"

#include <algorithm>

#include "engine/render/model.h"
#include "engine/scene/fields.h"
#include "engine/scene/library.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// apply() refuses any other key, so a new one needs an entry here as well as its own branch there.
// "name" is the exception: addChildren() reads it.
constexpr std::string_view kObjectKeys[] = {"name",     "tag",   "layer", "active",     "position",
                                            "rotation", "scale", "model", "components", "children"};

// Reaches only the children that exist at the time of the call. A child's own "layer" is applied
// after its parent's and so prevails.
void setLayerOfTree(Object& object, int layer) {
    object.setLayer(layer);
    for (Object* child : object.children()) setLayerOfTree(*child, layer);
}

int readLayer(const Value& value) {
    const int layer = value.asInt();
    if (layer < 0 || layer > 31) value.fail("a layer is 0 to 31");
    return layer;
}

// Takes off leading "." and ".." steps and hands the rest to anyChild() in one piece:
// "../../Door/Knob" climbs twice and then looks for "Door/Knob". Climbing past the root ends the
// loop with null.
Object* followRelativePath(Object* object, std::string_view path) {
    while (object && !path.empty()) {
        const std::string_view part = path.substr(0, path.find('/'));
        if (part != "." && part != "..") return object->anyChild(path).get();
        if (part == "..") object = object->parentOrNull();
        // The last part has no slash after it: for a final ".." the sum is 3 but only 2 characters
        // are left, and removing more than there are is undefined.
        path.remove_prefix(std::min(part.size() + 1, path.size()));
    }
    return object;
}

/// How many levels one must climb from `from` to have `to` below.
int levelsUpTo(const Object& from, const Object& to) {
    // If the two share no ancestor, the climb runs off the root and counts every level, which is
    // more than any object of the same tree can score.
    int levels = 0;
    for (const Object* above = &from; above && !to.isWithin(*above); above = above->parentOrNull()) ++levels;
    return levels;
}

}  // namespace

class TreeBuilder::Context final : public LoadContext {
public:
    Context(const TreeBuilder& builder, Object& owner) : builder_(builder), owner_(owner) {}

    Assets& assets() const override { return builder_.library_.assets(); }

    // The start of the text picks the search: "template:" asks the library, a dot walks from the
    // owner, and anything else goes through the name index.
    Object& resolve(const Value& reference) const override {
        constexpr std::string_view kTemplate = "template:";
        const std::string_view text = reference.asText();
        Object* found = text.starts_with(kTemplate)
                            ? builder_.library_.findTemplate(text.substr(kTemplate.size())).get()
                        : text.starts_with('.') ? followRelativePath(&owner_, text)
                                                : builder_.nearest(owner_, text);
        if (!found) reference.fail("unknown reference \"" + reference.asText() + '"');
        return *found;
    }

private:
    const TreeBuilder& builder_;
    Object& owner_;
};

// Indexing waits until the whole tree stands, so objects that came from a model are found too.
// Children go through apply() and not through here, or they would be indexed once for every level
// above them.
void TreeBuilder::addTree(Object& root, const Value& description) {
    apply(root, description);
    indexTree(root);
}

void TreeBuilder::apply(Object& object, const Value& description) {
    // All keys are checked before the object is touched, so a misspelt one is an error and not
    // silently passed over.
    for (const auto& [key, value] : description.asMap()) {
        if (std::ranges::count(kObjectKeys, key) == 0) value.fail("an object has no \"" + key + '"');
    }
    if (const Value* tag = description.find("tag")) object.setTag(tag->asText());
    if (const Value* layer = description.find("layer")) setLayerOfTree(object, readLayer(*layer));
    if (const Value* active = description.find("active")) object.setActive(active->asBool());
    if (const Value* position = description.find("position"))
        object.setLocalPosition(fromValue<Vec3>(*position));
    if (const Value* rotation = description.find("rotation"))
        object.setLocalRotation(fromValue<Quat>(*rotation));
    if (const Value* scale = description.find("scale")) object.setLocalScale(fromValue<Vec3>(*scale));
    // The model has to come before components and children, which take whatever the object already
    // holds for the model's and amend it.
    if (const Value* model = description.find("model")) addModel(object, *model);
    if (const Value* components = description.find("components")) addComponents(object, *components);
    if (const Value* children = description.find("children")) addChildren(object, *children);
}

void TreeBuilder::addModel(Object& object, const Value& path) {
    const std::string& file = path.asText();
    try {
        // A fault in the model file is raised again through the value that named it, which ties
        // the message to the description.
        buildModel(object, library_.assets(), file);
    } catch (const ContentError& error) {
        path.fail(error.what());
    }
}

void TreeBuilder::addComponents(Object& object, const Value& components) {
    const auto fromModel = std::ssize(object.components());
    for (const auto& [key, fields] : components.asMap()) {
        // What follows the space only keeps the keys of the map apart: "Light" and "Light 2" both
        // name the type "Light".
        const std::string className = key.substr(0, key.find(' '));
        const ComponentType* type = object.scene().registry().named(className);
        if (!type) fields.fail("unknown component \"" + className + '"');

        // Looked up anew on each turn, since add() may have moved the list. The search stops at
        // the model's own components and compares the whole key, so "Light" amends a Light of the
        // model while "Light 2" adds another.
        const auto first = object.components().begin(), last = first + fromModel;
        const auto amended = std::find_if(first, last, [&](const auto& c) { return c->type().name == key; });
        unread_.push_back({amended != last ? amended->get() : &object.add(*type), fields});
    }
}

void TreeBuilder::addChildren(Object& object, const Value& children) {
    // Taken before any child is added, so a description can amend a child of the model but not one
    // that an earlier description made. Two new children may thus share a name.
    const std::vector<Object*> fromModel = object.children();
    for (const Value& description : children.asList()) {
        const std::string& name = description.at("name").asText();
        const auto amended = std::ranges::find(fromModel, name, &Object::name);
        apply(amended != fromModel.end() ? **amended : object.addChild(name), description);
    }
}

void TreeBuilder::indexTree(Object& object) {
    byName_.emplace(object.name(), &object);
    for (Object* child : object.children()) indexTree(*child);
}

// Only the first part of the path is looked up in the index; the rest is sought below each object
// of that name, and those without it drop out. Of the others, the one that takes the fewest levels
// to climb from `from` wins, and a tie goes to the one indexed first.
Object* TreeBuilder::nearest(const Object& from, std::string_view path) const {
    const std::size_t slash = path.find('/');
    Object* best = nullptr;
    for (auto [entry, end] = byName_.equal_range(path.substr(0, slash)); entry != end; ++entry) {
        Object* found = slash == std::string_view::npos
                            ? entry->second
                            : entry->second->anyChild(path.substr(slash + 1)).get();
        if (found && (!best || levelsUpTo(from, *found) < levelsUpTo(from, *best))) best = found;
    }
    return best;
}

void TreeBuilder::readFields() {
    for (const auto& [component, values] : unread_) {
        const Fields fields(*component);
        const Context context(*this, component->object());
        for (const auto& [name, value] : values.asMap()) {
            // Belongs to the component itself and not to the fields of its type, so it never
            // reaches Fields.
            if (name == "enabled") {
                component->setEnabled(value.asBool());
            } else {
                fields.read(name, value, context);
            }
        }
    }
}

}  // namespace engine
