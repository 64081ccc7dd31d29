/*
 * Supplies ServingScene with food 12 on its dish and leaves the rest of the serving to that base
 * class.
 */
#pragma once

#include "decoration/serving_scene.h"

namespace cindrovale {

/// Serves food 12, on a small dish and without sauce.
class Food12_Decoration : public ServingScene {
public:
    Food12_Decoration() : ServingScene({.moreGamesPulse = 0.9f}) {}

private:
    void addMainDish() override {
        constexpr auto picture = "meat12_anination6.png";
        constexpr Vec2 onDish{150, 102};
        addPlate("decoration_dish.png");
        mainDish = {
            {plateSprite->add<Sprite>(picture, {.at = onDish, .scale = 0.65f}), Role::Food}};
        // An unseen copy at 0.45 against the visible 0.65, which makes the bite target smaller
        // than the food.
        biteTarget =
            plateSprite->add<Sprite>(picture, {.at = onDish, .scale = 0.45f, .opacity = 0});
    }
};

}  // namespace cindrovale
