/*
 * Turns particles and 3D text into loose triangles in eye space, appended to a view's DrawQueue.
 * Each call moves its component relative to the eye, works out edges or quads, and passes them
 * through a Batch, which ends by queuing one draw over the indices it has added. The queue
 * receives pointers to materials owned by Sprites, so these must outlive the drawing. beginFrame
 * empties the list of particle materials and therefore belongs before a frame's first
 * addParticles, once the draws of the frame before are done.
 */
#include "engine/render/frame/sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text3d.h"

namespace engine {
namespace {

using Sprite = ParticleSystem::Sprite;

/// 3D text is rasterised once, at this many pixels to the em, and scaled.
constexpr int kLetterSize = 40;
constexpr int kLetterPadding = 4;
/// Text whose em is fewer pixels high is left out.
constexpr float kSmallestText = 1.5f;
/// A particle is drawn at least so many pixels wide, and fainter to make up for it, so that it does not
/// blink.
constexpr float kNarrowest = 2;
/// Text goes after the other blended surfaces when it is to show through them.
constexpr int kOnTopOrder = 100;

/// White, fading out from the middle, with a slightly lumpy rim.
Bitmap makePuff() {
    // `lumps` stays between -1 and 1, so the distance from the middle is multiplied by 1.0 to 1.2
    // and the puff ends at a radius between about 0.83 and 1. The border pixels thus come out
    // clear, and no square outline shows.
    constexpr int kSide = 64;
    Bitmap puff{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 p = (Vec2(x, y) + 0.5f) / (kSide / 2.0f) - 1.0f;
            const float lumps =
                std::sin(7 * p.x + 3 * std::sin(5 * p.y)) * std::sin(6 * p.y + 2 * std::sin(4 * p.x));
            const float opacity = 1 - glm::smoothstep(0.1f, 1.0f, glm::length(p) * (1.1f + 0.1f * lumps));
            puff.pixels.insert(puff.pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(255 * opacity)});
        }
    }
    return puff;
}

/// Gathers the loose geometry of one draw.
class Batch {
public:
    // Remembers where the indices stood, so that finish() covers just what came after. Nothing
    // else may append loose indices to the queue while a batch is open.
    explicit Batch(DrawQueue& queue) : queue_(queue), first_(queue.looseIndices.size()) {}

    /// The two ends of an edge.
    void addEdge(Vec3 middle, Vec3 halfWidth, Vec2 startUv, Vec2 endUv, Vec4 color) {
        // The end at minus `halfWidth` goes in first; joinEdges() relies on that order.
        for (const auto& [position, uv] :
             {std::pair(middle - halfWidth, startUv), {middle + halfWidth, endUv}}) {
            queue_.looseVertices.push_back({.position = position, .uv = uv, .color = toVertexColor(color)});
            bounds_.include(position);
        }
    }

