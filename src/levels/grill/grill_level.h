#pragma once

#include "levels/grill/meal.h"

namespace cindrovale {

/// Cooks a meal on the grill by its recipe, and leads on to the table where it is served.
class GrillLevel : public GrillStation {
protected:
    explicit GrillLevel(GrillRecipe recipe, const FrameStyle& frameStyle = {});

private:
    void addSprites() final;
    void startScript() final;
    void Next_Wait(Exit exit) final;
    void logRelease(Vec2 touchLocation) const final;

    /// The food starts to colour while the entrance is still under way.
    void GrillAction() { meal->show(recipe.warmed); }

    const GrillRecipe recipe;
    std::optional<Meal> meal;
};

}  // namespace cindrovale
