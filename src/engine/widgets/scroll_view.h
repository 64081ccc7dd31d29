#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// A window on a longer strip that is dragged along one axis, glides on and bounces back at its
/// ends. It clips drawing and touches, and shows the strip's top or left end first.
class ScrollView : public Node, public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Direction direction, Vec2 size, Vec2 innerSize);

    /// The strip: the parent of the list's items.
    Node& inner() { return *inner_; }

    /// Resizes the strip, keeping how far it is scrolled as long as that is in range.
    void setInnerSize(Vec2 size);

    /// Glides at an even speed to the top or left end.
    void scrollToStart(float seconds) { scrollTo(0, seconds); }
    /// Glides at an even speed to the bottom or right end.
    void scrollToEnd(float seconds) { scrollTo(range(), seconds); }

    /// How far the strip is scrolled from its start.
    float offset() const { return offset_; }

    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& /*touch*/) override { cancel(); }
    void cancel() override { held_ = scrolling_ = false; }
    bool isScrolling() const override { return scrolling_; }

protected:
    void update(float seconds) override;
    void governChildren(DrawState& state) const override;

private:
    /// The share of a move of the finger that scrolls the strip onwards.
    float along(Vec2 move) const;
    float range() const;
    float overshoot() const;
    void setOffset(float offset);
    void scrollTo(float target, float seconds);
    void coast(float seconds);

    Direction direction_;
    Node* inner_;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    Vec2 pressedAt_{};
    bool held_ = false;
    bool scrolling_ = false;
};

}  // namespace engine
