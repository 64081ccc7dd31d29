/*
 * Scrolls by moving the inner node, whose position follows from a single number, offset_. Drags
 * change the offset at once and add up in draggedThisFrame_, which update() turns into a speed.
 * After the finger lifts, coast() uses that speed to glide and pulls the strip back from beyond
 * its ends.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace {

/// A small finger wobbles: it scrolls once it has moved this share of the screen's height.
constexpr float slop = 0.02f;

// How fast each of these dies away, per second.
constexpr float glideDecay = 3;
constexpr float bounceDecay = 25;
constexpr float springDecay = 10;
constexpr float fingerMemoryDecay = 25;

}  // namespace

ScrollView::ScrollView(Direction direction, Vec2 size, Vec2 innerSize)
    : direction_(direction), inner_(add(std::make_unique<Node>())) {
    contentSize = size;
    setInnerSize(innerSize);
}

void ScrollView::setInnerSize(Vec2 size) {
    inner_->contentSize = size;
    velocity_ = 0;
    // Taking off the overshoot clamps the offset: if it is 300 and the new range is 200, it
    // becomes 200.
    setOffset(offset_ - overshoot());
}

void ScrollView::press(const Touch& touch) {
    inner_->stopAllActions();
    held_ = true;
    velocity_ = 0;
    pressedAt_ = touch.location;
}

void ScrollView::drag(const Touch& touch) {
    Vec2 from = touch.previous;
    if (!scrolling_) {
        const float needed = slop * static_cast<float>(renderer().viewSize().y);
        if (std::abs(along(touch.location - pressedAt_)) < needed) return;
        scrolling_ = true;
        // The first scrolling move counts from where the finger went down, so the distance spent
        // on the threshold is not lost.
        from = pressedAt_;
    }
    const float move = along(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    draggedThisFrame_ += move;
    // Beyond an end the strip follows at half the finger's pace.
    setOffset(offset_ + (overshoot() == 0 ? move : move / 2));
}

void ScrollView::update(float seconds) {
    const float dragged = std::exchange(draggedThisFrame_, 0.0f);
    if (held_ && seconds > 0) {
        // Smooths the speed independently of the frame rate. At 60 frames a second the old speed
        // keeps a weight of about 0.66, and a finger that rests before lifting lets it die away.
        velocity_ = std::lerp(dragged / seconds, velocity_, std::exp(-fingerMemoryDecay * seconds));
    } else if (!held_) {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot();
    velocity_ *= std::exp(-(beyond == 0 ? glideDecay : bounceDecay) * seconds);
    if (std::abs(velocity_) < 5) velocity_ = 0;
    // At 60 frames a second about 15% of the overshoot goes per frame; the last 0.1 goes at once,
    // so the strip comes to rest exactly on its end.
    const float pullBack = std::abs(beyond) < 0.1f ? 1 : 1 - std::exp(-springDecay * seconds);
    setOffset(offset_ + velocity_ * seconds - beyond * pullBack);
}

void ScrollView::governChildren(DrawState& state) const {
    const Rect window = transformed(toWorld(), Rect{{}, contentSize});
    // Overlapping with the clip already set keeps a list inside another list within both windows.
    state.clip = state.clip ? state.clip->overlap(window) : window;
}

float ScrollView::along(Vec2 move) const {
    return direction_ == Direction::Horizontal ? -move.x : move.y;
}

float ScrollView::range() const {
    const Vec2 spare = inner_->contentSize - contentSize;
    return std::max(0.0f, direction_ == Direction::Horizontal ? spare.x : spare.y);
}

float ScrollView::overshoot() const {
    return offset_ - std::clamp(offset_, 0.0f, range());
}

void ScrollView::setOffset(float offset) {
    offset_ = offset;
    // The y axis points up. With a window 400 high and a strip of 1000, top is -600, which aligns
    // the upper edges; an offset of 600 brings y to 0 and shows the bottom.
    const float top = contentSize.y - inner_->contentSize.y;
    inner_->position =
        direction_ == Direction::Horizontal ? Vec2{-offset, top} : Vec2{0, top + offset};
}

void ScrollView::scrollTo(float target, float seconds) {
    // A leftover speed would make coast() push against the tween.
    velocity_ = 0;
    inner_->stopAllActions();
    inner_->run(tween(seconds, [this, target](Node&) {
        return [this, target, from = offset_](float t) { setOffset(std::lerp(from, target, t)); };
    }));
}

}  // namespace engine
