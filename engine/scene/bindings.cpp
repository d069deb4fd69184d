/*
 * Turns texts such as "Door.open" or "Lamp.on = true" into references to components, and later
 * carries them out. Reading resolves the object and looks for a component with the named member,
 * so a wrong name is reported on loading. run() then describes the target's fields afresh and
 * either assigns the stored value or calls the operation.
 */
#include "engine/scene/bindings.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A binding can only assign plain values.
class NoReferences final : public LoadContext {
public:
    Assets& assets() const override { throw ContentError("a binding cannot assign an asset"); }
    Object& resolve(const Value& reference) const override {
        reference.fail("a binding cannot assign an object");
    }
};

// Takes the first component in the object's order that has the member; later ones with the same
// name are not reached.
Component* componentWith(const Object& object, std::string_view member, bool isField) {
    for (const auto& component : object.components()) {
        const Fields fields(*component);
        if (isField ? fields.has(member) : fields.findOperation(member) != nullptr) return component.get();
    }
    return nullptr;
}

}  // namespace

void Bindings::run() const {
    // A copy, because an operation may delete the control that holds these.
    for (const Entry& entry : std::vector(entries_)) {
        Component* const target = entry.target.get();
        // The target may be gone by now, for instance through an earlier entry.
        if (!target) continue;
        target->scene().call(*target, entry.member, [&] {
            const Fields fields(*target);
            if (entry.assigned) return fields.read(entry.member, *entry.assigned, NoReferences());
            (*fields.findOperation(entry.member))();
        });
    }
}

void Codec<Bindings>::read(Bindings& field, const Value& value, const LoadContext& context) {
    field.entries_.clear();
    // A single text is treated as a list of one.
    for (const Value& item : value.isText() ? Value::List{value} : value.asList()) {
        constexpr std::string_view kAssign = " = ";
        const std::string& text = item.asText();
        const std::size_t assign = text.find(kAssign);
        const std::string path = text.substr(0, assign);
        // The last dot separates the member, so the object's path may contain dots:
        // "Car.Door.open" gives "Car.Door" and "open".
        const std::size_t dot = path.rfind('.');
        if (dot == std::string::npos) item.fail("expected Object.operation, not \"" + text + '"');

        Bindings::Entry& entry = field.entries_.emplace_back();
        entry.member = path.substr(dot + 1);
        // The value stays text until run() reads it into the field, and keeps the item's place for
        // faults found then.
        if (assign != std::string::npos)
            entry.assigned = Value(text.substr(assign + kAssign.size())).placedLike(item);
        const Object& object = context.resolve(Value(dot == 0 ? "." : path.substr(0, dot)).placedLike(item));
        entry.target = componentWith(object, entry.member, entry.assigned.has_value());
        if (!entry.target) {
            item.fail('"' + object.name() + "\" has no " + (entry.assigned ? "field" : "operation") + " \"" +
                      entry.member + '"');
        }
    }
}

Value Codec<Bindings>::write(const Bindings& field) {
    Value::List entries;
    for (const Bindings::Entry& entry : field.entries_) {
        // Leaves out entries whose target is gone. The component's type stands in for the object's
        // path and assigned values are omitted, so read() cannot restore the bindings from this.
        if (entry.target) entries.emplace_back(entry.target->type().name + "." + entry.member);
    }
    return entries;
}

void Codec<Bindings>::redirect(Bindings& field, const CopyMap& copies) {
    for (Bindings::Entry& entry : field.entries_) redirectField(entry.target, copies);
}

}  // namespace engine
