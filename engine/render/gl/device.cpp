/*
 * Keeps the driver's copies of meshes, textures, glyph atlases and render targets, uploading each
 * when it is first asked for. Meshes and textures are found by address and checked through a weak
 * pointer, render targets by name. beginFrame() drops what has expired, evicts idle textures and
 * applies the quality preset; it must run before drawing, as there is no preset until then. The
 * constructor sets the depth state that goes with reversedDepth().
 */
#include "engine/render/gl/device.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>

#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

/// Beyond this many halvings, neighbouring letters of an atlas would run together.
constexpr int kLetterLevels = 4;
/// Beyond this many bytes, textures that have not been drawn for some frames make room. They are uploaded
/// again when they are next seen.
constexpr std::size_t kTextureBudget = 60 << 20;
constexpr std::uint64_t kFramesKept = 30;

void configure(GLuint sampler, GLint minify, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minify);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

void upload(const Bitmap& bitmap) {
    // A full chain down to one pixel: a longer side of 64 gives 7 levels, one of 700 gives 10.
    // glTexStorage2D fixes the count for good.
    const auto levels =
        static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(bitmap.width, bitmap.height))));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, bitmap.width, bitmap.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

/// The one channel of an atlas reads as the opacity of white.
void allocateAtlas(int levels) {
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// The entry for `source`, and whether it is new. An address may have been reused by a later asset.
template <class Cache, class Source>
auto entryFor(Cache& cache, const Source& source) {
    auto& entry = cache[&source];
    // A new entry's empty weak pointer counts as expired too, so one test covers both a first use
    // and a reused address.
    const bool fresh = entry.source.expired();
    // Assigning the whole entry also replaces the old copy, so nothing of the former asset
    // remains.
    if (fresh) entry = {source.weak_from_this()};
    return std::pair(&entry.copy, fresh);
}

}  // namespace

Device::Device(const Assets& shaders)
    : shaders_(shaders),
      abilities_(GlAbilities::probe()),
      white_(Texture::fromBitmap({1, 1, {255, 255, 255, 255}})),
      clear_(Texture::fromBitmap({1, 1, {0, 0, 0, 0}})) {
    // The other two samplers depend on the quality preset and are set by applyFiltering().
    configure(fullSize_, GL_LINEAR, GL_CLAMP_TO_EDGE);
    configure(letters_, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    glDisable(GL_DITHER);
    // With reversed depth the far end is 0, so the buffer is cleared to 0 and larger values win.
    glClearDepthf(0);
    glDepthFunc(GL_GEQUAL);
}

void Device::beginFrame(int quality) {
    stats = {};
    const auto expired = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, expired);
    std::erase_if(textures_, expired);
    std::erase_if(targets_, [](const auto& entry) { return entry.second.texture.expired(); });
    ++frame_;
    dropUnseenTextures();
    // `quality` must be a valid index into the presets. The first call finds a null preset, so the
    // filtering is set at least once.
    if (std::exchange(quality_, &kQualityPresets[quality]) != quality_) applyFiltering();
}

void Device::dropUnseenTextures() {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : textures_) bytes += entry.copy.bytes;
    while (bytes > kTextureBudget) {
        const auto oldest = std::ranges::min_element(
            textures_, {}, [](const auto& entry) { return entry.second.copy.lastFrame; });
        // If even the oldest was drawn recently, all were, and the budget is exceeded rather than
        // uploading the same textures over and over. In frame 100 a texture last drawn in 69 may
        // go, one from 70 stays.
        if (frame_ - oldest->second.copy.lastFrame <= kFramesKept) return;
        bytes -= oldest->second.copy.bytes;
        textures_.erase(oldest);
    }
}

