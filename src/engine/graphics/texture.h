#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/graphics/image.h"

struct SDL_Texture;

namespace engine {

/// Packaged pictures have this many pixels to a layout unit.
constexpr float pixelsPerUnit = 1.5f;

/// An image that can be drawn.
class Texture {
public:
    explicit Texture(Image image);
    /// Decodes a packaged file on another thread; only drawing it has to wait for that.
    explicit Texture(const std::string& asset);
    /// A transparent texture that can be drawn into.
    explicit Texture(PixelSize size);

    PixelSize size() const { return size_; }

private:
    friend class Renderer;

    /// An image cut down to the part that is not transparent, which is all that gets drawn.
    struct Cutout {
        Image image;
        PixelSize corner{};
        bool opaque = false;
    };

    static Cutout cutOut(Image image);
    void adopt(const Cutout& cutout);
    void finishDecoding();

    PixelSize size_{};
    std::string asset_;
    std::future<std::optional<Cutout>> decoding_;
    /// The cutout, then copies of half the size each, made when first drawn that small.
    std::vector<std::shared_ptr<SDL_Texture>> levels_;
    /// Where the cutout lies, in pixels from the lower left.
    Rect content_;
    bool opaque_ = false;
    bool isTarget_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The textures of packaged pictures, each loaded once.
class TextureCache : public Service<TextureCache> {
public:
    /// Never null: a missing picture is logged and has no size.
    TexturePtr get(const std::string& asset);

    /// Drops every texture that nothing else holds.
    void removeUnusedTextures();

private:
    std::map<std::string, TexturePtr> textures_;
};

inline TextureCache& textureCache() {
    return TextureCache::current();
}

/// The picture in a file of the writable directory; null if it is missing or damaged.
TexturePtr loadSavedTexture(const std::string& name);

}  // namespace engine
