#pragma once

#include "engine/engine.h"

namespace cindrovale {

/// The application: launch, and the trips to the background and back.
class GameApp : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

/// The library's start-up hook: makes the one application, in place of any made before.
GameApp& createGameApp();

}  // namespace cindrovale
