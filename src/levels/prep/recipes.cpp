/*
 * Holds the data of each food's levels, while the play itself is in the two base classes. An
 * ingredient recipe lists its powders in the order in which they are poured, each with the x where
 * its shaking starts, and then the four points of the sauce's path. A cutting recipe names its
 * pictures, its line and stroke, and the level that follows.
 */
#include "levels/prep/recipes.h"

namespace cindrovale {
namespace {

constexpr Powder salt{"salt_bottle.png", "Color_Particle.plist", {1, 0.8f}, "add_powder.mp3"};
constexpr Powder pepper{"pepper_bottle.png", "pepper.plist", {-1, 0.7f}, "put_sugar.mp3"};
// Uses the same particle file as the pepper, told apart by the dot picture and the sound.
constexpr Powder brownSugar{
    "brown_sugar_bottle.png", "pepper.plist", {-1, 0.7f}, "pour_sugar.mp3", "sugar_dot.png"};
constexpr Powder chili{
    "chili_bottle.png", "pepper.plist", {-1, 0.7f}, "pour_sugar.mp3", "red_chilli_dot.png"};

}  // namespace

// The sauce goes right, left and right again between x 400 and 600, while it sinks from y 560 to
// 495.
Food7_Ingrediants::Food7_Ingrediants()
    : IngredientLevel({
          .food = 7,
          .powders = {{{salt, 400}, {pepper, 400}, {brownSugar, 400}}},
          .saucePath = {{{400, 560}, {600, 560}, {400, 510}, {600, 495}}},
          .moreGamesPulse = 0.9f,
      }) {}

// Differs from food 7 in its pictures and in the first sweep of the sauce, which is at y 520
// instead of 560.
Food8_Ingrediants::Food8_Ingrediants()
    : IngredientLevel({
          .food = 8,
          .powders = {{{salt, 400}, {pepper, 400}, {brownSugar, 400}}},
          .saucePath = {{{400, 520}, {600, 520}, {400, 510}, {600, 495}}},
          .moreGamesPulse = 0.9f,
      }) {}

// The later powders start further right: the chili is shaken at 430 and then at 600, where each
// powder ends.
Food9_Ingrediants::Food9_Ingrediants()
    : IngredientLevel({
          .food = 9,
          .powders = {{{salt, 400}, {pepper, 420}, {chili, 430}}},
          .saucePath = {{{430, 575}, {600, 575}, {430, 520}, {600, 485}}},
          .moreGamesPulse = 0.9f,
      }) {}

// The stroke runs straight down at x 480, from y 105 to 15.
Food10_Cutting::Food10_Cutting()
    : CuttingLevel({
          .whole = "meat10_cutting1.png",
          .cut = "meat10_cutting2.png",
          .line = {475, 262},
          .strokeStart = {480, 105},
          .strokeEnd = {480, 15},
          .nextLevel = ScreenManager::onFood10_Ingrediants,
      }) {}

// The null replaces the recipe's default interstitial loader, and `moreGamesPulse` is left at the
// menu bar's own default.
Food10_Ingrediants::Food10_Ingrediants()
    : IngredientLevel({
          .food = 10,
          .powders = {{{salt, 430}, {pepper, 430}, {chili, 430}}},
          .saucePath = {{{450, 590}, {600, 590}, {400, 510}, {520, 490}}},
          .interstitial = nullptr,
      }) {}

// The stroke is longer than food 10's, 120 design units against 90, and ends below y 0.
Food11_Cutting::Food11_Cutting()
    : CuttingLevel({
          .whole = "meat11_cutting1.png",
          .cut = "meat11_cutting2.png",
          .line = {480, 262},
          .strokeStart = {485, 105},
          .strokeEnd = {485, -15},
          .nextLevel = ScreenManager::onFood11_Ingrediants,
      }) {}

Food11_Ingrediants::Food11_Ingrediants()
    : IngredientLevel({
          .food = 11,
          .powders = {{{salt, 400}, {pepper, 430}, {chili, 430}}},
          .saucePath = {{{450, 590}, {550, 590}, {400, 510}, {550, 490}}},
          .interstitial = nullptr,
      }) {}

}  // namespace cindrovale
