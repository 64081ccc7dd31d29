/*
 * Follows each finger from touch-down to release and decides who hears of it. `route` first drops
 * what is left of a beginning or cancelled touch. A beginning one then looks for its widget, while
 * a move or an end goes to the listening layers, then to the list around the widget, then to the
 * widget. Nodes are held by weak links, so one that has been destroyed is passed over.
 */
#include "engine/scene/touch_router.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

/// Handlers rearrange the tree, so it is listed first, and each entry is checked before its turn.
std::vector<std::weak_ptr<Node>> topmostFirst(Scene& scene) {
    std::vector<std::weak_ptr<Node>> nodes;
    scene.forEach([&](Node& node) { nodes.push_back(node.lifeline()); });
    std::ranges::reverse(nodes);
    return nodes;
}

Layer* asListener(Node* node) {
    auto* layer = dynamic_cast<Layer*>(node);
    return layer && layer->touchListener.enabled ? layer : nullptr;
}

Widget* asWidget(const std::weak_ptr<Node>& node) {
    return dynamic_cast<Widget*>(node.lock().get());
}

// Starts at the parent, so a list that was itself hit is not found as its own surroundings.
Node* listAround(const Node& widget) {
    Node* node = widget.parent();
    while (node && !dynamic_cast<ScrollView*>(node)) node = node->parent();
    return node;
}

/// A widget that was switched off under the finger lets go of it.
void inform(std::weak_ptr<Node>& node, TouchPhase phase, const Touch& touch) {
    Widget* widget = asWidget(node);
    if (!widget) return;
    if (!takesTouches(*node.lock())) {
        widget->cancel();
        node.reset();
    } else if (phase == TouchPhase::Moved) {
        widget->drag(touch);
    } else {
        widget->release(touch);
    }
}

}  // namespace

void TouchRouter::route(Scene& scene, TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began || phase == TouchPhase::Cancelled) cancel(id);
    if (phase == TouchPhase::Began) return begin(scene, {id, location, location});
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    // The exchange stores the new location and hands back the old one, so a move from (10, 10) to
    // (13, 10) reports both points.
    const Touch touch{id, location, std::exchange(finger.location, location)};
    tellLayers(scene, finger, phase, touch);
    inform(finger.list, phase, touch);
    // The list was told first, so a move that sets it scrolling is withheld from the widget: its
    // link is emptied here and the `inform` below finds nothing.
    if (Widget* list = asWidget(finger.list); list && list->isScrolling()) {
        if (Widget* pressed = asWidget(std::exchange(finger.widget, {}))) pressed->cancel();
    }
    inform(finger.widget, phase, touch);
    if (phase == TouchPhase::Ended) fingers_.erase(id);
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

void TouchRouter::begin(Scene& scene, const Touch& touch) {
    // The entry is made even if no widget is hit, so that the layers go on hearing of this finger.
    Finger& finger = fingers_[touch.id] = {.location = touch.location};
    for (const auto& entry : topmostFirst(scene)) {
        Node* node = entry.lock().get();
        if (Layer* layer = asListener(node)) layer->onTouchesBegan(touch);
        if (node && takesTouches(*node) && isUnderFinger(*node, touch.location)) {
            // Set even when `press` refuses because another finger holds the widget; the touch
            // still stops here.
            finger.keeper = entry;
            finger.widget = press(node, touch);
            finger.list = press(listAround(*node), touch);
            return;
        }
    }
}

std::weak_ptr<Node> TouchRouter::press(Node* widget, const Touch& touch) const {
    const auto holdsIt = [&](const auto& entry) {
        return entry.second.widget.lock().get() == widget ||
               entry.second.list.lock().get() == widget;
    };
    // A widget follows one finger at a time, whether it was hit itself or is the list around the
    // one hit.
    if (!widget || !takesTouches(*widget) || std::ranges::any_of(fingers_, holdsIt)) return {};
    dynamic_cast<Widget&>(*widget).press(touch);
    return widget->lifeline();
}

void TouchRouter::tellLayers(Scene& scene, const Finger& finger, TouchPhase phase,
                             const Touch& touch) {
    const Node* keeper = finger.keeper ? finger.keeper->lock().get() : nullptr;
    // The widget was hit but has since been destroyed. With it went the mark where the touch
    // stopped, so no layer is told, rather than some that did not see it begin.
    if (finger.keeper && !keeper) return;
    for (const auto& entry : topmostFirst(scene)) {
        Node* node = entry.lock().get();
        if (node && node == keeper) return;
        if (Layer* layer = asListener(node)) {
            // A cancelled touch does not get this far, because `route` no longer finds its finger.
            phase == TouchPhase::Moved ? layer->onTouchesMoved(touch)
                                       : layer->onTouchesEnded(touch);
        }
    }
}

void TouchRouter::cancel(int id) {
    // Taken out before the widgets are told, so `isDown` is already false while they cancel, and
    // the loop in `cancelAll` comes to an end.
    const auto finger = fingers_.extract(id);
    if (!finger) return;
    for (const auto& node : {finger.mapped().widget, finger.mapped().list}) {
        if (Widget* widget = asWidget(node)) widget->cancel();
    }
}

}  // namespace engine
