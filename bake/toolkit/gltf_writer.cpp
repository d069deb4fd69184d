// glTF is right-handed and the game left-handed, so everything is mirrored in x on the way out.

#include <tiny_gltf.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sstream>

#include "bake/toolkit/model.h"

namespace bake {
namespace {

using engine::Vec4;
using Json = tinygltf::Value;

constexpr const char* kUnlit = "KHR_materials_unlit";

Vec3 mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

// Mirroring in x keeps the turn about x and reverses those about y and z: 90 degrees about y
// become -90.
Vec4 mirrored(Quat q) {
    return {q.x, -q.y, -q.z, q.w};
}

Vec4 channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

template <class Vector>
std::vector<double> numbers(Vector v) {
    // The two pointers cannot become doubles, so the braces pick the constructor that copies a
    // range.
    return {&v[0], &v[0] + Vector::length()};
}

// Returns the new item's index, which is how glTF objects refer to each other.
template <class T>
int append(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size() - 1);
}

Json::Object toJson(const Extras& extras) {
    Json::Object object;
    for (const auto& [key, extra] : extras) {
        object[key] = std::visit(
            []<class T>(const T& value) {
                if constexpr (std::is_same_v<T, std::vector<double>>) {
                    return Json(Json::Array(value.begin(), value.end()));
                } else {
                    return Json(value);
                }
            },
            extra);
    }
    return object;
}

const char* alphaMode(Alpha alpha) {
    switch (alpha) {
        case Alpha::Cutout: return "MASK";
        case Alpha::Blend: return "BLEND";
        default: return "OPAQUE";
    }
}

// Builds the whole document in the constructor; bytes() then only encodes it. Vertex, index and
// key data all go into buffer 0, while nodes, meshes, materials and accessors refer to each other
// by their index in the lists of file_. Those lists therefore only grow while the model is being
// added.
class GltfWriter {
public:
    GltfWriter(const Model& model, const std::string& path) : path_(path) {
        file_.asset.version = "2.0";
        file_.buffers.emplace_back();
        tinygltf::Scene scene;
        for (const Node& node : model.nodes) scene.nodes.push_back(addNode(node));
        file_.defaultScene = append(file_.scenes, scene);
        // Clips come after all nodes because findNode() looks their targets up in file_.nodes.
        for (const Clip& clip : model.clips) addClip(clip);
        // glTF allows no buffer of zero bytes, and a model without surfaces and keys leaves it
        // empty.
        if (file_.buffers[0].data.empty()) file_.buffers.clear();
    }

    std::string bytes() const {
        tinygltf::TinyGLTF library;
        // The images carry only a uri and no pixels, so there is nothing for an image writer to
        // do.
        library.SetImageWriter(nullptr, nullptr);
        std::ostringstream stream;
        if (!library.WriteGltfSceneToStream(&file_, stream, false, true)) fail("cannot be encoded");
        return std::move(stream).str();
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(path_ + ": " + reason);
    }

    // Appends the values to the buffer, tightly packed, with a view and an accessor of their own.
    // Three Vec3 take 36 bytes, for instance, and the next view starts right behind them. Floats
    // and 32-bit indices both have 4-byte components, so each offset stays a multiple of 4, as
    // glTF demands. An element type of another size would need padding here.
    template <class T>
    int addAccessor(const std::vector<T>& values, int type,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& data = file_.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* first = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), first, first + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = append(file_.bufferViews, view);
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return append(file_.accessors, accessor);
    }

    /// Adds what `read` gives for each item: a float or a vector of floats.
    template <class Item, class Read>
    int addFloats(const std::vector<Item>& items, Read read) {
        using T = decltype(read(items[0]));
        // T comes from an unevaluated call, so an empty list is not accessed.
        std::vector<T> values;
        for (const Item& item : items) values.push_back(read(item));
        constexpr int kTypes[] = {TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3,
                                  TINYGLTF_TYPE_VEC4};
        // The number of floats in T picks the type: a Vec3 has 12 bytes, 12 / 4 - 1 = 2, hence
        // VEC3.
        return addAccessor(values, kTypes[sizeof(T) / sizeof(float) - 1]);
    }

