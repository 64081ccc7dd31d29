#pragma once

#include <map>

#include "engine/scene/layer.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Takes each touch down through a scene from its topmost node. Every listening layer on the way
/// sees it; the first widget that it hits keeps it.
class TouchRouter {
public:
    void route(Scene& scene, TouchPhase phase, int id, Vec2 location);

    /// Lets go of every finger that is down. Layers are not told.
    void cancelAll();

    bool isDown(int id) const { return fingers_.contains(id); }

private:
    struct Finger {
        Vec2 location{};
        /// The widget that the touch hit, if it hit one. Layers beneath that never see it.
        std::optional<std::weak_ptr<Node>> keeper{};
        /// That widget and the list around it, for as long as each follows this finger.
        std::weak_ptr<Node> widget{}, list{};
    };

    void begin(Scene& scene, const Touch& touch);
    /// Returns the widget if it is free to follow the finger.
    std::weak_ptr<Node> press(Node* widget, const Touch& touch) const;
    static void tellLayers(Scene& scene, const Finger& finger, TouchPhase phase,
                           const Touch& touch);
    void cancel(int id);

    std::map<int, Finger> fingers_;
};

}  // namespace engine
