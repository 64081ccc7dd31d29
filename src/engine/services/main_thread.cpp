/*
 * Holds tasks posted from other threads in one list under a mutex. The list is taken out whole and
 * run after the lock is released, so a task may post another without deadlock; that one waits for
 * the next run.
 */
#include "engine/services/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex guard;
std::vector<std::function<void()>> posted;

auto takePosted() {
    const std::lock_guard lock(guard);
    return std::exchange(posted, {});
}

}  // namespace

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(guard);
    posted.push_back(std::move(task));
}

void runPostedTasks() {
    for (const auto& task : takePosted()) task();
}

}  // namespace engine
