/*
 * Decides whether a widget may take a touch, and whether a point falls on it, by walking from the
 * node up through its parents.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/scroll_view.h"

namespace engine {

bool takesTouches(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (!widget || !widget->touchEnabled) return false;
    for (const Node* step = &node; step; step = step->parent()) {
        if (!step->visible || !step->enabled) return false;
    }
    return true;
}

bool isUnderFinger(const Node& node, Vec2 worldPoint) {
    for (const Node* step = &node; step; step = step->parent()) {
        // Plain parents do not clip, so their size is ignored; a scroll view does, so a button
        // scrolled out of its window cannot be hit.
        const bool counts = step == &node || dynamic_cast<const ScrollView*>(step);
        if (counts && !Rect{{}, step->contentSize}.contains(step->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
