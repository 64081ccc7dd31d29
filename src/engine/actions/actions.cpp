/*
 * Makes single steps out of one class, `Tween`. Its begin function looks at the node when the step
 * starts and returns a motion, which is then called with the progress up to exactly 1. The
 * movements differ in what they capture and how they blend it, and instant effects are tweens of 0
 * s.
 */
#include "engine/actions/actions.h"

#include <glm/common.hpp>

#include <cmath>
#include <utility>

#include "engine/scene/sprite.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must finish a step of 1 s, whatever rounding does to them.
constexpr double timeTolerance = 1e-5;

class Tween : public Step {
public:
    Tween(float seconds, std::function<Motion(Node&)> begin)
        : duration_(seconds), begin_(std::move(begin)) {}

    std::optional<double> advance(Context context, double seconds) override {
        if (context.stopped && duration_ > 0) return std::nullopt;
        if (!motion_) {
            motion_ = begin_(context.node);
            elapsed_ = 0;
        }
        elapsed_ += seconds;
        // A step of 0 s never gets in here, so there is no division by zero.
        if (elapsed_ < duration_ - timeTolerance) {
            motion_(static_cast<float>(elapsed_ / duration_));
            return std::nullopt;
        }
        // Empties `motion_` before the last call, so that the next `advance` begins afresh with
        // new start values.
        std::exchange(motion_, nullptr)(1);
        // A 1 s step that stands at 0.9 s and gets 0.2 s returns 0.1 s. The `max` covers a finish
        // within the tolerance, where the difference is slightly negative.
        return std::max(0.0, elapsed_ - duration_);
    }

private:
    double duration_;
    std::function<Motion(Node&)> begin_;
    Motion motion_;
    double elapsed_ = 0;
};

Action instant(std::function<void(Node&)> effect) {
    // The inner lambda refers to the effect inside `begin_`, which the tween keeps, so no copy is
    // made for each run.
    return tween(0,
                 [effect = std::move(effect)](Node& node) { return [&](float) { effect(node); }; });
}

template <class T>
Action slide(float seconds, T Node::*property, T target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.*property](float t) {
            node.*property = glm::mix(from, target, t);
        };
    });
}

float bounceOut(float t) {
    struct Arc {
        float until, middle, height;
    };
    for (const auto [until, middle, height] :
         {Arc{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}}) {
        const float x = t * 2.75f;
        if (x < until) return (x - middle) * (x - middle) + 1 - height;
    }
    // Reached at t = 1, where x = 2.75 is no longer below the last `until`.
    return 1;
}

}  // namespace

Action tween(float seconds, std::function<Motion(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 target) {
    return slide(seconds, &Node::position, target);
}

Action bounceInTo(float seconds, Vec2 target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position](float t) {
            // The bounce played backwards: t = 0 gives 1 - bounceOut(1) = 0, and t = 1 gives 1 -
            // bounceOut(0) = 1.
            node.position = glm::mix(from, target, 1 - bounceOut(1 - t));
        };
    });
}

Action jumpTo(float seconds, Vec2 target, Jump jump) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position](float t) {
            // `hop` runs from 0 to 1 in each jump, and 4 * hop * (1 - hop) peaks at 1 halfway.
            // With two jumps, t = 0.25 is the top of the first. At t = 1 the fraction is 0, so the
            // node lands on the target.
            const float hop = glm::fract(t * static_cast<float>(jump.jumps));
            node.position = glm::mix(from, target, t) + Vec2{0, jump.height * 4 * hop * (1 - hop)};
        };
    });
}

Action scaleTo(float seconds, Scale target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = Vec2{node.scale}](float t) {
            node.scale = glm::mix(from, Vec2{target}, t);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return rotateTo(seconds, degrees, degrees);
}

Action rotateTo(float seconds, float aboutX, float aboutY) {
    return tween(seconds, [=](Node& node) {
        // `remainder` gives a turn between -180 and 180. From 350 to 10 the difference of -340
        // becomes 20, so the motion runs from -10, the same angle as 350, to 10.
        const float turn = std::remainder(aboutX - node.rotation, 360.0f);
        return [=, &node, skew = node.skew](float t) {
            node.rotation = aboutX - turn * (1 - t);
            node.skew = glm::mix(skew, aboutY - aboutX, t);
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // `fmod` keeps the angle from growing when the step is repeated: after 350 + 90 = 440, the
        // next round starts from 80.
        return [=, &node, from = std::fmod(node.rotation, 360.0f)](float t) {
            node.rotation = from + degrees * t;
        };
    });
}

Action fadeTo(float seconds, int opacity) {
    return slide(seconds, &Node::opacity, opacity);
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action place(Vec2 position) {
    return moveTo(0, position);
}

Action show() {
    return instant([](Node& node) { node.visible = true; });
}

Action hide() {
    return instant([](Node& node) { node.visible = false; });
}

Action changePicture(std::string file) {
    // On a node that is not a `Sprite` the cast throws `std::bad_cast`.
    return instant(
        [file = std::move(file)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(file); });
}

}  // namespace engine
