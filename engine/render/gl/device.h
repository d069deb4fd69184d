#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/gl/context.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"

namespace engine {

class GlyphAtlas;

/// The driver's copies of the assets. Each is made when first drawn and goes when its asset does.
///
/// Depth is reversed everywhere: 1 is near, 0 is far.
class Device {
public:
    /// What a camera has drawn into a render target.
    struct Target {
        Surface surface;
        std::weak_ptr<const Texture> texture;
        /// The frame in which it was last drawn.
        std::optional<std::uint64_t> drawnIn;
    };

    explicit Device(const Assets& shaders);

    const GlAbilities& abilities() const { return abilities_; }
    const QualityPreset& quality() const { return *quality_; }
    void beginFrame(int quality);

    /// Turns a projection into the depth convention of this device.
    DMat4 reversedDepth(const DMat4& projection) const;

    Program& program(const std::string& path, const std::string& defines = "");
    const Geometry& geometry(const Mesh& mesh);
    void draw(const Geometry& geometry, Mesh::Primitive primitive, std::uint32_t first, std::uint32_t count);

    /// A render target that nothing has drawn into is black and clear; nullptr is white.
    void bind(int unit, const Texture* texture, bool clamp);
    /// `reduced` keeps small copies too, for letters that are scaled down.
    void bind(int unit, GlyphAtlas& atlas, bool reduced);
    Target& target(const Texture& texture, Vec2 size);

    DrawStats stats;

private:
    template <class Source, class Copy>
    struct Cached {
        std::weak_ptr<const Source> source;
        Copy copy;
    };

    struct UploadedTexture {
        GlTexture name;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    GLuint textureName(const Texture& texture);
    void dropUnseenTextures();
    void applyFiltering();

    const Assets& shaders_;
    GlAbilities abilities_;
    const QualityPreset* quality_ = nullptr;
    std::uint64_t frame_ = 0;
    std::map<std::string, Program> programs_;
    std::unordered_map<const Mesh*, Cached<Mesh, Geometry>> meshes_;
    std::unordered_map<const Texture*, Cached<Texture, UploadedTexture>> textures_;
    std::unordered_map<const GlyphAtlas*, GlTexture> atlases_;
    std::map<std::string, Target> targets_;
    GlSampler repeating_, clamped_, fullSize_, letters_;
    std::shared_ptr<Texture> white_, clear_;
};

}  // namespace engine