void Device::applyFiltering() {
    const GLint minify = quality_->trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    configure(repeating_, minify, GL_REPEAT);
    configure(clamped_, minify, GL_CLAMP_TO_EDGE);
    if (abilities_.anisotropy <= 1) return;
    const float anisotropy = std::min(static_cast<float>(quality_->anisotropy), abilities_.anisotropy);
    for (GLuint sampler : {GLuint(repeating_), GLuint(clamped_)})
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

DMat4 Device::reversedDepth(const DMat4& projection) const {
    DMat4 reversal(1);
    // The projection's depth runs from -1 at the near plane to 1 at the far one. With unit depth,
    // -0.5 z + 0.5 w turns that into 1 and 0; otherwise the sign flips, and the usual mapping to
    // the depth buffer gives 1 and 0 again.
    reversal[2][2] = abilities_.unitDepth ? -0.5 : -1;
    reversal[3][2] = abilities_.unitDepth ? 0.5 : 0;
    return reversal * projection;
}

Program& Device::program(const std::string& path, const std::string& defines) {
    // Builds a program only for a new pair of path and defines. Map entries do not move, so the
    // references stay good as others are added.
    return programs_.try_emplace(path + defines, shaders_, path, defines).first->second;
}

const Geometry& Device::geometry(const Mesh& mesh) {
    const auto [geometry, fresh] = entryFor(meshes_, mesh);
    if (fresh) geometry->upload(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    return *geometry;
}

void Device::draw(const Geometry& geometry, Mesh::Primitive primitive, std::uint32_t first,
                  std::uint32_t count) {
    geometry.draw(primitive, first, count);
    ++stats.draws;
    if (primitive == Mesh::Primitive::Triangles) stats.triangles += static_cast<int>(count / 3);
}

GLuint Device::textureName(const Texture& texture) {
    if (texture.isRenderTarget()) {
        const auto target = targets_.find(texture.name);
        // `clear_` is an ordinary texture, so this goes only one level deep.
        return target == targets_.end() ? textureName(*clear_) : target->second.surface.texture();
    }
    const auto [uploaded, fresh] = entryFor(textures_, texture);
    if (fresh) {
        const Bitmap bitmap = texture.decode();
        // Binds to whichever unit is active. bind() selects its own unit first, so an upload does
        // not disturb the others.
        glBindTexture(GL_TEXTURE_2D, uploaded->name);
        upload(bitmap);
        // The reduced sizes add a third.
        uploaded->bytes = bitmap.pixels.size() * 4 / 3;
    }
    uploaded->lastFrame = frame_;
    return uploaded->name;
}

void Device::bind(int unit, const Texture* texture, bool clamp) {
    if (!texture) texture = white_.get();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textureName(*texture));
    // A render target has no reduced sizes, so it needs the sampler that does not ask for them.
    glBindSampler(unit, texture->isRenderTarget() ? fullSize_ : clamp ? clamped_ : repeating_);
}

void Device::bind(int unit, GlyphAtlas& atlas, bool reduced) {
    const auto [entry, fresh] = atlases_.try_emplace(&atlas);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry->second);
    glBindSampler(unit, reduced ? letters_ : fullSize_);
    // The first binding fixes the number of levels, so an atlas should be bound with the same
    // `reduced` each time.
    if (fresh) allocateAtlas(reduced ? kLetterLevels : 1);
    if (!atlas.takeChanged()) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSide, GlyphAtlas::kSide, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.coverage().data());
    if (reduced) glGenerateMipmap(GL_TEXTURE_2D);
}

Device::Target& Device::target(const Texture& texture, Vec2 size) {
    // A surface needs at least one pixel each way, even if the size rounds down to 0.
    const Surface::Format format{.width = std::max(1, static_cast<int>(size.x)),
                                 .height = std::max(1, static_cast<int>(size.y)),
                                 .floatDepth = abilities_.unitDepth};
    auto found = targets_.find(texture.name);
    // A changed size or depth format makes a new Target, which loses the old picture and its
    // `drawnIn`.
    if (found == targets_.end() || found->second.surface.format() != format)
        found = targets_.insert_or_assign(texture.name, Target{Surface(format)}).first;
    // Renewed on each call, because another texture may have taken over the name; beginFrame()
    // drops the target once this one is gone.
    found->second.texture = texture.weak_from_this();
    return found->second;
}

}  // namespace engine
