#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file);
    Sprite(TexturePtr texture, Vec2 size);

    Blend blend = Blend::Normal;

    /// Shows another packaged picture, and takes its size.
    void setPicture(const std::string& file);
    /// The packaged picture last given.
    const std::string& picture() const { return picture_; }

    /// Shows a texture stretched to the sprite's present size; null shows nothing.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const TexturePtr& texture() const { return texture_; }

protected:
    void draw(const Transform& toScreen) override;
    void drawTexture(Texture& texture, const Transform& toScreen, const Rect& box) const;

private:
    std::string picture_;
    TexturePtr texture_;
};

}  // namespace engine
