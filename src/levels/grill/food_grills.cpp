/*
 * Describes the grill levels as data: each constructor hands `GrillLevel` a recipe with the food's
 * number, its resting spot, its list of steps and the function that replays it. Foods 1 to 6 and
 * 12 have a class each, while 7 to 11 share one that fills a common recipe from a table. Every
 * recipe has a `Flip` and ends with a `TakeOff`; where there is a `Grate`, it follows the flip and
 * a `Pour` comes next. A recipe copied for a new food needs its own `food` and `replay`.
 */
#include "levels/grill/food_grills.h"

#include <algorithm>

namespace cindrovale {
namespace {

constexpr Shaker chili{"chili_bottle.png", upperParking, "sw_salt_d1.plist", 1,
                       "red_chilli_dot.png"};
// Has the same bottle picture as `chili`, but parks at the lower place and names no dot picture.
constexpr Shaker darkChili{"chili_bottle.png", lowerParking, "pepper.plist", 0.9f};
constexpr Shaker garlic{"garlic_bottle.png", upperParking, "pepper.plist", 1, "garlic_dot.png"};
constexpr Shaker sugar{"brown_sugar_bottle.png", upperParking, "pepper.plist", 1, "sugar_dot.png"};
// Differs from `sugar` in its parking place and in the 0.9.
constexpr Shaker fineSugar{"brown_sugar_bottle.png", lowerParking, "pepper.plist", 0.9f,
                           "sugar_dot.png"};

constexpr Topping onion{"small_bowl_onion.png"};
constexpr Topping capsicum{"small_bowl_pepper.png", "Capsicum_dot.png"};

// Where most foods are shaken over: the salt from low down, all else from higher up.
constexpr Vec2 low{600, 468};
// 30 design units above `low`.
constexpr Vec2 high{600, 498};

/// What sets one of foods 7 to 11 apart on the grill.
struct MarinatedFood {
    int food;
    Vec2 foodSpot;
    Vec2 graterStart;
    Vec2 graterSweepEnd;
    Topping topping;
    // Both cheese points fall back on those of a default `Grate`, so a row gives them only where
    // its food needs others, as food 8 does.
    Vec2 cheeseZone = Grate{}.dropZone;
    Vec2 cheeseHand = Grate{}.targetHand;
};

// Rows must stay in order from 7 to 11 without gaps, because `marinated` finds them by position.
constexpr std::array<MarinatedFood, 5> marinatedFoods{{
    {7, {367, 383}, {383, 419}, {572, 403}, onion},
    {8, {349, 421}, {367, 418}, {555, 445}, onion, {370, 486}, {370, 499}},
    {9, {346, 374}, {375, 407}, {522, 406}, capsicum},
    {10, {349, 375}, {386, 415}, {531, 366}, capsicum},
    {11, {345, 376}, {363, 386}, {538, 397}, onion},
}};

// The five foods share all step numbers and differ in places and topping. The grater's last point
// lies 900 to the right of its sweep's end, for food 7 at {1472, 403}, and the food is taken off
// to 50 above its resting spot.
GrillRecipe marinated(int food) {
    // Food 9 gives index 2. A number outside the range takes the nearest row, so 3 becomes food 7
    // and 12 becomes food 11, which keeps the index within the table.
    const MarinatedFood& it = marinatedFoods[std::clamp(food, 7, 11) - 7];
    return {
        .food = it.food,
        .rest = it.foodSpot,
        .raw = 7,
        .warmed = 8,
        .steps = {Flip{.turned = 9, .cooksFirst = false},
                  Grate{
                      .overlay = 11,
                      .cooked = 13,
                      .path = {it.graterStart, it.graterSweepEnd, it.graterSweepEnd + Vec2{900, 0}},
                      .dropZone = it.cheeseZone,
                      .targetHand = it.cheeseHand,
                      .doneness = 300},
                  Pour{.topping = it.topping, .overlay = 12, .cooked = 14},
                  TakeOff{.to = it.foodSpot + Vec2{0, 50}, .burnt = 10}},
        .replay = ScreenManager::onFoodGrill7to11,
    };
}

}  // namespace

// Salt and pepper are shaken at the usual heights, 468 and 498, but 15 units further left than
// `low` and `high`.
Food1Grill::Food1Grill()
    : GrillLevel({
          .food = 1,
          .rest = {349, 421},
          .seared = 2,
          .steps = {Shake{.shaker = saltShaker, .at = {585, 468}, .overlay = 3},
                    Shake{.shaker = pepperShaker, .at = {585, 498}, .overlay = 4},
                    Flip{.browned = 5, .turned = 6}, Grate{.overlay = 8, .cooked = 10},
                    Pour{.topping = onion, .overlay = 9, .cooked = 11},
                    TakeOff{.to = {349, 460}, .burnt = 7}},
          .replay = ScreenManager::onFood1Grill,
          .loggedProp = "small_bowl.png",
      }) {}

// Goes from the flip straight to `TakeOff`, with no cheese or topping. It is the one recipe here
// with side pieces.
Food2Grill::Food2Grill()
    : GrillLevel({
          .food = 2,
          .rest = {315, 437},
          .sidePieces = {{199, 26}, {51, 7}},
          .warmed = 2,
          .seared = 3,
          .steps = {Shake{.shaker = saltShaker, .at = low, .overlay = 4},
                    Shake{.shaker = pepperShaker, .at = high, .overlay = 5}, Flip{.turned = 6},
                    TakeOff{.to = {350, 517}, .burnt = 7}},
          .replay = ScreenManager::onFood2Grill,
      }) {}

// The third shaker takes number 5, so each later number is one higher than in `Food1Grill`:
// browned is 6 instead of 5, and burnt 8 instead of 7. Adding or removing a shake means
// renumbering in the same way.
Food3Grill::Food3Grill()
    : GrillLevel({
          .food = 3,
          .rest = {349, 421},
          .seared = 2,
          .steps = {Shake{.shaker = saltShaker, .at = low, .overlay = 3},
                    Shake{.shaker = pepperShaker, .at = high, .overlay = 4},
                    Shake{.shaker = chili, .at = high, .overlay = 5, .staysOn = true},
                    Flip{.browned = 6, .turned = 7}, Grate{.overlay = 9, .cooked = 11},
                    Pour{.topping = onion, .overlay = 10, .cooked = 12},
                    TakeOff{.to = {349, 450}, .burnt = 8}},
          .replay = ScreenManager::onFood3Grill,
      }) {}

Food4Grill::Food4Grill()
    : GrillLevel({
          .food = 4,
          .rest = {349, 421},
          .seared = 2,
          .steps = {Shake{.shaker = saltShaker, .at = low, .overlay = 3},
                    Shake{.shaker = pepperShaker, .at = high, .overlay = 4},
                    Shake{.shaker = garlic, .at = high, .overlay = 5, .staysOn = true},
                    Flip{.browned = 6, .turned = 7}, Grate{.overlay = 9, .cooked = 11},
                    Pour{.topping = capsicum, .overlay = 10, .cooked = 12},
                    TakeOff{.to = {349, 500}, .burnt = 8}},
          .replay = ScreenManager::onFood4Grill,
      }) {}

// Numbered like `Food3Grill` up to the turned food, but without `Grate` and `Pour`, so burnt 8 is
// the last number.
Food5Grill::Food5Grill()
    : GrillLevel({
          .food = 5,
          .rest = {346, 374},
          .seared = 2,
          .steps = {Shake{.shaker = saltShaker, .at = low, .overlay = 3},
                    Shake{.shaker = pepperShaker, .at = high, .overlay = 4},
                    Shake{.shaker = fineSugar, .at = high, .overlay = 5},
                    Flip{.browned = 6, .turned = 7},
                    TakeOff{.to = {346, 400}, .height = 100, .burnt = 8}},
          .replay = ScreenManager::onFood5Grill,
      }) {}

// Sets its own grater path, pouring place and take-off hand, where the other foods with a class of
// their own keep the defaults.
Food6Grill::Food6Grill()
    : GrillLevel({
          .food = 6,
          .rest = {329, 421},
          .seared = 2,
          .steps = {Shake{.shaker = saltShaker, .at = low, .overlay = 3},
                    Shake{.shaker = pepperShaker, .at = high, .overlay = 4},
                    Shake{.shaker = sugar, .at = high, .overlay = 5, .staysOn = true},
                    Flip{.browned = 6, .turned = 7},
                    Grate{
                        .overlay = 9, .cooked = 11, .path = {{342, 460}, {450, 426}, {1250, 460}}},
                    Pour{.topping = capsicum, .overlay = 10, .cooked = 12, .at = {440, 460}},
                    TakeOff{.to = {329, 500}, .burnt = 8, .hand = {{320, 450}, 180}}},
          .replay = ScreenManager::onFood6Grill,
      }) {}

// `SelectedFood` is read once, during construction, so it must be set before the level is made.
// The null `interstitial` means that these levels request no full-screen ad.
FoodGrill7to11::FoodGrill7to11() : GrillLevel(marinated(SelectedFood), {.interstitial = nullptr}) {}

// The one recipe that opens with `Rub`, and the one whose frame leaves input on after the set-up.
// Salt follows as the second step, so the overlays still begin at 3.
Food12Grill::Food12Grill()
    : GrillLevel(
          {
              .food = 12,
              .rest = {335, 389},
              .warmed = 2,
              .steps = {Rub{}, Shake{.shaker = saltShaker, .at = low, .overlay = 3},
                        Shake{.shaker = darkChili, .at = high, .overlay = 4},
                        Flip{.browned = 5, .turned = 6},
                        TakeOff{.to = {350, 517}, .burnt = 7, .nextAfter = 0}},
              .replay = ScreenManager::onFood12Grill,
              .loggedProp = "meat_bowl.png",
          },
          {.startsWithInput = true}) {}

}  // namespace cindrovale
