#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// One move of a script. The functions of actions.h make them, and `Node::run` plays them.
class Step {
public:
    struct Context {
        Node& node;
        /// Turns true when a call step stops this very script. Time then stands still for it,
        /// but the instant steps right behind the call are still taken.
        const bool& stopped;
    };

    virtual ~Step() = default;

    /// Plays `seconds` more. A step that finishes returns the time it had no use for, and
    /// starts afresh if it is advanced again.
    virtual std::optional<double> advance(Context context, double seconds) = 0;
};

using Action = std::unique_ptr<Step>;

/// Actions that run side by side on one node.
class ActionList {
public:
    void add(Action action);
    void stopAll();
    bool isRunning() const;

    /// Forgets what has ended and admits what was added, so that an action always gets its first
    /// time in the frame after the one that started it.
    void beginFrame();
    void advance(Node& node, double seconds);

private:
    struct Entry {
        Action action;
        bool ended = false;
    };

    std::vector<Entry> running_;
    std::vector<Action> added_;
};

}  // namespace engine
