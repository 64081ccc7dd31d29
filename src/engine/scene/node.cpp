/*
 * Implements the scene tree: ownership and order of children, transforms, timers, drawing and the
 * frame step. Children stay sorted by z, which lets `forEach` and `collect` visit those below 0,
 * then the node, then the rest. Drawing first flattens the tree into a list and then sorts it by
 * `globalZ`. A removed node goes to the director, which keeps it alive while call-backs may still
 * be using it.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"

namespace engine {

// One entry of the flattened tree, with the transform and state it had when it was reached.
struct Node::Drawing {
    Node* node;
    Transform toScreen;
    DrawState state;
};

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
    child->position = placement.at;
    child->scale = placement.scale;
    child->rotation = placement.rotation;
    child->anchor = placement.anchor.value_or(child->anchor);
    // Must be set before `insert`, which finds the place by it.
    child->z_ = placement.z;
    child->globalZ = placement.globalZ;
    child->tag = placement.tag;
    child->opacity = placement.opacity;
    child->visible = placement.visible;
    child->parent_ = this;
    insert(std::move(child));
}

void Node::insert(std::unique_ptr<Node> child) {
    // The upper bound lies past all equal values, so a new child is drawn over its older equals.
    const auto behind = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(behind, std::move(child));
}

std::unique_ptr<Node> Node::takeOut(const Node& child) {
    // `child` must be in this list: the result of the search is used unchecked.
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> taken = std::move(*found);
    children_.erase(found);
    return taken;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The object outlives this call, so its whole subtree is silenced now; dropping `self_` makes
    // the lifelines expire at once.
    forEach([](Node& node) {
        node.actions_.stopAll();
        node.timers_.stopAll();
        node.self_.reset();
    });
    director().discard(std::exchange(parent_, nullptr)->takeOut(*this));
}

void Node::removeChildByTag(int wanted) {
    if (Node* child = childByTag(wanted)) child->removeFromParent();
}

Node* Node::childByTag(int wanted) const {
    const auto found = std::ranges::find(children_, wanted, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    // `z_` already holds the new value when the node is put back. An unchanged value leaves its
    // place among equals alone.
    if (std::exchange(z_, z) != z && parent_) parent_->insert(parent_->takeOut(*this));
}

Transform Node::toParent() const {
    Transform transform = makeTransform(position, scale, rotation, skew);
    // Moves the origin so that the anchor lands on `position`. With a size of 100 by 50, a central
    // anchor, position (200, 100) and no scaling or turning, the origin goes to (150, 75).
    transform[2] = {transformed(transform, -anchor * contentSize), 1};
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return transformed(toParent(), Rect{{}, contentSize});
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return transformed(toWorld(), point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return untransformed(toWorld(), worldPoint).value_or(Vec2{-1e9f, -1e9f});
}

void Node::schedule(float seconds, std::function<void()> function) {
    // The delay comes first, so the first call is not immediate unless `seconds` is 0.
    timers_.add(repeatForever(delay(seconds), call(std::move(function))));
}

void Node::scheduleOnce(float seconds, std::function<void()> function) {
    timers_.add(sequence(delay(seconds), call(std::move(function))));
}

void Node::forEach(const std::function<void(Node&)>& visit) {
    // The iterator stays in use across calls, so `visit` must not add, remove or reorder children
    // here.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEach(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->forEach(visit);
}

void Node::collect(const Transform& parentToScreen, DrawState state, std::vector<Drawing>& list) {
    if (!visible) return;
    // Copied before `governChildren` changes the state, so those changes reach the children but
    // not the node itself. Invisibility, by contrast, hides the whole subtree.
    const Drawing own{this, parentToScreen * toParent(), state};
    governChildren(state);
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        (*child)->collect(own.toScreen, state, list);
    }
    if (opacity > 0) list.push_back(own);
    for (; child != children_.end(); ++child) (*child)->collect(own.toScreen, state, list);
}

void Node::paint() {
    std::vector<Drawing> list;
    collect(parent_ ? parent_->toWorld() : Transform{1}, {}, list);
    // The sort has to be stable to keep tree order among nodes of equal `globalZ`.
    std::ranges::stable_sort(list, {},
                             [](const Drawing& drawing) { return drawing.node->globalZ; });
    for (const Drawing& drawing : list) {
        renderer().setState(drawing.state);
        drawing.node->draw(drawing.toScreen);
    }
    renderer().setState({});
}

void Node::advance(float seconds) {
    // Call-backs rearrange the tree, so it is listed first; removed nodes last out the frame.
    std::vector<Node*> nodes;
    forEach([&](Node& node) {
        node.actions_.beginFrame();
        node.timers_.beginFrame();
        nodes.push_back(&node);
    });
    // All actions move before the first timer or update runs, so those see this frame's positions.
    // Nodes added by call-backs are not in the list and wait for the next frame.
    for (Node* node : nodes) node->actions_.advance(*node, seconds);
    for (Node* node : nodes) {
        node->timers_.advance(*node, seconds);
        node->update(seconds);
    }
}

}  // namespace engine
