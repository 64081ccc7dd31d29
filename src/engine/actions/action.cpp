/*
 * Keeps a node's actions so that they can start or stop others while the list is being advanced.
 * New ones wait in `added_`, and ended ones are only marked; `beginFrame` then erases and admits
 * them between passes.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {

void ActionList::add(Action action) {
    added_.push_back(std::move(action));
}

void ActionList::stopAll() {
    added_.clear();
    // Marking leaves `running_` intact for a step that calls this from within `advance`.
    for (Entry& entry : running_) entry.ended = true;
}

bool ActionList::isRunning() const {
    return !added_.empty() || !std::ranges::all_of(running_, &Entry::ended);
}

void ActionList::beginFrame() {
    std::erase_if(running_, [](const Entry& entry) { return entry.ended; });
    for (Action& action : added_) running_.push_back({std::move(action)});
    added_.clear();
}

void ActionList::advance(Node& node, double seconds) {
    for (Entry& entry : running_) {
        if (!entry.ended && entry.action->advance({node, entry.ended}, seconds)) entry.ended = true;
    }
}

}  // namespace engine
