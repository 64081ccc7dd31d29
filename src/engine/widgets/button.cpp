/*
 * Ends a press, clicking if the finger is still inside, and draws the picture for the held or idle
 * state.
 */
#include "engine/widgets/button.h"

namespace engine {

void Button::release(const Touch& touch) {
    held_ = false;
    if (onClick && isUnderFinger(*this, touch.location)) onClick();
}

void Button::draw(const Transform& toScreen) {
    Texture& shown = held_ && pressedTexture_ ? *pressedTexture_ : *texture();
    const float zoom = held_ && !pressedTexture_ ? 1 + pressZoom : 1;
    // With a pressZoom of 0.1, a held picture of 200 by 100 units is drawn 220 by 110.
    const Vec2 half = Vec2{shown.size()} / pixelsPerUnit * zoom / 2.0f;
    drawTexture(shown, toScreen, {centre() - half, centre() + half});
}

}  // namespace engine
