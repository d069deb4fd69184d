#pragma once

#include <memory>
#include <string_view>

#include "engine/render/mesh.h"

namespace engine {

/// One of the shapes that Mesh lists, or none for any other name.
std::shared_ptr<Mesh> makeShape(std::string_view name);

}  // namespace engine
