#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {

class Engine;
class Library;
class Object;

/// An asset package: a zip archive of data whose "package.yaml" defines templates. What it lacks is taken
/// from the game's own data. Its templates are deleted with it.
class Package {
public:
    /// Builds every template at once, so that a faulty package fails here. Throws ContentError, which starts
    /// with `name`.
    Package(Engine& engine, std::string_view archive, const std::string& name);
    ~Package();

    const std::string& name() const { return name_; }
    /// None if there is no such template.
    Ref<Object> findTemplate(std::string_view name);

private:
    std::string name_;
    std::unique_ptr<Library> library_;
};

}  // namespace engine
