#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/service.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/texture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

enum class Blend {
    Normal,
    Add,
    /// Makes what lies beneath transparent where the picture is opaque.
    Erase,
};

/// What a parent imposes on the drawing of everything inside it.
struct DrawState {
    std::optional<Rect> clip{};
    std::optional<Wave> wave{};
};

/// Draws textures, on the screen or into another texture.
class Renderer : public Service<Renderer> {
public:
    /// Takes the first driver that can erase; throws if none can.
    explicit Renderer(SDL_Window* window);

    /// The drawable size at launch. A resized window shows that view letterboxed.
    PixelSize viewSize() const { return viewSize_; }

    void clear(Colour colour);
    /// Lays a colour over everything drawn so far.
    void cover(Colour colour);
    void setState(const DrawState& state);
    /// Draws all the quads at once.
    void draw(Texture& texture, std::span<const Quad> quads, Blend blend = Blend::Normal);
    /// Sends what `work` draws, clears or reads to `target` in place of the screen.
    void drawInto(Texture& target, const std::function<void()>& work);
    Image readPixels();
    /// Drawing is only queued; this waits until it is done.
    void finish();
    void present();

private:
    friend class Texture;
    using Handle = std::shared_ptr<SDL_Texture>;

    Handle makeTexture(PixelSize size, int access);
    Handle upload(const Image& image);
    Handle makeTarget(PixelSize size);
    Handle halved(SDL_Texture* source);
    SDL_Texture* levelFor(Texture& texture, float magnification);
    void withTarget(SDL_Texture* target, const std::function<void()>& work);

    std::shared_ptr<SDL_Renderer> sdl_;
    PixelSize viewSize_{};
    PixelSize targetSize_{};
    DrawState state_;
};

inline Renderer& renderer() {
    return Renderer::current();
}

}  // namespace engine
