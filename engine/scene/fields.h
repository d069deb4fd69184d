#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/value.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"

namespace engine {

/// What a field needs while it is read from content.
class LoadContext {
public:
    virtual Assets& assets() const = 0;
    /// The object that a reference in content names; see docs/CONTENT.md. Fails if there is none.
    virtual Object& resolve(const Value& reference) const = 0;

protected:
    ~LoadContext() = default;
};

/// While a tree is copied: each of its objects and components, and the copy of it.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

/// How a field of type T is read from content (`read`) and shown (`write`). Types that hold references also
/// have `redirect`, which points them into a copy. Specialise it for a type that the cases below do not
/// cover.
template <class T>
struct Codec;

/// The fields and operations of one component, as its describe() lists them:
///
///     void Truck::describe(Fields& fields) {
///         fields.add("speed", speed);
///         fields.operation("stop", this, &Truck::stop);
///     }
class Fields {
public:
    Fields() = default;
    template <class T>
    explicit Fields(T& described) {
        described.describe(*this);
    }

    /// `name` must be a literal.
    template <class T>
    void add(const char* name, T& field) {
        addField(name, &field, kAccess<T>);
    }

    /// Something that a control can be bound to.
    template <class T, class Result>
    void operation(const char* name, T* owner, Result (T::*method)()) {
        operations_.push_back({name, [owner, method] { (owner->*method)(); }});
    }

    bool has(std::string_view field) const;
    /// Sets one field; fails at `value` if there is no such field or the value does not fit.
    void read(std::string_view field, const Value& value, const LoadContext& context) const;
    void readAll(const Value& map, const LoadContext& context) const;
    Value writeAll() const;
    /// `original` must describe the same class.
    void copyFrom(const Fields& original) const;
    void redirect(const CopyMap& copies) const;
    /// nullptr if there is no such operation.
    const std::function<void()>* findOperation(std::string_view name) const;
    std::vector<std::string_view> operationNames() const;

private:
    struct Access {
        void (*read)(void* field, const Value&, const LoadContext&);
        Value (*write)(const void* field);
        void (*copy)(void* field, const void* original);
        void (*redirect)(void* field, const CopyMap&);
    };
    struct Field {
        std::string_view name;
        void* address;
        const Access* access;
    };
    struct Operation {
        std::string_view name;
        std::function<void()> run;
    };

    template <class T>
    static const Access kAccess;

    void addField(const char* name, void* address, const Access& access);

    std::vector<Field> fields_;
    std::vector<Operation> operations_;
};

template <class T>
void redirectField(T& field, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::redirect(field, copies); }) Codec<T>::redirect(field, copies);
}

template <class T>
const Fields::Access Fields::kAccess{
    [](void* field, const Value& value, const LoadContext& context) {
        Codec<T>::read(*static_cast<T*>(field), value, context);
    },
    [](const void* field) { return Codec<T>::write(*static_cast<const T*>(field)); },
    [](void* field, const void* original) { *static_cast<T*>(field) = *static_cast<const T*>(original); },
    [](void* field, const CopyMap& copies) { redirectField(*static_cast<T*>(field), copies); }};

/// Vectors are lists, or one number for all axes. A colour is "#rrggbb", "#rrggbbaa" or a list of three or
/// four numbers. A rotation is read as Euler angles and shown as x y z w. A curve is a list of [x, y].
template <class T>
concept PlainField = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Curve>;

template <PlainField T>
T fromValue(const Value& value);
template <PlainField T>
Value toValue(const T& field);

template <PlainField T>
struct Codec<T> {
    static void read(T& field, const Value& value, const LoadContext&) { field = fromValue<T>(value); }
    static Value write(const T& field) { return toValue(field); }
};

/// An enumeration is its number, unless a function `enumNames(E)` beside it returns the names of the
/// values 0, 1, 2... as a container of string views.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void read(E& field, const Value& value, const LoadContext&) {
        if constexpr (requires { enumNames(field); }) {
            int number = 0;
            for (std::string_view name : enumNames(field)) {
                if (name == value.asText()) {
                    field = static_cast<E>(number);
                    return;
                }
                ++number;
            }
            value.fail("unknown choice \"" + value.asText() + "\"");
        } else {
            field = static_cast<E>(value.asInt());
        }
    }
    static Value write(E field) {
        if constexpr (requires { enumNames(field); }) {
            return std::string(enumNames(field)[static_cast<std::size_t>(field)]);
        } else {
            return static_cast<int>(field);
        }
    }
};

/// A reference to a component is written as the object that carries it.
template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& field, const Value& value, const LoadContext& context) {
        if (value.isNull()) {
            field = nullptr;
        } else if constexpr (std::is_same_v<T, Object>) {
            field = context.resolve(value);
        } else {
            field = context.resolve(value).template tryGet<T>();
            if (!field)
                value.fail("\"" + value.asText() + "\" has no component of the kind this field needs");
        }
    }
    static Value write(const Ref<T>& field) {
        if (!field) return {};
        if constexpr (std::is_same_v<T, Object>) {
            return field->name();
        } else {
            return field->object().name();
        }
    }
    static void redirect(Ref<T>& field, const CopyMap& copies) {
        if (auto copy = copies.find(field.entity()); copy != copies.end())
            field = static_cast<T*>(copy->second);
    }
};

/// An asset is written as its path. One with `static fromValue(const Value&, const LoadContext&)` may also be
/// written out in place, as a map.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void read(std::shared_ptr<T>& field, const Value& value, const LoadContext& context) {
        if constexpr (requires { T::fromValue(value, context); }) {
            if (value.isMap()) {
                field = T::fromValue(value, context);
                return;
            }
        }
        if (value.isNull()) return field.reset();
        const std::string& path = value.asText();
        try {
            field = context.assets().template load<T>(path);
        } catch (const ContentError& error) {
            value.fail(error.what());
        }
    }
    static Value write(const std::shared_ptr<T>& field) { return field ? Value(field->name) : Value(); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(std::optional<T>& field, const Value& value, const LoadContext& context) {
        if (value.isNull()) return field.reset();
        Codec<T>::read(field.emplace(), value, context);
    }
    static Value write(const std::optional<T>& field) { return field ? Codec<T>::write(*field) : Value(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(std::vector<T>& field, const Value& value, const LoadContext& context) {
        field.clear();
        for (const Value& item : value.asList()) Codec<T>::read(field.emplace_back(), item, context);
    }
    static Value write(const std::vector<T>& field) {
        Value::List items;
        for (const T& item : field) items.push_back(Codec<T>::write(item));
        return items;
    }
    static void redirect(std::vector<T>& field, const CopyMap& copies) {
        for (T& item : field) redirectField(item, copies);
    }
};

/// A struct with its own describe() is a nested map.
template <class T>
requires requires(T& group, Fields& fields) {
    group.describe(fields);
}
struct Codec<T> {
    static void read(T& field, const Value& value, const LoadContext& context) {
        Fields(field).readAll(value, context);
    }
    static Value write(T field) { return Fields(field).writeAll(); }
    static void redirect(T& field, const CopyMap& copies) { Fields(field).redirect(copies); }
};

}  // namespace engine