    /// Fills the space between the last two edges.
    void joinEdges() {
        // Needs two edges, which are four vertices. With 10 vertices in the queue `a` is 6: 6 and
        // 7 are the earlier edge, 8 and 9 the later one, and the triangles 6 7 8 and 7 9 8 share
        // the diagonal from 7 to 8.
        const auto a = static_cast<std::uint32_t>(queue_.looseVertices.size() - 4);
        queue_.looseIndices.insert(queue_.looseIndices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }

    void addQuad(Vec3 middle, Vec3 halfWidth, Vec3 halfHeight, const Rect& uv, Vec4 color) {
        addEdge(middle + halfHeight, halfWidth, uv.low(), {uv.high().x, uv.y}, color);
        addEdge(middle - halfHeight, halfWidth, {uv.x, uv.high().y}, uv.high(), color);
        joinEdges();
    }

    void finish(const Material& material, bool letters) {
        queue_.add({.first = static_cast<std::uint32_t>(first_),
                    .count = static_cast<std::uint32_t>(queue_.looseIndices.size() - first_),
                    .material = &material,
                    .box = {bounds_.center(), bounds_.halfSize()},
                    .letters = letters});
    }

private:
    DrawQueue& queue_;
    std::size_t first_;
    Bounds bounds_;
};

/// Widens a particle that is too small to hit a pixel, and fades one that is about to fill the picture.
void fitToView(Sprite& sprite, const View& view) {
    // The position must already be in eye space, where its length is the distance to the eye.
    const float distance = glm::length(sprite.position);
    const float narrowest = kNarrowest * view.pixelSize(distance);
    if (sprite.size < narrowest) {
        // Half the narrowest width gives half the opacity. The ratio has to be taken before the
        // size is overwritten.
        sprite.color.a *= sprite.size / narrowest;
        sprite.size = narrowest;
    }
    // A particle of size 2 is gone at a distance of 1 and untouched from 2.4 on. Without
    // perspective nothing grows as it comes nearer, so there is nothing to fade.
    if (!view.orthographic) sprite.color.a *= glm::smoothstep(0.5f, 1.2f, distance / sprite.size);
}

// Written as a negation so that an opacity that is not a number counts as invisible too.
bool invisible(const Sprite& sprite) {
    return !(sprite.color.a > 0.01f);
}

/// Of length 1, square to `along` and to the line of sight.
Vec3 sideways(Vec3 along, Vec3 position, const View& view) {
    // In eye space the position is itself the line of sight. Without perspective all lines of
    // sight run along `forward`.
    const Vec3 side = normalized(glm::cross(along, view.orthographic ? view.forward : position));
    // There is no such side when `along` is zero or points straight along the line of sight; the
    // view's right stands in.
    return side == Vec3(0) ? view.right : side;
}

// Culls, sorts and adds one quad for each sprite left. A `streakTime` of 0 gives plain squares
// turned by their own angle.
void addSquares(Batch& batch, std::vector<Sprite>& sprites, float streakTime, const View& view) {
    std::erase_if(sprites, [&](const Sprite& sprite) {
        // A generous radius: a corner lies no farther out than 0.71 times the size plus half the
        // streak.
        const float reach = sprite.size + glm::length(sprite.velocity) * streakTime;
        return invisible(sprite) || !view.sees({sprite.position, Vec3(reach)});
    });
    // Farthest first, because blended surfaces must be painted from back to front.
    std::ranges::sort(sprites, {},
                      [&](const Sprite& sprite) { return -glm::dot(sprite.position, view.forward); });
    for (const Sprite& sprite : sprites) {
        const float angle = glm::radians(sprite.degrees), half = sprite.size / 2;
        const Vec3 stretch = sprite.velocity * (streakTime / 2);
        const Vec3 sight = view.orthographic || streakTime == 0 ? view.forward : normalized(sprite.position);
        // A sprite that stands still has no direction to stretch in, so it is turned by its angle
        // even in a streaking system.
        const Vec3 across = stretch == Vec3(0) ? view.right * std::cos(angle) + view.up * std::sin(angle)
                                               : sideways(stretch, sprite.position, view);
        // For a streak, the cross product points the way the motion appears on screen, so adding
        // `stretch` lengthens the quad and does not skew it back. A speed of 4 with a streak time
        // of 0.1 adds 0.2 at either end.
        batch.addQuad(sprite.position, across * half, glm::cross(sight, across) * half + stretch,
                      {0, 0, 1, 1}, toVec4(sprite.color));
    }
}

// One edge per sprite, in the order of the list, which is the band's course and must not be
// sorted. A lone sprite adds an edge but no triangles.
void addRibbon(Batch& batch, const std::vector<Sprite>& sprites, const View& view) {
    Vec3 lastSide(0);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite &sprite = sprites[i], &before = sprites[i == 0 ? 0 : i - 1];
        // Runs from the sprite before to the one after, which smooths the bends; at the two ends
        // the sprite itself takes the place of the missing neighbour.
        const Vec3 along = sprites[std::min(i + 1, sprites.size() - 1)].position - before.position;
        const Vec3 side = sideways(along, sprite.position, view);
        // The cross product can flip from one sprite to the next. Keeping each side on the same
        // half as the last one stops the band from crossing itself.
        lastSide = side * signOf(glm::dot(side, lastSide));
        // Wandering over the middle of the texture makes the band billow.
        const float v = 0.35f + 0.3f * sprite.degrees / 360;
        batch.addEdge(sprite.position, lastSide * (sprite.size / 2), {0, v}, {1, v}, toVec4(sprite.color));
        // Invisible sprites still add their edge, since joinEdges() takes the last two. Only a
        // stretch with both ends invisible is left open.
        if (i > 0 && !(invisible(sprite) && invisible(before))) batch.joinEdges();
    }
}

}  // namespace

