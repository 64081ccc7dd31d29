#pragma once

#include "decoration/serving_scene.h"

namespace cindrovale {

/// Serves the grilled skewer, twice over. Eating lays the sticks bare.
class Skewer_Level3 : public ServingScene {
public:
    Skewer_Level3() : ServingScene({.interstitial = AdmobHelper::loadChartBoost}) {}

private:
    void addMainDish() override;
    Sprite* addStick(Vec2 fromPlate, Role role);
};

}  // namespace cindrovale
