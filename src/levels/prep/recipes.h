/*
 * Declares one class for each food and stage, so that a level can be made without arguments. The
 * classes add no play of their own; their constructors just hand a recipe to the base.
 */
#pragma once

#include "levels/prep/cutting_level.h"
#include "levels/prep/ingredient_level.h"

/// The levels that come before the grill, one for each food.
namespace cindrovale {

class Food7_Ingrediants : public IngredientLevel {
public:
    Food7_Ingrediants();
};

class Food8_Ingrediants : public IngredientLevel {
public:
    Food8_Ingrediants();
};

class Food9_Ingrediants : public IngredientLevel {
public:
    Food9_Ingrediants();
};

class Food10_Ingrediants : public IngredientLevel {
public:
    Food10_Ingrediants();
};

class Food11_Ingrediants : public IngredientLevel {
public:
    Food11_Ingrediants();
};

// Foods 10 and 11 are cut first, and their recipes lead on to the ingredient level of the same
// food.
class Food10_Cutting : public CuttingLevel {
public:
    Food10_Cutting();
};

class Food11_Cutting : public CuttingLevel {
public:
    Food11_Cutting();
};

}  // namespace cindrovale
