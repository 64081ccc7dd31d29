#pragma once

#include "engine/core/service.h"
#include "engine/scene/touch_router.h"

namespace engine {

/// Runs one scene at a time, and takes the game from one to the next.
class Director : public Service<Director> {
public:
    Vec2 visibleSize() const;

    /// Null until the first scene is shown. During a fade, the scene being left.
    Scene* runningScene() const { return running_.get(); }

    /// Shows `scene` from the end of this frame, or fades to it through black. Both scenes run
    /// meanwhile, input is ignored, and a second change is dropped.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
    bool isChangingScene() const { return next_ != nullptr; }

    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float animationInterval() const { return animationInterval_; }
    /// Stops time and drawing until `startAnimation`.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the frame loop to finish.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    void touch(TouchPhase phase, int id, Vec2 location);
    /// False once that touch is over, even if it was cancelled or no layer heard its end.
    bool isFingerDown(int id) const { return touches_.isDown(id); }
    void releaseKey();
    void advance(float seconds);
    void draw();

    /// Keeps a removed node alive until the end of the frame.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }

private:
    bool acceptsInput() const { return running_ && !next_ && animating_; }

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::vector<std::unique_ptr<Node>> discarded_;
    TouchRouter touches_;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    float animationInterval_ = 1.0f / 30;
    bool animating_ = true;
    bool ended_ = false;
};

inline Director& director() {
    return Director::current();
}

}  // namespace engine
