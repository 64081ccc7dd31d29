/*
 * Draws into the sprite's own texture by running each operation inside `drawInto`, and reads it
 * back the same way for saving. Nothing is cleared implicitly, so captures and stamps add to what
 * is there.
 */
#include "engine/scene/render_texture.h"

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {

RenderTexture::RenderTexture(Vec2 size)
    : Sprite(std::make_shared<Texture>(PixelSize{size}), PixelSize{size}) {}

void RenderTexture::clear(Colour colour) {
    renderer().drawInto(*texture(), [&] { renderer().clear(colour); });
}

void RenderTexture::capture(std::initializer_list<Node*> nodes) {
    renderer().drawInto(*texture(), [&] {
        for (Node* node : nodes) node->paint();
    });
}

void RenderTexture::stamp(Node& brush, const std::vector<Vec2>& positions) {
    renderer().drawInto(*texture(), [&] {
        for (const Vec2 at : positions) {
            // Positions are in the space of the brush's parent, and the brush is left at the last
            // one.
            brush.position = at;
            brush.paint();
        }
    });
}

Image RenderTexture::pixels() const {
    Image image;
    // `readPixels` takes no target, so it is called while this texture is the one drawn into.
    renderer().drawInto(*texture(), [&] { image = renderer().readPixels(); });
    return image;
}

bool RenderTexture::saveToFile(const std::string& name) const {
    const auto bytes = name.ends_with(".png") ? encodePng(pixels()) : encodeJpeg(pixels());
    if (!bytes) logWarning("cannot encode %s", name.c_str());
    // False if either encoding or writing fails; without bytes no write is tried.
    return bytes && files().write(name, *bytes);
}

}  // namespace engine
