#pragma once

#include "app/globals.h"
#include "engine/prelude.h"

namespace cindrovale {

/// A layer that is laid out in the design space and fitted to the screen.
class DesignLayer : public Layer {
public:
    explicit DesignLayer(Vec2 design = designSpace)
        : fitScaleX(visibleSize.x / design.x), fitScaleY(visibleSize.y / design.y) {}

    const Vec2 visibleSize = director().visibleSize();
    const float fitScaleX;
    const float fitScaleY;
    /// The uniform scale of props and buttons.
    const float fitScale = std::min(fitScaleX, fitScaleY);
    /// The scale of scenery, which stretches with the screen.
    const Vec2 stretch{fitScaleX, fitScaleY};

    /// Where a design point lies on the screen.
    Vec2 point(Vec2 design) const { return design * stretch; }
    Vec2 point(float x, float y) const { return point({x, y}); }

    /// Adds a picture that stretches with the screen; without a place, in its middle.
    Sprite* addScenery(const std::string& file, Vec2 design = designSpace / 2.0f, int z = 0) {
        return add<Sprite>(file, {.at = point(design), .scale = stretch, .z = z});
    }
};

inline bool isLandscape() {
    return deviceOrientation == orientation::landscape;
}

/// The click of every button.
inline void playTapSound() {
    audio().playEffect("playSound.mp3");
}

/// How a button answers a press: to `factor` times its resting scale and back, `seconds` each way.
inline Action pressPulse(float restingScale, float factor, float seconds = 0.2f) {
    return sequence(scaleTo(seconds, restingScale * factor), scaleTo(seconds, restingScale));
}

/// Writes a point to the debug log.
inline void logPoint(const char* label, Vec2 point) {
    logDebug("%s: X= %f  and  Y=%f", label, point.x, point.y);
}

}  // namespace cindrovale
