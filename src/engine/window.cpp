/*
 * Opens the SDL window and turns SDL's events into the engine's own. Construction starts video
 * first, then sets the surface attributes, which SDL reads when it creates the window. nextEvent()
 * drains SDL's queue through the translate functions, which drop what the engine has no use for.
 * Positions come out in view pixels with y pointing up, for mouse and finger alike. keysDown_ and
 * inBackground_ remember earlier events, so that a key release or a change of background state is
 * reported once.
 */
#include "engine/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

// Finger ids are masked to 0 and above, so the mouse cannot be mistaken for one.
constexpr int mouseFinger = -1;

PixelSize sizeFor(const WindowOptions& options) {
    SDL_Rect room{};
    if (options.fullscreen && SDL_GetDisplayBounds(0, &room) == 0) return {room.w, room.h};
    if (options.size) return *options.size;
    const Vec2 usual{1024, 768};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return usual;
    const Vec2 share = Vec2{room.w, room.h} / usual;
    // One factor for both sides keeps the shape: with room for 1280 by 720 the shares are 1.25 and
    // 0.9375, which gives 960 by 720.
    return usual * std::min({1.0f, share.x, share.y});
}

void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
}

// SDL has mapped both kinds of position back through the letterbox already.
TouchEvent fromMouse(TouchPhase phase, int x, int y) {
    return {phase, mouseFinger, {x, renderer().viewSize().y - y}};
}

TouchEvent fromFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    // SDL's ids have 64 bits; the lowest 24 fit an int and stay non-negative. Finger positions run
    // from 0 to 1, so they are scaled to the view.
    return {phase, static_cast<int>(finger.fingerId & 0xffffff),
            Vec2{finger.x, 1 - finger.y} * Vec2{renderer().viewSize()}};
}

bool isModifier(SDL_Scancode key) {
    // SDL numbers the left and right Ctrl, Shift, Alt and GUI keys in one unbroken run.
    return key >= SDL_SCANCODE_LCTRL && key <= SDL_SCANCODE_RGUI;
}

}  // namespace

Window::Video::Video() {
    // Otherwise SDL would also send a touch as a mouse event, and one tap would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // With no display SDL settles for drawing unseen, which only makes sense when asked for.
    const std::string driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (!started || (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        // A destructor does not run for an object whose constructor throws, so SDL is shut down
        // here by hand.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options, const SurfaceAttributes& surface)
    : window_(nullptr, SDL_DestroyWindow) {
    requestSurface(surface);
    const PixelSize size = sizeFor(options);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    // Throwing here still shuts SDL down, because video_ is complete by now. It is declared before
    // window_, so it also outlives the window in normal destruction.
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_StopTextInput();
}

std::optional<Event> Window::nextEvent() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Goes on past events that translate to nothing, so an empty result means that the queue
        // is drained.
        if (auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<Event> Window::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Signal::Quit;
        case SDL_WINDOWEVENT: return translateWindowEvent(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return translateKey(event);
        case SDL_FINGERDOWN: return fromFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return fromFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return fromFinger(TouchPhase::Ended, event.tfinger);
        case SDL_MOUSEMOTION: return fromMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return fromMouse(event.button.state ? TouchPhase::Began : TouchPhase::Ended,
                             event.button.x, event.button.y);
        default: return std::nullopt;
    }
}

std::optional<Event> Window::translateWindowEvent(int change) {
    const bool leaves = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool returns = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    // Only the change that flips the current state gets through: maximizing a window that was not
    // minimized reports nothing.
    if (!(inBackground_ ? returns : leaves)) return std::nullopt;
    inBackground_ = leaves;
    return leaves ? Signal::EnteredBackground : Signal::EnteringForeground;
}

std::optional<Event> Window::translateKey(const SDL_Event& event) {
    const SDL_Scancode key = event.key.keysym.scancode;
    if (isModifier(key)) return std::nullopt;
    if (event.type == SDL_KEYDOWN) {
        // Repeated key-down events leave the set as it is. A release counts only if its press was
        // seen here, so a key already held when the window gained focus is ignored.
        keysDown_.insert(key);
    } else if (keysDown_.erase(key) > 0) {
        return Signal::KeyReleased;
    }
    return std::nullopt;
}

}  // namespace engine
