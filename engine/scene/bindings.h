#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

/// What a control does, as content states it: one entry or a list, each "Object.operation" or
/// "Object.flag = true". Without an object, as in ".operation", it is the control's own.
class Bindings {
public:
    /// Runs the entries in order, each as a handler call of its own.
    void run() const;
    bool empty() const { return entries_.empty(); }

private:
    friend struct Codec<Bindings>;

    struct Entry {
        Ref<Component> target;
        std::string member;
        /// Set if `member` is a field.
        std::optional<Value> assigned;
    };

    std::vector<Entry> entries_;
};

template <>
struct Codec<Bindings> {
    static void read(Bindings& field, const Value& value, const LoadContext& context);
    /// A list of "Component.member".
    static Value write(const Bindings& field);
    static void redirect(Bindings& field, const CopyMap& copies);
};

}  // namespace engine
