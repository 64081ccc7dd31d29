#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"
#include "engine/services/audio.h"
#include "engine/services/files.h"
#include "engine/services/http_client.h"
#include "engine/services/settings.h"
#include "engine/services/shell.h"
#include "engine/window.h"

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Every service is ready; this is where the first scene is shown.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

struct EngineOptions {
    WindowOptions window{};
    std::filesystem::path writableDirectory{};
};

/// Owns the window and every service, and drives the frames.
class Engine {
public:
    /// Throws `std::runtime_error`, with a line for the user, if the game cannot run here.
    Engine(Application& application, const EngineOptions& options,
           std::unique_ptr<Shell> shell = std::make_unique<Shell>());

    /// Launches the application if need be, and plays in real time until the director ends.
    void run();

    // `run` is made of these, which also serve to play in simulated time.
    void handle(const Event& event);
    void handleWindowEvents();
    void advance(float seconds);
    void draw();

private:
    /// Comes first, before any thread is started.
    struct OneHeap {
        OneHeap();
    } oneHeap_;

    Application& application_;
    Files files_;
    Window window_;
    Renderer renderer_;
    TextureCache textures_;
    std::unique_ptr<Shell> shell_;
    Settings settings_;
    Audio audio_;
    HttpClient http_;
    Director director_;
};

}  // namespace engine
