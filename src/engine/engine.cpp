#include "engine/engine.h"

#include <malloc.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/services/main_thread.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A frame that took longer counts as this long, so that a stall never skips part of the game.
constexpr Seconds longestStep{0.05f};
constexpr Seconds backgroundNap{0.2f};

}  // namespace

Engine::OneHeap::OneHeap() {
#ifdef __GLIBC__
    // Pictures come and go by the megabyte. With a heap for each decoding thread, the room that one
    // scene leaves would seldom be found by the next, and the game would grow with every meal.
    mallopt(M_ARENA_MAX, 1);
#endif
}

Engine::Engine(Application& application, const EngineOptions& options, std::unique_ptr<Shell> shell)
    : application_(application),
      files_(options.writableDirectory),
      window_(options.window, application.surfaceAttributes()),
      renderer_(window_.handle()),
      shell_(std::move(shell)) {}

void Engine::run() {
    if (!director_.runningScene() && !application_.didFinishLaunching()) return;
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!director_.hasEnded()) {
        handleWindowEvents();
        const auto now = Clock::now();
        advance(std::min<Seconds>(now - std::exchange(lastFrame, now), longestStep).count());
        const bool seen = director_.isAnimating();
        if (seen) {
            draw();
            renderer_.present();
        }
        const Seconds interval = seen ? Seconds{director_.animationInterval()} : backgroundNap;
        nextFrame =
            std::max(nextFrame + std::chrono::ceil<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Engine::handle(const Event& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        return director_.touch(touch->phase, touch->id, touch->location);
    }
    switch (std::get<Signal>(event)) {
        case Signal::KeyReleased: return director_.releaseKey();
        case Signal::EnteredBackground: return application_.didEnterBackground();
        case Signal::EnteringForeground: return application_.willEnterForeground();
        case Signal::Quit: return director_.end();
    }
}

void Engine::handleWindowEvents() {
    while (const auto event = window_.nextEvent()) handle(*event);
}

void Engine::advance(float seconds) {
    runPostedTasks();
    if (director_.isAnimating()) http_.deliverReplies();
    director_.advance(seconds);
    settings_.save();
}

void Engine::draw() {
    director_.draw();
}

}  // namespace engine
