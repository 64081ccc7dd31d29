/*
 * Holds the running scene and at most one waiting scene. A change parks the new scene in `next_`;
 * `advance` moves both and promotes it once the fade time has passed, while `draw` paints one of
 * the two. Touches and keys get through only while no scene is waiting and time runs.
 */
#include "engine/scene/director.h"

#include <cmath>

#include "engine/graphics/renderer.h"

namespace engine {

Vec2 Director::visibleSize() const {
    return renderer().viewSize();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (next_) return;
    (running_ ? next_ : running_) = std::move(scene);
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0;
}

void Director::stopAnimation() {
    animating_ = false;
    touches_.cancelAll();
}

void Director::touch(TouchPhase phase, int id, Vec2 location) {
    if (acceptsInput()) touches_.route(*running_, phase, id, location);
}

void Director::releaseKey() {
    if (!acceptsInput()) return;
    std::vector<Layer*> layers;
    running_->forEach([&](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node)) layers.push_back(layer);
    });
    for (Layer* layer : layers) layer->onKeyReleased();
}

void Director::advance(float seconds) {
    if (!running_ || !animating_) return;
    // Read before the update, so a change requested during it starts its fade clock in the next
    // frame.
    const bool wasChanging = isChangingScene();
    running_->advance(seconds);
    if (wasChanging) {
        next_->advance(seconds);
        fadeElapsed_ += seconds;
    }
    discarded_.clear();
    if (!next_) return;
    touches_.cancelAll();
    constexpr float roundingTolerance = 1e-5f;
    if (fadeElapsed_ + roundingTolerance < fadeSeconds_) return;
    running_ = std::move(next_);
    textureCache().removeUnusedTextures();
}

void Director::draw() {
    renderer().clear({0, 0, 0, 1});
    if (!running_) return;
    const float fade = next_ && fadeSeconds_ > 0 ? fadeElapsed_ / fadeSeconds_ : 0;
    (fade < 0.5f ? running_ : next_)->paint();
    // At a fade of 0.25 the old scene is half black; at 0.5 the black is complete and hides the
    // switch.
    if (fade > 0) renderer().cover({0, 0, 0, 1 - std::abs(2 * fade - 1)});
}

}  // namespace engine
