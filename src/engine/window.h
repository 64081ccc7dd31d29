#pragma once

#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/scene/touch_router.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct TouchEvent {
    TouchPhase phase;
    int id;
    Vec2 location;
};

enum class Signal { KeyReleased, EnteredBackground, EnteringForeground, Quit };

using Event = std::variant<TouchEvent, Signal>;

/// What the drawing surface is asked to have.
struct SurfaceAttributes {
    int redBits, greenBits, blueBits, alphaBits, depthBits, stencilBits, samples;
};

struct WindowOptions {
    std::string title{};
    /// If not given, 1024 by 768 or as much of that as the display has room for.
    std::optional<PixelSize> size{};
    bool fullscreen = false;
};

/// The game's window and the input that comes through it. The left mouse button is a finger.
class Window {
public:
    /// Throws if there is no display.
    Window(const WindowOptions& options, const SurfaceAttributes& surface);

    SDL_Window* handle() const { return window_.get(); }

    /// The next event, if one is waiting.
    std::optional<Event> nextEvent();

private:
    struct Video {
        Video();
        ~Video();
    };

    std::optional<Event> translate(const SDL_Event& event);
    std::optional<Event> translateWindowEvent(int change);
    std::optional<Event> translateKey(const SDL_Event& event);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::set<int> keysDown_;
    bool inBackground_ = false;
};

}  // namespace engine
