#pragma once

#include <functional>

namespace engine {

/// Has the engine's thread run `task` before its next frame. Safe from any thread, at any time.
void postToMainThread(std::function<void()> task);

/// Runs what was posted, in order. Only the engine calls this.
void runPostedTasks();

}  // namespace engine
