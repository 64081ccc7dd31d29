#pragma once

#include "app/design_layer.h"

namespace cindrovale {

/// The drink: two halves of a glass, and the juice that sinks between them while it is held.
class Glass {
public:
    /// Adds both halves to the scene.
    Glass(Node& scene, const Placement& placement);
    /// A scene that is left in mid-gulp must not leave the music turned down.
    ~Glass();

    void hold();
    void letGo();
    /// Runs in every frame.
    void drinkIfHeld();
    bool isEmptied() const { return glassEmptied; }

    Sprite* const glassBack;
    Sprite* const juiceSprite;
    Sprite* const glassFront;

private:
    bool canSink() const;

    bool glassHeld = false;
    bool glassEmptied = false;
};

}  // namespace cindrovale
