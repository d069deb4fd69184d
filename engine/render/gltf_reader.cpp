/*
 * Turns a binary glTF file into a ModelFile of nodes, meshes, materials and animation clips,
 * mirroring it along x on the way. Order matters: images come first, then materials, meshes, nodes
 * and clips, as later stages look up the results of earlier ones by index. The walk over the nodes
 * also records the path of each node it reaches, and clips name their targets by those paths.
 * Positions, normals, rotations, animation keys and the winding of triangles must be mirrored
 * together, or parts of a model would face or turn the wrong way. Content that fails a check ends
 * in a ContentError.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/core/value.h"
#include "engine/render/model_file.h"

namespace engine {
namespace {

using Node = ModelFile::Node;
using Property = AnimationClip::Track::Property;

const Vec3 kMirror{-1, 1, 1};
// The same mirror for a quaternion in x, y, z, w order: a turn about x keeps its sense, turns
// about y and z reverse. A quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
const Vec4 kMirrorRotation{1, -1, -1, 1};
/// Rougher surfaces get no highlight.
constexpr float kMatte = 0.9f;

template <class T>
float readComponent(const unsigned char* bytes, bool normalized) {
    T number;
    // Copied rather than cast, as the bytes may not be aligned for T.
    std::memcpy(&number, bytes, sizeof number);
    // An unsigned byte of 51 becomes 51 / 255 = 0.2 if normalized, else 51.
    return normalized ? static_cast<float>(number) / static_cast<float>(std::numeric_limits<T>::max())
                      : static_cast<float>(number);
}

// Numbers that the file lacks keep their value from `otherwise`; those past the fourth are
// ignored.
Vec4 toVector(const std::vector<double>& numbers, Vec4 otherwise) {
    for (std::size_t i = 0; i < std::min<std::size_t>(4, numbers.size()); ++i)
        otherwise[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return otherwise;
}

// An emissive factor has three numbers, so its alpha stays 1.
Color toColor(const std::vector<double>& numbers) {
    const Vec4 color = toVector(numbers, {0, 0, 0, 1});
    return {color.r, color.g, color.b, color.a};
}

// Gives the vertices from `firstVertex` on smooth normals. A cross product is twice as long as its
// triangle's area, so larger triangles weigh more at a shared vertex. The indices must already be
// checked and rewound for the mirror, or the normals point inwards.
void computeNormals(Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex) {
    for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i) mesh.vertices[i].normal = Vec3(0);
    for (std::size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3) {
        Vertex& a = mesh.vertices[mesh.indices[i]];
        Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].normal = normalized(mesh.vertices[i].normal);
}

/// Reads one file. Every index in it is checked, since packages are downloaded.
class GltfReader {
public:
    GltfReader(Assets& assets, const std::string& path) : assets_(assets), path_(path) {}

    std::shared_ptr<ModelFile> read() {
        parse();
        for (const auto& image : file_.images) textures_.push_back(readImage(image));
        for (const auto& material : file_.materials) materials_.push_back(readMaterial(material));
        for (const auto& mesh : file_.meshes) meshes_.push_back(readMesh(mesh));

        auto model = std::make_shared<ModelFile>();
        // A file that names no default scene has -1 here and gets its first scene; one without
        // scenes fails.
        for (int index : at(file_.scenes, std::max(0, file_.defaultScene)).nodes)
            model->nodes.push_back(readNode(index, Node(), ""));
        if (!file_.animations.empty()) {
            model->animations = std::make_shared<AnimationSet>();
            model->animations->name = path_;
            for (const auto& clip : file_.animations) model->animations->clips.push_back(readClip(clip));
        }
        return model;
    }

private:
    // Keeps the first line of the problem only. As it never returns, a switch may end in it
    // without a value.
    [[noreturn]] void fail(const std::string& problem) const {
        throw ContentError(path_ + ": " + problem.substr(0, problem.find('\n')));
    }

    // Also rejects -1, which the parser uses for an absent index, so callers test for that first
    // where absence is allowed.
    template <class T>
    const T& at(const std::vector<T>& items, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) fail("an index is out of range");
        return items[index];
    }

    /// Pictures are left undecoded, and no other file is opened: it could lie outside the content.
    void parse() {
        tinygltf::TinyGLTF parser;
        parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
        parser.SetImageLoader(
            [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
               int size, void*) {
                // Bytes embedded in the URI exist only during this call, so they are kept. Those
                // in a buffer view are fetched later by readImage.
                if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
                return true;
            },
            nullptr);
        // With no file to be found, an image that lies beside the model keeps just its URI, which
        // readImage resolves through the assets.
        parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                               .ExpandFilePath = [](const std::string& path, void*) { return path; },
                               .ReadWholeFile = [](std::vector<unsigned char>*, std::string*,
                                                   const std::string&, void*) { return false; }});
        const std::string bytes = assets_.read(path_);
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&file_, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            fail("not a glTF binary file: " + error);
    }

    // The result points into `file_` and is valid as long as that stays unchanged.
    std::string_view bytesOfView(int index) const {
        const auto& view = at(file_.bufferViews, index);
        const auto& data = at(file_.buffers, view.buffer).data;
        // The offset is tested first, so that the subtraction can't wrap around; adding offset and
        // length instead could overflow.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
            fail("a view lies outside its buffer");
        return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
    }

    /// Each element as four numbers; those it lacks are 1.
    std::vector<Vec4> readAccessor(int index) const {
        const auto& accessor = at(file_.accessors, index);
        const std::string_view bytes = bytesOfView(accessor.bufferView);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // The index needs no check here, since bytesOfView has made it.
        const int stride = accessor.ByteStride(file_.bufferViews[accessor.bufferView]);
        // Count and offset are bounded before they are multiplied and added, which keeps the sum
        // from overflowing. The last element needs its own bytes but not a full stride: three
        // positions of 12 bytes at a stride of 32 need 2 * 32 + 12 = 76. Empty accessors fail too,
        // so callers get at least one element.
        if (components < 1 || components > 4 || size < 1 || stride < 1 || accessor.count == 0 ||
            std::max(accessor.count, accessor.byteOffset) > bytes.size() ||
            accessor.byteOffset + (accessor.count - 1) * stride + components * size > bytes.size())
            fail("an accessor lies outside its view");

        const auto read = componentReader(accessor.componentType);
        const auto* element = reinterpret_cast<const unsigned char*>(bytes.data()) + accessor.byteOffset;
        std::vector<Vec4> result(accessor.count, Vec4(1));
        for (std::size_t i = 0; i < result.size(); ++i) {
            for (int c = 0; c < components; ++c)
                result[i][c] = read(element + i * stride + c * size, accessor.normalized);
        }
        return result;
    }

    // Picked once for each accessor, so the loop over its elements doesn't switch on the type.
    auto componentReader(int type) const -> float (*)(const unsigned char*, bool) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return readComponent<std::int8_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readComponent<std::uint8_t>;
            case TINYGLTF_COMPONENT_TYPE_SHORT: return readComponent<std::int16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readComponent<std::uint16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readComponent<std::uint32_t>;
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return readComponent<float>;
            default: fail("an accessor has an unknown type");
        }
    }

    // Extras that are absent or not an object count as an empty map, so callers can look up keys
    // without a test.
    Value extrasOf(const std::string& json) const {
        return json.starts_with('{') ? Value::fromYaml(json, path_) : Value(Value::Map());
    }

    std::shared_ptr<Texture> readImage(const tinygltf::Image& image) const {
        if (image.bufferView >= 0)
            return Texture::fromPng(std::string(bytesOfView(image.bufferView)), path_, assets_);
        if (!image.image.empty())
            return Texture::fromPng({image.image.begin(), image.image.end()}, path_, assets_);
        // The URI is relative to the model: "../textures/wall.png" in "models/house.glb" becomes
        // "textures/wall.png".
        const auto beside = std::filesystem::path(path_).parent_path() / image.uri;
        return assets_.load<Texture>(beside.lexically_normal().string());
    }

    // Goes from the glTF texture to its image, so textures with the same image share one object. A
    // negative index means that the material has no such texture.
    std::shared_ptr<Texture> textureAt(int index) const {
        return index < 0 ? nullptr : at(textures_, at(file_.textures, index).source);
    }

    std::shared_ptr<Material> readMaterial(const tinygltf::Material& source) const {
        // A shared material of the same name replaces the one in the file entirely, extras
        // included.
        if (const std::string shared = "materials/" + source.name + ".yaml"; assets_.has(shared))
            return assets_.load<Material>(shared);

        const auto& surface = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->name = source.name;
        material->color = toColor(surface.baseColorFactor);
        material->texture = textureAt(surface.baseColorTexture.index);
        material->emissive = toColor(source.emissiveFactor);
        material->emissiveTexture = textureAt(source.emissiveTexture.index);
        material->lit = !source.extensions.contains("KHR_materials_unlit");
        material->doubleSided = source.doubleSided;
        if (source.alphaMode == "MASK") material->blend = Blend::Cutout;
        if (source.alphaMode == "BLEND") material->blend = Blend::Alpha;
        // Gloss falls from 1 at roughness 0 to nothing at kMatte. Roughness 0.45 gives 0.5, hence
        // a specular of 0.3 and a shininess of 8 + 56 * 0.25 = 22.
        if (const float gloss = 1 - static_cast<float>(surface.roughnessFactor) / kMatte; gloss > 0) {
            material->specular = 0.6f * gloss;
            material->shininess = 8 + 56 * gloss * gloss;
        }
        // Comes last, so that extras are applied over the values derived above.
        material->read(extrasOf(source.extras_json_string), assets_);
        return material;
    }

    // Appends one part's vertices. Positions go first because they create the vertices that the
    // other attributes fill in; an attribute that is absent leaves the vertex's default.
    void readVertices(Mesh& mesh, const tinygltf::Primitive& source) const {
        const auto position = source.attributes.find("POSITION");
        if (position == source.attributes.end()) fail("a mesh has no positions");
        const std::size_t first = mesh.vertices.size();
        for (Vec4 point : readAccessor(position->second)) mesh.vertices.push_back({Vec3(point) * kMirror});

        const auto readInto = [&](const char* name, auto assign) {
            const auto attribute = source.attributes.find(name);
            if (attribute == source.attributes.end()) return;
            const std::vector<Vec4> values = readAccessor(attribute->second);
            if (first + values.size() != mesh.vertices.size()) fail("a mesh's attributes differ in length");
            for (std::size_t i = 0; i < values.size(); ++i) assign(mesh.vertices[first + i], values[i]);
        };
        readInto("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = Vec3(value) * kMirror; });
        readInto("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = Vec2(value); });
        readInto("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = toVertexColor(value); });
    }

    void readIndices(Mesh& mesh, int accessor, std::size_t firstVertex) const {
        const std::size_t count = mesh.vertices.size() - firstVertex;
        if (accessor < 0) {
            // Without an index accessor the vertices are used in their order.
            for (std::size_t i = 0; i < count; ++i) mesh.indices.push_back(firstVertex + i);
            return;
        }
        for (Vec4 index : readAccessor(accessor)) {
            // Written as a negated range so that NaN, which an accessor of floats could hold,
            // fails as well.
            if (!(index.x >= 0 && index.x < count)) fail("a mesh names a vertex that it lacks");
            // The file counts from the part's own first vertex, but the parts of a mesh share one
            // vertex list.
            mesh.indices.push_back(firstVertex + static_cast<std::size_t>(index.x));
        }
    }

    Mesh::Primitive primitiveOf(int mode) const {
        switch (mode) {
            case TINYGLTF_MODE_TRIANGLES: return Mesh::Primitive::Triangles;
            case TINYGLTF_MODE_LINE: return Mesh::Primitive::Lines;
            case TINYGLTF_MODE_POINTS: return Mesh::Primitive::Points;
            default: fail("a mesh is made of strips, fans or loops");
        }
    }

    std::shared_ptr<Mesh> readMesh(const tinygltf::Mesh& source) const {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = path_ + "#" + source.name;
        for (const auto& part : source.primitives) {
            const std::size_t firstVertex = mesh->vertices.size(), firstIndex = mesh->indices.size();
            const Mesh::Primitive primitive = primitiveOf(part.mode);
            readVertices(*mesh, part);
            readIndices(*mesh, part.indices, firstVertex);
            if (primitive == Mesh::Primitive::Triangles) {
                // Compares remainders because earlier points or lines may have left a count that
                // is no multiple of 3. After 2 line indices, 6 more make 8, and both 8 and 2 leave
                // 2.
                if (mesh->indices.size() % 3 != firstIndex % 3) fail("a mesh has an unfinished triangle");
                // Mirroring turns triangles inside out, so corners 0, 1, 2 become 0, 2, 1. This
                // has to precede computeNormals, which takes the direction from the winding.
                for (std::size_t i = firstIndex; i < mesh->indices.size(); i += 3)
                    std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
                if (!part.attributes.contains("NORMAL")) computeNormals(*mesh, firstVertex, firstIndex);
            }
            mesh->closePart(part.material < 0 ? nullptr : at(materials_, part.material), primitive);
        }
        return mesh;
    }

    static void readPlacement(Node& node, const tinygltf::Node& source) {
        Vec4 position = toVector(source.translation, Vec4(0));
        Vec4 rotation = toVector(source.rotation, {0, 0, 0, 1});
        node.scale = Vec3(toVector(source.scale, Vec4(1)));
        if (source.matrix.size() == 16) {
            const Mat4 matrix(glm::make_mat4(source.matrix.data()));
            Mat3 axes(matrix);
            // A quaternion can't hold a reflection, so a negative determinant is moved into the
            // scale by negating all three axes. Scaling by (-2, 2, 2) becomes a scale of (-2, -2,
            // -2) and a half turn about x.
            const float handedness = signOf(glm::determinant(axes));
            for (int i = 0; i < 3; ++i) {
                node.scale[i] = glm::length(axes[i]) * handedness;
                axes[i] = normalized(axes[i]) * handedness;
            }
            const Quat turn = glm::quat_cast(axes);
            rotation = {turn.x, turn.y, turn.z, turn.w};
            position = matrix[3];
        }
        // Applied after the matrix branch, so both forms of placement are mirrored. Scale acts
        // along the node's own axes and needs no change.
        rotation *= kMirrorRotation;
        node.position = Vec3(position) * kMirror;
        node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
    }

    void readExtras(Node& node, const Value& extras) const {
        if (const Value* value = extras.find("castShadows")) node.castShadows = value->asBool();
        if (const Value* value = extras.find("receiveShadows")) node.receiveShadows = value->asBool();
        if (const Value* value = extras.find("maxDistance")) node.maxDistance = value->asFloat();
        if (const Value* value = extras.find("from")) node.from = value->asFloat();
        if (const Value* value = extras.find("to")) node.to = value->asFloat();
        if (const Value* levels = extras.find("levels")) {
            // Levels name meshes by their index in the file, which works as all meshes are read
            // before the nodes.
            for (const Value& level : levels->asList())
                node.levels.push_back({at(meshes_, level.at("mesh").asInt()), level.at("from").asFloat()});
        }
    }

    // Reads a node and, by recursion, its children. Distance and shadow settings start from the
    // parent's and may be replaced by extras before the children inherit them.
    Node readNode(int index, const Node& parent, const std::string& parentPath) {
        const auto& source = at(file_.nodes, index);
        Node node{.name = source.name.empty() ? "node" + std::to_string(index) : source.name,
                  .maxDistance = parent.maxDistance,
                  .castShadows = parent.castShadows,
                  .receiveShadows = parent.receiveShadows};
        const std::string path = parentPath + node.name;
        // Also ends the recursion if the nodes form a loop.
        if (!nodePaths_.emplace(index, path).second) fail("a node has two parents");
        if (source.mesh >= 0) node.mesh = at(meshes_, source.mesh);
        readPlacement(node, source);
        readExtras(node, extrasOf(source.extras_json_string));
        for (int child : source.children) node.children.push_back(readNode(child, node, path + "/"));
        return node;
    }

    AnimationClip readClip(const tinygltf::Animation& source) const {
        AnimationClip clip{.name = source.name};
        for (const auto& channel : source.channels) {
            const auto path = nodePaths_.find(channel.target_node);
            // Skips nodes outside the chosen scene, which have no path, and morph weights.
            if (path == nodePaths_.end() || channel.target_path == "weights") continue;
            const auto& sampler = at(source.samplers, channel.sampler);
            AnimationClip::Track track{.path = path->second, .values = readAccessor(sampler.output)};
            for (Vec4 time : readAccessor(sampler.input)) track.times.push_back(time.x);
            // Cubic splines fail here, as they store three values for each key: 2 keys come with 6
            // values.
            if (track.times.size() != track.values.size()) fail("a clip needs one value for each key");

            if (channel.target_path == "scale") track.property = Property::Scale;
            if (channel.target_path == "translation") track.property = Property::Position;
            for (Vec4& value : track.values) {
                if (track.property == Property::Position) value *= Vec4(kMirror, 1);
                if (track.property == Property::Rotation) value *= kMirrorRotation;
            }
            // There is a last key, since readAccessor rejects empty accessors.
            clip.seconds = std::max(clip.seconds, track.times.back());
            clip.tracks.push_back(std::move(track));
        }
        return clip;
    }

    Assets& assets_;
    // Refers to the caller's string, so a reader must not outlive it.
    const std::string& path_;
    tinygltf::Model file_;
    // One for each image of the file, not for each glTF texture.
    std::vector<std::shared_ptr<Texture>> textures_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    // By node index, such as "house/door" for a child of a root node. Complete only once all nodes
    // are read.
    std::map<int, std::string> nodePaths_;
};

}  // namespace

std::shared_ptr<ModelFile> ModelFile::load(Assets& assets, const std::string& path) {
    return GltfReader(assets, path).read();
}

}  // namespace engine