    // Adds the children before the node itself, so a parent's index is higher than those of its
    // descendants. A node without surfaces gets no mesh but can still carry children, extras and
    // detail levels.
    int addNode(const Node& node) {
        tinygltf::Node result;
        result.name = node.name;
        result.translation = numbers(mirrored(node.position));
        result.rotation = numbers(mirrored(node.rotation));
        result.scale = numbers(node.scale);
        if (!node.surfaces.empty()) result.mesh = addMesh(node.name, node.surfaces);

        // glTF's core has no detail levels, so they travel in the extras as pairs of `from` and a
        // mesh index. They replace an extra that is itself called "levels".
        Json::Object extras = toJson(node.extras);
        Json::Array levels;
        for (const DetailLevel& level : node.levels) {
            levels.emplace_back(
                Json::Object{{"from", Json(level.from)}, {"mesh", Json(addMesh(node.name, level.surfaces))}});
        }
        if (!levels.empty()) extras["levels"] = Json(levels);
        if (!extras.empty()) result.extras = Json(extras);

        for (const Node& child : node.children) result.children.push_back(addNode(child));
        return append(file_.nodes, result);
    }

    int addMesh(const std::string& name, const std::vector<Surface>& surfaces) {
        tinygltf::Mesh mesh;
        mesh.name = name;
        for (const Surface& surface : surfaces) mesh.primitives.push_back(primitive(surface));
        return append(file_.meshes, mesh);
    }

    tinygltf::Primitive primitive(const Surface& surface) {
        // Works on a mirrored copy, which leaves the model as it was. Positions, normals and
        // bounds below all have to come from this copy.
        Mesh mesh = Mesh(surface.mesh).mirrorX();
        tinygltf::Primitive result;
        result.mode = TINYGLTF_MODE_TRIANGLES;
        if (surface.topology == Topology::Points) {
            result.mode = TINYGLTF_MODE_POINTS;
            // Points need each vertex exactly once, so the triangle indices give way to 0, 1, 2
            // and so on.
            mesh.indices.resize(mesh.vertices.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        }
        result.material = addMaterial(surface.material);
        result.indices =
            addAccessor(mesh.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

        result.attributes["POSITION"] = addFloats(mesh.vertices, [](const Vertex& v) { return v.position; });
        // glTF requires the bounds of positions. back() is the position accessor only until the
        // next addFloats() call, so these two lines must directly follow it.
        file_.accessors.back().minValues = numbers(mesh.bounds().low);
        file_.accessors.back().maxValues = numbers(mesh.bounds().high);
        result.attributes["NORMAL"] = addFloats(mesh.vertices, [](const Vertex& v) { return v.normal; });
        result.attributes["TEXCOORD_0"] = addFloats(mesh.vertices, [](const Vertex& v) { return v.uv; });
        // Without this attribute glTF takes vertices as white, so an all-white mesh can do without
        // 16 bytes a vertex.
        if (std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.color != colors::kWhite; })) {
            result.attributes["COLOR_0"] =
                addFloats(mesh.vertices, [](const Vertex& v) { return channels(v.color); });
        }
        return result;
    }

    // Surfaces with equal materials share one entry. materials_ and file_.materials grow in step,
    // so a position in the first is also the glTF index in the second; adding to just one of them
    // would shift every later reference.
    int addMaterial(const Material& material) {
        const auto known = std::ranges::find(materials_, material);
        if (known != materials_.end()) return static_cast<int>(known - materials_.begin());
        materials_.push_back(material);

        tinygltf::Material result;
        result.name = material.name;
        result.pbrMetallicRoughness.baseColorFactor = numbers(channels(material.color));
        result.pbrMetallicRoughness.roughnessFactor = material.roughness;
        result.pbrMetallicRoughness.metallicFactor = material.metallic;
        if (!material.texture.empty())
            result.pbrMetallicRoughness.baseColorTexture.index = addTexture(material.texture);
        // The emissive factor has three components, so the opacity is dropped.
        result.emissiveFactor = numbers(Vec3(channels(material.emissive)));
        result.alphaMode = alphaMode(material.alpha);
        result.doubleSided = material.doubleSided;
        if (!material.extras.empty()) result.extras = Json(toJson(material.extras));
        if (material.unlit) {
            result.extensions[kUnlit] = Json(Json::Object());
            // Assigned rather than appended, so that several unlit materials still list the
            // extension once. A second extension would have to be added without overwriting this
            // one.
            file_.extensionsUsed = {kUnlit};
        }
        return append(file_.materials, result);
    }

