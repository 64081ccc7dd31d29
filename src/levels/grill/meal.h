#pragma once

#include "levels/grill/grill_recipe.h"

namespace cindrovale {

/// How the food on the grill looks: its pieces, and the seasonings and toppings that lie on them.
class Meal {
public:
    /// The file of one of a food's numbered pictures.
    static std::string picture(int food, int number);

    /// Adds the recipe's side pieces to `foodSprite`.
    Meal(Sprite& foodSprite, const GrillRecipe& recipe);

    std::string picture(int number) const { return picture(food, number); }
    /// Gives every piece that picture.
    void show(int number);

    /// Lays a seasoning on every piece, as yet unseen.
    std::vector<Sprite*> addSeasoning(int number, bool staysOn);
    /// Lays a topping on the food, as yet unseen.
    Sprite& addTopping(int number, int cooked);

    void meltSeasonings();
    void cookToppings();
    void hideToppings();

private:
    struct LaidTopping {
        Sprite* overlay;
        int cooked;
    };

    Sprite* addOverlay(Sprite& piece, int number);

    const int food;
    /// The main piece comes first.
    std::vector<Sprite*> pieces;
    std::vector<Sprite*> meltingSeasonings;
    std::vector<LaidTopping> toppings;
};

}  // namespace cindrovale
