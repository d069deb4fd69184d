#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class LoadContext;
class Value;

enum class Blend {
    Opaque,
    /// Opaque, with holes where the opacity is below one half.
    Cutout,
    Alpha,
    Additive
};

constexpr std::array<std::string_view, 4> enumNames(Blend) {
    return {"opaque", "cutout", "alpha", "additive"};
}

/// How a surface looks. In content it is the path of a YAML file, or the same map written in place.
struct Material : Asset {
    static std::shared_ptr<Material> load(Assets& assets, const std::string& path);
    static std::shared_ptr<Material> fromValue(const Value& map, const LoadContext& context);
    /// Sets the fields that the map names.
    void read(const Value& map, Assets& assets);
    void describe(Fields& fields);

    /// Multiplied by the texture and the mesh's vertex colours.
    Color color;
    std::shared_ptr<Texture> texture;
    Vec2 tiling{1}, offset{0};
    /// Whether the texture's edge pixels continue beyond it, instead of the texture repeating.
    bool clamp = false;
    /// Fine grain for ground, laid over the mesh's x and z; mid grey changes nothing.
    std::shared_ptr<Texture> detail;
    /// Mesh units that one repeat of `detail` covers.
    float detailSize = 16;

    bool lit = true;
    /// Light that the surface gives off, multiplied by `emissiveTexture` if there is one.
    Color emissive = colors::kBlack;
    std::shared_ptr<Texture> emissiveTexture;
    /// The least light it is ever seen in, 0 to 1: keeps instrument panels readable at night.
    float backlight = 0;
    /// Strength of the sun's highlight, 0 to 1, and its tightness.
    float specular = 0, shininess = 24;
    /// How much of the sky it mirrors at a glancing angle, 0 to 1.
    float reflectivity = 0;
    /// Whether fog and haze veil it.
    bool fog = true;

    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    /// Wins over surfaces in the same plane with a lower value: 1, 2, 3... for markings and decals.
    float depthBias = 0;
    /// Among the opaque surfaces, and among the blended ones, a higher order is drawn later.
    int order = 0;
    /// Diameter in world units of the round dots of a mesh made of points. They never vanish with distance.
    float pointSize = 1;

    /// Path of a shader to use instead of the standard one. It gets the values below as uniforms.
    std::string shader;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, Vec4, std::less<>> vectors;
    std::map<std::string, float, std::less<>> floats;
    /// Notes for the code that drives the material.
    std::map<std::string, std::string, std::less<>> tags;

    bool blended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
    /// Zero or empty if there is no such entry.
    Vec4 vector(std::string_view key) const;
    float number(std::string_view key) const;
    std::string tag(std::string_view key) const;
};

}  // namespace engine
