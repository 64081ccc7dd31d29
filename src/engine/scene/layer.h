#pragma once

#include "engine/scene/node.h"

namespace engine {

/// One finger, in the space of the screen.
struct Touch {
    int id = 0;
    Vec2 location{};
    Vec2 previous{};
};

/// A node that hears touches and keys: the base of scenes' content and of overlays.
class Layer : public Node {
public:
    /// The switch of the three touch handlers. While it is off they get nothing at all.
    struct {
        bool enabled = true;
    } touchListener;

    /// Builds the layer. `create` calls it once construction is complete.
    virtual void init() {}

    /// A layer sees every touch that no widget above it has taken, and passes it on.
    virtual void onTouchesBegan(const Touch& /*touch*/) {}
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onKeyReleased() {}
};

/// The root of what is on the screen.
class Scene : public Node {};

/// A new layer, set up.
template <class L>
std::unique_ptr<L> create() {
    auto layer = std::make_unique<L>();
    static_cast<Layer&>(*layer).init();
    return layer;
}

/// A new scene whose only child is a new layer.
template <class L>
std::unique_ptr<Scene> createScene() {
    auto scene = std::make_unique<Scene>();
    scene->add(create<L>());
    return scene;
}

}  // namespace engine
