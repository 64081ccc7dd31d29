/*
 * Draws textured quads through SDL, with positions counted from the lower left until they are
 * flipped for SDL at the last moment. A draw waits for the texture's decoding, gathers all quads
 * into one mesh, picks a copy of the texture that suits the drawn size, and submits everything in
 * a single call. Drawing into a texture goes through `withTarget`, which swaps the target, its
 * size and the draw state, and puts them back afterwards, so such passes can nest.
 */
#include "engine/graphics/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Colours arrive premultiplied, so the source is never multiplied by its alpha here. Erase adds
// nothing and keeps only 1 - alpha of what lies beneath: an opaque pixel leaves 0, a clear one
// changes nothing.
SDL_BlendMode blendMode(Blend blend) {
    const auto source = blend == Blend::Erase ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    const auto beneath =
        blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, beneath, SDL_BLENDOPERATION_ADD, source, beneath,
                                      SDL_BLENDOPERATION_ADD);
}

// Alpha scales the colours but itself only once, thanks to the 1 in its place: {1, 0, 0, 0.2}
// becomes {51, 0, 0, 51}. Clamping comes first because larger values would not fit a byte.
SDL_Color premultiplied(Colour colour) {
    colour = glm::clamp(colour, 0.0f, 1.0f);
    const glm::vec<4, Uint8> bytes = glm::round(Colour{glm::vec3{colour}, 1} * colour.a * 255.0f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

PixelSize sizeOf(SDL_Texture* texture) {
    PixelSize size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

// A rejected candidate is destroyed at the end of its turn, before the next is created, as SDL
// allows a window only one renderer at a time.
std::shared_ptr<SDL_Renderer> firstRendererThatErases(SDL_Window* window) {
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_Renderer* made = SDL_CreateRenderer(window, driver, SDL_RENDERER_PRESENTVSYNC);
        if (!made) continue;
        std::shared_ptr<SDL_Renderer> candidate(made, SDL_DestroyRenderer);
        if (SDL_RenderTargetSupported(made) &&
            SDL_SetRenderDrawBlendMode(made, blendMode(Blend::Erase)) == 0) {
            return candidate;
        }
    }
    throw std::runtime_error("no usable renderer: OpenGL or OpenGL ES 2 is needed");
}

/// Triangles for one draw, in the target's pixels from its upper left.
struct Mesh {
    Vec2 target;
    const std::optional<Wave>& wave;
    std::vector<SDL_Vertex> vertices{};
    std::vector<int> indices{};
    /// Target pixels to a texture pixel, for the largest quad.
    float magnification = 0;

    // Only the part inside `content` is drawn, since the uploaded texture holds nothing else; the
    // transform still comes from the full source, so the picture stays in place. For a source from
    // (10, 0) to (60, 50) and a box from (0, 0) to (100, 100), the stretch is 2 and the offset
    // (-20, 0), which takes texture pixel 10 to 0 and 60 to 100.
    void add(const Quad& quad, const Rect& whole, const Rect& content) {
        const Rect source = quad.source.value_or(whole);
        const Rect shown = source.overlap(content);
        if (!shown.hasArea()) return;
        const Vec2 stretch = quad.box.size() / source.size();
        const Transform toTarget =
            quad.transform * makeTransform(quad.box.min - source.min * stretch, stretch);
        if (!transformed(toTarget, shown).intersects({{}, target})) return;
        // The lengths of the transform's first two columns are the scales along the texture's
        // axes, whatever the rotation. Keeping the greatest means that no quad gets a copy too
        // coarse for it.
        magnification = std::max(
            {magnification, glm::length(Vec2{toTarget[0]}), glm::length(Vec2{toTarget[1]})});

        // A wave bends the quad, so it needs a grid: 4 by 3 tiles make 20 vertices and 72 indices.
        // Without one, the four corners are enough.
        const PixelSize tiles = wave ? wave->tiles : PixelSize{1, 1};
        // Has to run before this quad's vertices are added, because it takes their current count
        // as the index of the first new one.
        addIndices(tiles);
        for (int row = 0; row <= tiles.y; ++row) {
            for (int column = 0; column <= tiles.x; ++column) {
                const Vec2 texel = glm::mix(shown.min, shown.max, Vec2{column, row} / Vec2{tiles});
                const Vec2 uv = (texel - content.min) / content.size();
                Vec2 at = transformed(toTarget, texel);
                if (wave) at = wave->displace(at, target);
                vertices.push_back(
                    {{at.x, target.y - at.y}, premultiplied(quad.tint), {uv.x, 1 - uv.y}});
            }
        }
    }

    // Two triangles to a tile, over rows of `tiles.x` + 1 vertices. With 8 vertices present and a
    // single tile, `low` is 8 and `high` 10, giving 8, 9, 10 and 10, 9, 11.
    void addIndices(PixelSize tiles) {
        for (int row = 0; row < tiles.y; ++row) {
            for (int column = 0; column < tiles.x; ++column) {
                const int low = static_cast<int>(vertices.size()) + row * (tiles.x + 1) + column;
                const int high = low + tiles.x + 1;
                indices.insert(indices.end(), {low, low + 1, high, high, low + 1, high + 1});
            }
        }
    }
};

}  // namespace

Renderer::Renderer(SDL_Window* window) : sdl_(firstRendererThatErases(window)) {
    // Loaded now, because images are decoded on several threads and this is not thread safe.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_GetRendererOutputSize(sdl_.get(), &viewSize_.x, &viewSize_.y);
    SDL_RenderSetLogicalSize(sdl_.get(), viewSize_.x, viewSize_.y);
    SDL_SetRenderDrawBlendMode(sdl_.get(), blendMode(Blend::Normal));
    targetSize_ = viewSize_;
}

void Renderer::clear(Colour colour) {
    const SDL_Color c = premultiplied(colour);
    SDL_SetRenderDrawColor(sdl_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_.get());
}

void Renderer::cover(Colour colour) {
    const SDL_Color c = premultiplied(colour);
    SDL_SetRenderDrawColor(sdl_.get(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl_.get(), nullptr);
}

// Uses `targetSize_`, which must therefore be up to date before the call. The edges are rounded
// rather than the size, so clips that share an edge still meet. In a target 600 high, a clip from
// 100 to 250 becomes a box at 350, 150 high.
void Renderer::setState(const DrawState& state) {
    state_ = state;
    const Rect whole{{}, targetSize_};
    const Rect clip = state.clip ? state.clip->overlap(whole) : whole;
    const PixelSize min = glm::round(clip.min);
    const PixelSize max = glm::round(clip.max);
    const SDL_Rect box{min.x, targetSize_.y - max.y, max.x - min.x, max.y - min.y};
    SDL_RenderSetClipRect(sdl_.get(), state.clip ? &box : nullptr);
}

void Renderer::draw(Texture& texture, std::span<const Quad> quads, Blend blend) {
    if (state_.clip && !state_.clip->overlap({{}, targetSize_}).hasArea()) return;
    // Must precede the mesh, as this fills in `content_`. A picture that could not be decoded
    // keeps an empty one, so the mesh stays empty and `levels_` is not touched.
    texture.finishDecoding();
    Mesh mesh{targetSize_, state_.wave};
    for (const Quad& quad : quads) mesh.add(quad, {{}, texture.size()}, texture.content_);
    if (mesh.indices.empty()) return;

    // Making a smaller copy changes `state_` for a while, and `mesh.wave` refers into it, so the
    // mesh has to be complete by now.
    SDL_Texture* level = levelFor(texture, mesh.magnification);
    // Blending would give the same pixels here, so it is switched off.
    const bool hidesAll = texture.opaque_ && blend == Blend::Normal &&
                          std::ranges::all_of(quads, [](const Quad& q) { return q.tint.a >= 1; });
    SDL_SetTextureBlendMode(level, hidesAll ? SDL_BLENDMODE_NONE : blendMode(blend));
    SDL_RenderGeometry(sdl_.get(), level, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

// Meant for textures made from a size. If SDL could not create the target, its handle is null and
// `work` is not run.
void Renderer::drawInto(Texture& target, const std::function<void()>& work) {
    if (target.levels_.front()) withTarget(target.levels_.front().get(), work);
}

Image Renderer::readPixels() {
    Image image(targetSize_);
    const SDL_Rect all{0, 0, image.size.x, image.size.y};
    SDL_RenderReadPixels(sdl_.get(), &all, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), all.w * 4);
    return image;
}

// Reading back even one pixel forces SDL to submit its queue and the driver to complete it.
void Renderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel{};
    SDL_RenderReadPixels(sdl_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Renderer::present() {
    SDL_RenderPresent(sdl_.get());
}

Renderer::Handle Renderer::makeTexture(PixelSize size, int access) {
    SDL_Texture* made =
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
    if (!made) return nullptr;
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    // A renderer takes its textures with it, and one kept in a global may be let go of later.
    return {made, [owner = std::weak_ptr(sdl_)](SDL_Texture* texture) {
                if (!owner.expired()) SDL_DestroyTexture(texture);
            }};
}

Renderer::Handle Renderer::upload(const Image& image) {
    Handle texture = makeTexture(image.size, SDL_TEXTUREACCESS_STATIC);
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.size.x * 4);
    return texture;
}

Renderer::Handle Renderer::makeTarget(PixelSize size) {
    Handle target = makeTexture(size, SDL_TEXTUREACCESS_TARGET);
    // A new target's contents are undefined until it is cleared.
    if (target) withTarget(target.get(), [this] { clear({}); });
    return target;
}

// Sizes round up, 5 to 3 and 1 to 1, so a side never reaches zero. Blending is off so that alpha
// is copied as it stands; `draw` sets the mode anew each time.
Renderer::Handle Renderer::halved(SDL_Texture* source) {
    Handle half = makeTarget((sizeOf(source) + 1) / 2);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    if (half) withTarget(half.get(), [&] { SDL_RenderCopy(sdl_.get(), source, nullptr, nullptr); });
    return half;
}

// At a magnification of 0.2, two halvings lead through 0.4 to 0.8, so level 2 is used. Copies are
// made in order and kept. Targets are left out, since drawing into them again would make their
// copies stale. Texture coordinates are fractions, so the same mesh fits every level.
SDL_Texture* Renderer::levelFor(Texture& texture, float magnification) {
    // Smooth sampling starts to skip pixels, and edges to look jagged, below half size.
    constexpr std::size_t mostHalvings = 3;
    std::size_t level = 0;
    while (!texture.isTarget_ && level < mostHalvings && magnification < 0.45f) {
        magnification *= 2;
        if (++level == texture.levels_.size()) {
            texture.levels_.push_back(halved(texture.levels_.back().get()));
        }
    }
    return texture.levels_[level].get();
}

void Renderer::withTarget(SDL_Texture* target, const std::function<void()>& work) {
    SDL_Texture* outerTarget = SDL_GetRenderTarget(sdl_.get());
    const PixelSize outerSize = std::exchange(targetSize_, sizeOf(target));
    const DrawState outerState = state_;
    SDL_SetRenderTarget(sdl_.get(), target);
    setState({});
    work();
    // Passes left queued behind one another keep their textures alive in a software driver.
    finish();
    SDL_SetRenderTarget(sdl_.get(), outerTarget);
    // The size goes back before the state, because `setState` flips the clip against it.
    targetSize_ = outerSize;
    setState(outerState);
}

}  // namespace engine
