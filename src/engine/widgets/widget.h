#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// Makes a node one that takes a touch for itself, keeping it from everything beneath.
class Widget {
public:
    virtual ~Widget() = default;

    /// Unlike `Node::enabled`, this does not pass to the children.
    bool touchEnabled = true;

    /// A widget follows one finger at a time.
    virtual void press(const Touch& touch) = 0;
    virtual void drag(const Touch& touch) = 0;
    virtual void release(const Touch& touch) = 0;
    virtual void cancel() = 0;

    /// Whether it has taken its finger from the widget inside it that was pressed.
    virtual bool isScrolling() const { return false; }
};

/// Whether the node is a widget that is switched on, with no hidden or disabled ancestor.
bool takesTouches(const Node& node);

/// Whether the point lies in the node's content, and in that of every list around it.
bool isUnderFinger(const Node& node, Vec2 worldPoint);

}  // namespace engine
