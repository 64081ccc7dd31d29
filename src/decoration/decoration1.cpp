/*
 * Lays foods 1 to 11 on the plate and hands them to ServingScene as the main dish. A table gives
 * each food its picture, place and garnish, and the sauce is prepared on top. Finishing the scene
 * also records that foods 1 and 8 were served.
 */
#include "decoration/decoration1.h"

#include <algorithm>

#include "app/keys.h"

namespace cindrovale {
namespace {

/// How a food lies on the plate. Its pictures are given by their frame numbers.
struct Plating {
    int frame;
    Vec2 at;
    float scale;
    std::vector<int> garnishFrames;
};

const Plating& platingOf(int food) {
    static const std::array<Plating, 11> platings{{
        {6, {232, 156}, 0.9f, {10, 11}},
        {6, {232, 156}, 0.9f, {}},
        {7, {213, 163}, 0.8f, {11, 12}},
        {7, {213, 163}, 0.8f, {11, 12}},
        {7, {249, 145}, 0.9f, {}},
        {7, {238, 163}, 0.8f, {11, 12}},
        {9, {231, 145}, 0.8f, {13, 14}},
        {9, {232, 156}, 0.8f, {13, 14}},
        {9, {231, 145}, 0.9f, {13, 14}},
        {9, {232, 156}, 0.9f, {13, 14}},
        {9, {231, 145}, 0.8f, {13, 14}},
    }};
    // Food 1 is element 0 and food 11 is element 10; at throws for anything else, so callers clamp
    // first.
    return platings.at(food - 1);
}

}  // namespace

Decoration1::Decoration1()
    : ServingScene({.sidePlateSeconds = 0.5f, .jumpSeconds = 1, .doneDelay = 2.5f}) {}

void Decoration1::addMainDish() {
    // A selection of 12 would be treated as 11, and 0 as 1.
    const int food = std::clamp(SelectedFood, 1, 11);
    const Plating& plating = platingOf(food);
    const auto picture = [food](int frame) {
        return formatted("meat%d_anination%d.png", food, frame);
    };
    addPlate("ready_plate.png");
    biteTarget = foodSprite = plateSprite->add<Sprite>(picture(plating.frame),
                                                       {.at = plating.at, .scale = plating.scale});
    for (const int frame : plating.garnishFrames) {
        // Garnish is a child of the food, so it takes on the food's scale and needs no entry of
        // its own in mainDish.
        foodSprite->add<Sprite>(picture(frame), {.at = foodSprite->centre()});
    }
    // Must follow the creation of foodSprite, whose picture and position it copies, and precede
    // mainDish, which needs the canvas it makes.
    addSauce();
    mainDish = {{foodSprite, Role::Food}, {sauceCanvas, Role::Food}};
}

void Decoration1::DoneAction() {
    ServingScene::DoneAction();
    if (SelectedFood == 1) settings().set(keys::food1Served, 1);
    if (SelectedFood == 8) settings().set(keys::food8Served, 1);
}

}  // namespace cindrovale
