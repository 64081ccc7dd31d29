#pragma once

#include "levels/grill/meal.h"

/// Each line of a recipe, made into a step that plays it.
namespace cindrovale {

std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Rub& rub);
std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Shake& shake);
std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Flip& flip);
std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Grate& grate);
std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const Pour& pour);
std::unique_ptr<GrillStep> makeStep(GrillStation& station, Meal& meal, const TakeOff& takeOff);

}  // namespace cindrovale