    // Pictures are referenced, not embedded, and the uri is relative to the model's folder. Both
    // paths must start from the same output root: from models/cargo_truck.glb,
    // textures/truck_grime.png becomes ../textures/truck_grime.png.
    int addTexture(const std::string& picture) {
        const std::filesystem::path root = "/";
        tinygltf::Image image;
        image.uri = (root / picture).lexically_relative((root / path_).parent_path());
        const auto known = std::ranges::find(file_.images, image.uri, &tinygltf::Image::uri);
        // Each image is added together with one texture, so the image's index serves as the
        // texture's too.
        if (known != file_.images.end()) return static_cast<int>(known - file_.images.begin());

        tinygltf::Texture texture;
        texture.source = append(file_.images, image);
        return append(file_.textures, texture);
    }

    // Each track names one node and yields up to three channels. Positions and rotations are
    // mirrored like the nodes' own, or the moving parts would leave the mirrored model; scales are
    // the same on both sides of a mirror.
    void addClip(const Clip& clip) {
        tinygltf::Animation& animation = file_.animations.emplace_back();
        animation.name = clip.name;
        for (const Track& track : clip.tracks) {
            const int node = findNode(track.node);
            addChannel(animation, node, "translation", track.positions,
                       [](auto key) { return mirrored(key.value); });
            addChannel(animation, node, "rotation", track.rotations,
                       [](auto key) { return mirrored(key.value); });
            addChannel(animation, node, "scale", track.scales, [](auto key) { return key.value; });
        }
    }

    // Clips refer to nodes by name but glTF by index, so a name that occurs twice, or not at all,
    // stops the bake with an error instead of moving an arbitrary node.
    int findNode(const std::string& name) const {
        if (std::ranges::count(file_.nodes, name, &tinygltf::Node::name) != 1) {
            fail("a clip moves \"" + name + "\", which is not the name of exactly one node");
        }
        return static_cast<int>(std::ranges::find(file_.nodes, name, &tinygltf::Node::name) -
                                file_.nodes.begin());
    }

    template <class T, class Read>
    void addChannel(tinygltf::Animation& animation, int node, const char* property,
                    const std::vector<Key<T>>& keys, Read read) {
        // A property without keys gets no channel and keeps the node's own value.
        if (keys.empty()) return;
        tinygltf::AnimationSampler sampler;
        sampler.input = addFloats(keys, [](const Key<T>& key) { return key.time; });
        // glTF requires the range of the key times. Taking it from the first and last key relies
        // on the keys being in ascending order of time.
        file_.accessors.back().minValues = {keys.front().time};
        file_.accessors.back().maxValues = {keys.back().time};
        // Built from the same keys as the times, so both accessors have equal counts.
        sampler.output = addFloats(keys, read);

        tinygltf::AnimationChannel channel;
        channel.sampler = append(animation.samplers, sampler);
        channel.target_node = node;
        channel.target_path = property;
        animation.channels.push_back(channel);
    }

    std::string path_;
    tinygltf::Model file_;
    std::vector<Material> materials_;
};

}  // namespace

// Returns the file's bytes without writing them. `path` is needed for the relative texture
// references and for naming the model in errors, which are thrown as std::runtime_error.
std::string encodeGlb(const Model& model, const std::string& path) {
    return GltfWriter(model, path).bytes();
}

}  // namespace bake
