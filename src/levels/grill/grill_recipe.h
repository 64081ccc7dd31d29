#pragma once

#include <variant>

#include "levels/grill/food_step.h"
#include "levels/grill/shaker_step.h"

/// What a meal's grill level is written in. Pictures of the food and of what lies on it go by
/// their number in the food's series. The food's own points are in the grill's space; all others
/// are design points.
namespace cindrovale {

/// The picture stays as it is.
constexpr int samePicture = 0;

/// What a small bowl is filled with.
struct Topping {
    const char* heap;
    /// The picture of one falling piece, if it is not an onion ring.
    const char* piece = nullptr;
};

/// Rub the food with a lemon.
struct Rub {};

/// Season the food from a shaker.
struct Shake {
    Shaker shaker;
    Vec2 at;
    int overlay;
    /// It does not melt into the food before the flip, as the other seasonings do.
    bool staysOn = false;
};

/// Turn the food over with a tap.
struct Flip {
    int browned = samePicture;
    int turned;
    /// The food first cooks until it is half done.
    bool cooksFirst = true;
};

/// The grater sweeps between `start` and `sweepEnd`, and leaves to the right.
struct GraterPath {
    Vec2 start{362, 460};
    Vec2 sweepEnd{541, 426};
    Vec2 exit{1341, 460};
};

/// Bring the cheese to the grater.
struct Grate {
    int overlay;
    int cooked;
    GraterPath path{};
    Vec2 dropZone{364, 496};
    Vec2 targetHand{366, 529};
    /// How far along the cooking bar the marker runs first.
    float doneness = 320;
};

/// Tip a small bowl over the food.
struct Pour {
    Topping topping;
    int overlay;
    int cooked;
    Vec2 at{521, 423};
};

/// Tap the food when it is done, and before it burns.
struct TakeOff {
    Vec2 to;
    float height = 70;
    int burnt;
    HandPose hand = foodHand;
    /// Seconds from the tap to the ribbons and Next.
    float nextAfter = 1;
};

using RecipeStep = std::variant<Rub, Shake, Flip, Grate, Pour, TakeOff>;

struct GrillRecipe {
    int food;
    /// Where the food lies on the grill.
    Vec2 rest;
    /// Where mirrored copies of the food lie, in its own space.
    std::vector<Vec2> sidePieces{};
    // The food's picture as it arrives, 4.5 s later, and when the first step opens.
    int raw = 1;
    int warmed = samePicture;
    int seared = samePicture;
    std::vector<RecipeStep> steps;
    /// Starts the level again after the food has burnt.
    void (*replay)();
    /// The prop in whose space the debug log also gives the end of a touch.
    const char* loggedProp = "grill.png";
};

}  // namespace cindrovale
