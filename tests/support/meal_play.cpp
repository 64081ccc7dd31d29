/*
 * Strings the screen routines together into one whole meal, each routine running until its scene
 * has been replaced by the next.
 */
#include "support/meal_play.h"

#include "support/grill_play.h"
#include "support/menus_play.h"
#include "support/prep_play.h"
#include "support/serving_play.h"
#include "support/skewer_play.h"

namespace cindrovale {
namespace {

using Routine = std::function<void(Player&)>;

std::vector<Routine> cookingOf(int food) {
    if (food == skewerMeal) return {chooseSkewers, playThreading, playSkewerGrill};
    std::vector<Routine> route{chooseMeals, [food](Player& player) { chooseFood(player, food); }};
    // Food 10 goes through cutting, ingredients and grill; food 7 skips the cutting, and food 3
    // goes straight to the grill.
    if (food == 10 || food == 11) route.emplace_back(playCutting);
    if (food >= 7 && food <= 11) route.emplace_back(playIngredients);
    route.emplace_back(playGrill);
    return route;
}

}  // namespace

void playMeal(Player& player, int food) {
    std::vector<Routine> route = cookingOf(food);
    route.insert(route.end(), {playServing, sharePhotoAndGoHome});
    for (const Routine& routine : route) player.playThrough(routine);
}

}  // namespace cindrovale
