#pragma once

#include <string>

namespace engine {

class Assets;
class Object;

/// Adds the node tree of a glTF binary file below `root`. Throws ContentError naming the file.
void buildModel(Object& root, Assets& assets, const std::string& path);

}  // namespace engine
