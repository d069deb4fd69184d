#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Something was used that is not there. It ends the handler call it was raised in, and is counted.
class MissingError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Entity;

/// A reference of any type; see Ref.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(Entity* entity);
    AnyRef(const AnyRef& other) : link_(other.link_) {
        if (link_) ++link_->users;
    }
    AnyRef(AnyRef&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(link_, other.link_);
        return *this;
    }
    ~AnyRef() {
        if (link_) release();
    }

    /// None, remembering what was looked for so that using it can say so.
    static AnyRef missing(std::string_view name);

    explicit operator bool() const { return entity() != nullptr; }
    Entity* entity() const { return link_ ? link_->entity : nullptr; }

protected:
    [[noreturn]] void throwMissing() const;

private:
    friend class Entity;

    /// Shared by an entity and all references to it, and outlives it.
    struct Link {
        Entity* entity = nullptr;
        std::size_t users = 1;
        std::string missingName;
    };

    void release();

    Link* link_ = nullptr;
};

/// What objects and components have in common: an age, and references that end with them.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Rises with the time of creation, and is never used twice by one engine.
    std::uint64_t id() const { return id_; }
    /// A deleted entity stays in memory until the current pass ends, but no Ref leads to it any more.
    bool deleted() const { return !self_; }

protected:
    Entity();
    void markDeleted(std::string_view name);

    std::uint64_t id_ = 0;

private:
    friend class AnyRef;
    AnyRef self_;
};

/// Refers to an object or component without owning it, and reads as none once that is deleted. Using none
/// through `->` or `*` throws MissingError.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}
    /// `untyped` must lead to a T or be none.
    static Ref from(AnyRef untyped) {
        Ref ref;
        static_cast<AnyRef&>(ref) = std::move(untyped);
        return ref;
    }

    /// The target, or nullptr.
    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!entity()) throwMissing();
        return *get();
    }

    bool operator==(const Ref& other) const { return entity() == other.entity(); }
    bool operator==(const T* other) const { return get() == other; }
};

}  // namespace engine
