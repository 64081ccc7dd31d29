/*
 * Draws one texture over the node's content size, faded by the node's opacity.
 */
#include "engine/scene/sprite.h"

namespace engine {

Sprite::Sprite(const std::string& file) : Sprite(nullptr, {}) {
    setPicture(file);
}

Sprite::Sprite(TexturePtr texture, Vec2 size) : texture_(std::move(texture)) {
    anchor = {0.5f, 0.5f};
    contentSize = size;
}

void Sprite::setPicture(const std::string& file) {
    picture_ = file;
    texture_ = textureCache().get(file);
    // Sizes are in units: at 2 pixels per unit, a 100 by 60 texture measures 50 by 30.
    contentSize = Vec2{texture_->size()} / pixelsPerUnit;
}

void Sprite::draw(const Transform& toScreen) {
    if (texture_) drawTexture(*texture_, toScreen, {{}, contentSize});
}

void Sprite::drawTexture(Texture& texture, const Transform& toScreen, const Rect& box) const {
    // Opacity counts to 255, so 51 becomes an alpha of 0.2.
    const Quad quad{toScreen, box, {1, 1, 1, static_cast<float>(opacity) / 255}};
    renderer().draw(texture, {&quad, 1}, blend);
}

}  // namespace engine
