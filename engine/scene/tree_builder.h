#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

class Component;
class Library;
class Object;

/// Makes objects from plain descriptions in two rounds, so that a field can refer to an object that is
/// described after it.
class TreeBuilder {
public:
    explicit TreeBuilder(Library& library) : library_(library) {}

    /// First round: gives `root` the transform, children and components of its description.
    void addTree(Object& root, const Value& description);
    /// Second round: reads the fields of every component.
    void readFields();

private:
    class Context;

    struct Unread {
        Component* component;
        Value fields;
    };

    void apply(Object& object, const Value& description);
    void addModel(Object& object, const Value& path);
    void addComponents(Object& object, const Value& components);
    void addChildren(Object& object, const Value& children);
    void indexTree(Object& object);
    Object* nearest(const Object& from, std::string_view path) const;

    Library& library_;
    std::vector<Unread> unread_;
    std::multimap<std::string_view, Object*> byName_;
};

}  // namespace engine