Sprites::Sprites(Fonts& fonts)
    : fonts_(fonts), atlas_(fonts, kLetterPadding), puff_(Texture::fromBitmap(makePuff())) {
    text_.lit = false;
    text_.fog = false;
    text_.blend = Blend::Alpha;
    text_.doubleSided = true;
    text_.depthBias = 1;
    // Copied after the shared settings are made, so that the two differ only in depth test and
    // order.
    textOnTop_ = text_;
    textOnTop_.depthTest = false;
    textOnTop_.order = kOnTopOrder;
}

void Sprites::beginFrame() {
    atlas_.beginFrame();
    materials_.clear();
}

// Adjusts a copy, so the system's own material stays as it is. The list is a deque because the
// references given out must survive later additions.
const Material& Sprites::materialFor(const ParticleSystem& system) {
    Material& material =
        system.material ? materials_.emplace_back(*system.material) : materials_.emplace_back();
    if (!material.texture) material.texture = puff_;
    if (!material.blended()) material.blend = Blend::Alpha;
    material.lit = false;
    material.doubleSided = true;
    return material;
}

void Sprites::addParticles(const Stage::Entry<ParticleSystem>& entry, const View& view,
                           const Daylight& daylight, DrawQueue& queue) {
    const ParticleSystem& system = *entry.component;
    std::vector<Sprite> sprites = system.sprites();
    if (sprites.empty()) return;

    const Pose& frame = system.frameObject().drawnPose();
    // Additive particles count as giving light themselves, so daylight does not darken them. The
    // light goes into the vertex colours here, which is why materialFor() switches lighting off.
    const bool lit = !system.material || (system.material->lit && system.material->blend != Blend::Additive);
    const Vec3 light = lit ? glm::min(daylight.diffuse(), 1.0f) : Vec3(1);
    for (Sprite& sprite : sprites) {
        // The large world positions are subtracted in double precision, and only the small
        // remainder is narrowed to float.
        sprite.position = frame.position - view.eye + DVec3(frame.rotation * sprite.position);
        sprite.velocity = frame.rotation * sprite.velocity;
        sprite.color = {sprite.color.r * light.r, sprite.color.g * light.g, sprite.color.b * light.b,
                        sprite.color.a};
        fitToView(sprite, view);
    }

    Batch batch(queue);
    if (system.style == ParticleStyle::Ribbon) {
        addRibbon(batch, sprites, view);
    } else {
        addSquares(batch, sprites, system.style == ParticleStyle::Streak ? system.streakTime : 0, view);
    }
    batch.finish(materialFor(system), false);
}

void Sprites::addText(const Stage::Entry<Text3D>& entry, const View& view, DrawQueue& queue) {
    const Text3D& text = *entry.component;
    const Vec3 origin = entry.pose->position - view.eye;
    Vec3 right = entry.pose->axes[0] * text.size, up = entry.pose->axes[1] * text.size;
    // The em's size in the world, measured before faceCamera replaces the axes, so that turned
    // text keeps its size.
    const float width = glm::length(right), height = glm::length(up);
    if (height < kSmallestText * view.pixelSize(glm::length(origin)) ||
        !view.sees({origin, Vec3(std::max(width, height) * static_cast<float>(text.text.size()))}))
        return;
    if (text.faceCamera) {
        right = view.right * width;
        up = view.up * height;
    }
    // The layout counts in pixels of the rasterised size, so each axis becomes the length of one
    // such pixel: an em of 2 units gives 0.05.
    right /= kLetterSize;
    up /= kLetterSize;

    Batch batch(queue);
    const TextFormat format{text.font, kLetterSize, text.align, text.verticalAlign, text.lineSpacing};
    for (const TextLayout::Letter& letter : fonts_.layOut(text.text, format).letters) {
        const GlyphAtlas::Glyph glyph = atlas_.glyph(text.font, letter.code, kLetterSize);
        // The layout's y runs downwards, hence the minus before `up` below.
        const Vec2 middle = letter.pen + glyph.place.centre(), half = glyph.place.size() / 2.0f;
        batch.addQuad(origin + right * middle.x - up * middle.y, right * half.x, up * half.y, glyph.uv,
                      toVec4(text.color));
    }
    batch.finish(text.onTop ? textOnTop_ : text_, true);
}

}  // namespace engine
