#pragma once

#include "engine/scene/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A picture that fires when a finger is lifted inside it. Its content size is its touch box;
/// the picture is centred in that, unstretched.
class Button : public Sprite, public Widget {
public:
    explicit Button(const std::string& file) : Sprite(file) {}

    std::function<void()> onClick;

    /// The share by which the picture grows while held, unless there is a pressed picture.
    float pressZoom = 0.1f;

    void setPressedPicture(const std::string& file) { pressedTexture_ = textureCache().get(file); }

    void press(const Touch& /*touch*/) override { held_ = true; }
    void drag(const Touch& touch) override { held_ = isUnderFinger(*this, touch.location); }
    void release(const Touch& touch) override;
    void cancel() override { held_ = false; }

protected:
    void draw(const Transform& toScreen) override;

private:
    TexturePtr pressedTexture_;
    bool held_ = false;
};

}  // namespace engine
