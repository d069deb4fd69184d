#pragma once

#include <list>
#include <map>
#include <string>
#include <variant>

#include "bake/toolkit/mesh.h"

namespace bake {

/// Settings of the engine for which glTF has no place, under the names that scene files give them.
using Extras = std::map<std::string, std::variant<bool, int, double, std::string, std::vector<double>>>;

/// With `Points`, each vertex is a dot and the triangles are ignored.
enum class Topology { Triangles, Points };

enum class Alpha { Opaque, Cutout, Blend };

struct Material {
    std::string name;
    Color color;
    /// The path of a picture in the data folder, or empty.
    std::string texture;
    /// From 0, a mirror, to 1, matt.
    float roughness = 0.9f;
    float metallic = 0;
    Color emissive = colors::kBlack;
    Alpha alpha = Alpha::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    Extras extras;

    bool operator==(const Material&) const = default;
};

struct Surface {
    Mesh mesh;
    Material material;
    Topology topology = Topology::Triangles;
};

/// What a node draws in place of its own surfaces once the camera is `from` away.
struct DetailLevel {
    float from;
    std::vector<Surface> surfaces;
};

/// Becomes an object in the game. Its pose is relative to its parent, and its meshes to itself.
struct Node {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<Surface> surfaces;
    /// Nearest first.
    std::vector<DetailLevel> levels;
    Extras extras;
    /// A list, so that references to children stay valid.
    std::list<Node> children;

    /// Adds a child and returns it.
    Node& child(std::string childName, Vec3 childPosition = {}, Vec3 eulerAngles = {});
    /// Adds triangles to this node, which it returns. Meshes of one material become one surface.
    Node& add(const Mesh& mesh, const Material& material);
    /// With those of its children.
    int triangleCount() const;
};

template <class T>
struct Key {
    /// In seconds.
    float time;
    T value;
};

/// How one node moves. Each list may be empty; values are relative to the parent and blend linearly.
struct Track {
    /// A name that only one node of the model has.
    std::string node;
    std::vector<Key<Vec3>> positions;
    /// Less than half a turn apart.
    std::vector<Key<Quat>> rotations;
    std::vector<Key<Vec3>> scales;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;
};

struct Model {
    /// The top nodes. They become the children of the object that names the model.
    std::list<Node> nodes;
    std::vector<Clip> clips;

    /// Adds a top node and returns it.
    Node& node(std::string name, Vec3 position = {}, Vec3 eulerAngles = {});
    int triangleCount() const;
};

/// The model as a glTF binary file that is to lie at `path` in the data folder.
std::string encodeGlb(const Model& model, const std::string& path);

}  // namespace bake
