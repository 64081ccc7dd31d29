#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace engine {

struct DrawState;

constexpr int noTag = -1;

/// How a node starts out when it is added to its parent.
struct Placement {
    Vec2 at{};
    Scale scale = 1;
    float rotation = 0;
    /// The node's own if not given: the centre for pictures, the lower left for the rest.
    std::optional<Vec2> anchor{};
    int z = 0;
    int globalZ = 0;
    int tag = noTag;
    int opacity = 255;
    bool visible = true;
};

/// Something in a scene. A parent owns its children; everyone else keeps plain pointers.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Where the anchor lies, counted from the lower left of the parent's content.
    Vec2 position{};
    /// A negative scale mirrors.
    Scale scale = 1;
    /// Degrees clockwise.
    float rotation = 0;
    float skew = 0;
    /// The point that is placed, scaled and turned about, as a share of the content size.
    Vec2 anchor{};
    Vec2 contentSize{};
    /// Lifts this one node over all nodes of a lower value, wherever they are in the tree.
    int globalZ = 0;
    int tag = noTag;
    /// From 0 to 255. It does not pass to the children.
    int opacity = 255;
    bool visible = true;
    /// No widget in or under a disabled node takes a touch.
    bool enabled = true;

    /// Adds a child and returns it.
    template <class T>
    T* add(std::unique_ptr<T> child, const Placement& placement = {}) {
        T* added = child.get();
        adopt(std::move(child), placement);
        return added;
    }

    /// Adds a child made from a packaged file, such as a sprite, button or particle system.
    template <class T>
    T* add(const std::string& file, const Placement& placement = {}) {
        return add(std::make_unique<T>(file), placement);
    }

    /// Ends the node's actions, timers, touches and web replies, and those of its children.
    /// It is destroyed at the end of the frame, so a node may remove itself.
    void removeFromParent();
    /// Removes the first child with that tag, if there is one.
    void removeChildByTag(int wanted);
    Node* childByTag(int wanted) const;
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    /// Children below z 0 are drawn under their parent; ties go by the order of adding or setting.
    void setZ(int z);
    int z() const { return z_; }

    /// The middle of the content, in the node's own space.
    Vec2 centre() const { return contentSize / 2.0f; }
    Transform toParent() const;
    Transform toWorld() const;
    /// The upright box around the content, in the parent's space, whether it is shown or not.
    Rect boundingBox() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    /// In a node of scale 0, a point far outside everything.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    /// Starts an action beside those that are running.
    void run(Action action) { actions_.add(std::move(action)); }
    /// Leaves the timers alone.
    void stopAllActions() { actions_.stopAll(); }
    /// A plain delay counts.
    bool isRunningActions() const { return actions_.isRunning(); }

    /// Calls `function` every `seconds`, or in every frame if that is 0.
    void schedule(float seconds, std::function<void()> function);
    void scheduleOnce(float seconds, std::function<void()> function);

    /// Points at the node until it is removed or destroyed.
    std::weak_ptr<Node> lifeline() const { return self_; }

    /// Calls `visit` for this node and all under it, in drawing order.
    void forEach(const std::function<void(Node&)>& visit);

    /// Draws this node and all under it at their places on the screen.
    void paint();

    /// Moves this node and all under it on by one frame.
    void advance(float seconds);

protected:
    virtual void update(float /*seconds*/) {}
    virtual void draw(const Transform& /*toScreen*/) {}
    virtual void governChildren(DrawState& /*state*/) const {}

private:
    struct Drawing;

    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> takeOut(const Node& child);
    void collect(const Transform& parentToScreen, DrawState state, std::vector<Drawing>& list);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int z_ = 0;
    ActionList actions_;
    ActionList timers_;
    std::shared_ptr<Node> self_{this, [](Node*) {}};
};

}  // namespace engine
