/*
 * Waits for one tap on the food, in the serving step against the clock. enter() cooks and asks for
 * the hint, hint() tags the food as touchable, and press() takes a tap only under that tag before
 * it calls onTap(). When serving, the tap stops the pending burn, and the burn takes away the tag,
 * so only one of them happens.
 */
#include "levels/grill/food_step.h"

namespace cindrovale {

using Hand = GrillStation::Hand;

FoodStep::FoodStep(GrillStation& station, HandPose hand)
    : station(station), food(*station.foodSprite), hand(hand) {}

void FoodStep::enter() {
    station.sizzle();
    station.smileFace->run(sequence(station.cookUntil(doneness::halfDone), station.hint()));
}

void FoodStep::hint() {
    station.pointHand(Hand::Touch, hand);
    food.tag = touchableTag;
}

void FoodStep::press(const Touch& touch) {
    const Vec2 touchInNode = station.grillSprite->convertToNodeSpace(touch.location);
    if (food.tag != touchableTag || !food.boundingBox().contains(touchInNode)) return;
    station.hideHand(Hand::Touch);
    // Changed before onTap(), so that a second tap fails the tag check above.
    food.tag = usedTag;
    onTap();
}

void ServeWindow::enter() {
    station.sizzle();
    station.smileFace->run(
        sequence(station.cookUntil(doneness::done), station.cookUntil(doneness::burnt)));
    // Keeps pace with the marker's two runs of 3 s: the hint comes at 3 s, at `done`, and the burn
    // at 6 s, at `burnt`.
    station.run(sequence(delay(3), station.hint(), delay(3), call([this] { burn(); })));
}

void ServeWindow::hint() {
    FoodStep::hint();
    station.smileFace->setPicture("smile2.png");
}

void ServeWindow::onTap() {
    station.TouchStatus(false);
    // The station's own actions include the wait for the burn.
    station.stopAllActions();
    station.smileFace->stopAllActions();
    food.stopAllActions();
    serve();
}

void ServeWindow::burn() {
    food.tag = usedTag;
    station.restFood();
    station.TouchStatus(false);
    showBurnt();
    station.smileFace->setPicture("smile3.png");
    station.hideHand(Hand::Touch);
    station.run(
        sequence(delay(1.5f), call([this] { station.Next_Wait(GrillStation::Exit::Replay); })));
}

}  // namespace cindrovale
