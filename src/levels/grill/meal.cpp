/*
 * Keeps the pictures of the food and of everything laid on it in step. The main sprite and its
 * mirrored side pieces change together, while overlays start transparent and are handed back for
 * the steps to fade in. Meal remembers the overlays so that later steps can melt, cook or hide
 * them without knowing who laid them.
 */
#include "levels/grill/meal.h"

namespace cindrovale {

std::string Meal::picture(int food, int number) {
    return formatted("meat%d_anination%d.png", food, number);
}

Meal::Meal(Sprite& foodSprite, const GrillRecipe& recipe) : food(recipe.food), pieces{&foodSprite} {
    for (const Vec2 at : recipe.sidePieces) {
        // A child of the main piece, so it moves and turns with it; the scale of -1 mirrors it.
        pieces.push_back(foodSprite.add<Sprite>(picture(recipe.raw), {.at = at, .scale = {-1, 1}}));
    }
}

void Meal::show(int number) {
    if (number == samePicture) return;
    for (Sprite* piece : pieces) piece->setPicture(picture(number));
}

Sprite* Meal::addOverlay(Sprite& piece, int number) {
    return piece.add<Sprite>(picture(number), {.at = piece.centre(), .opacity = 0});
}

std::vector<Sprite*> Meal::addSeasoning(int number, bool staysOn) {
    std::vector<Sprite*> overlays;
    for (Sprite* piece : pieces) {
        overlays.push_back(addOverlay(*piece, number));
        if (!staysOn) meltingSeasonings.push_back(overlays.back());
    }
    return overlays;
}

Sprite& Meal::addTopping(int number, int cooked) {
    // Toppings go on the main piece alone, unlike seasonings, which go on every piece.
    toppings.push_back({addOverlay(*pieces.front(), number), cooked});
    return *toppings.back().overlay;
}

void Meal::meltSeasonings() {
    for (Sprite* overlay : meltingSeasonings) overlay->opacity = 0;
}

void Meal::cookToppings() {
    for (const auto& [overlay, cooked] : toppings) overlay->setPicture(picture(cooked));
}

void Meal::hideToppings() {
    for (const LaidTopping& topping : toppings) topping.overlay->visible = false;
}

}  // namespace cindrovale
