#pragma once

#include <functional>
#include <string>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

/// The vocabulary of scripts. Times are in seconds, and angles in degrees clockwise. Every step
/// reads its start values when it starts, and one that lasts 0 s takes effect at once.
namespace engine {

/// Sets the node to how it looks at a progress from 0 to 1.
using Motion = std::function<void(float progress)>;

/// The step that all timed ones are made of: `begin` looks at the node and returns its motion.
Action tween(float seconds, std::function<Motion(Node&)> begin);

struct Jump {
    float height = 0;
    int jumps = 1;
};

Action delay(float seconds);
Action moveTo(float seconds, Vec2 target);
/// Like `moveTo`, but sets off with ever larger bounces.
Action bounceInTo(float seconds, Vec2 target);
Action jumpTo(float seconds, Vec2 target, Jump jump);
Action scaleTo(float seconds, Scale target);
/// Takes the short way round.
Action rotateTo(float seconds, float degrees);
/// Different angles about the two axes skew the node.
Action rotateTo(float seconds, float aboutX, float aboutY);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);

Action call(std::function<void()> function);
Action place(Vec2 position);
Action show();
Action hide();
/// Gives a sprite another picture.
Action changePicture(std::string file);

/// One after the other. Time that a step has left over passes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest lasts.
Action together(std::vector<Action> steps);
Action repeat(int times, Action step);
/// A step that takes no time is taken once in every frame.
Action repeatForever(Action step);

/// Gathers steps for `sequence` or `together`.
template <class... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Steps>
Action sequence(Action first, Steps... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Steps>
Action together(Action first, Steps... rest) {
    return together(listOf(std::move(first), std::move(rest)...));
}

/// The steps one after the other, again and again.
template <class... Steps>
Action repeatForever(Action first, Action second, Steps... rest) {
    return repeatForever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace engine
