// How the bottles of an ingredient level come in, pour and leave.

#include "levels/prep/ingredient_level.h"

namespace cindrovale {
namespace {

// The bottle's tilt while it pours. Powder and sauce are children of the bottle and are turned by
// the opposite angle, +150, so that the two turns cancel out and the flow stays upright.
constexpr float pourTilt = -150;
/// How long powder or sauce comes out.
constexpr float flowSeconds = 4;
/// From the drop until the bottle has left.
constexpr float pourSeconds = 6;

void startPowder(const Powder& powder, Sprite& bottle) {
    audio().loopEffect(powder.sound);
    auto* particles = bottle.add<ParticleSystem>(
        powder.particles, {.at = {55, 185}, .scale = powder.particleScale, .rotation = -pourTilt});
    // A powder without a dot keeps the picture that its particle file gives it.
    if (powder.dot) particles->setPicture(powder.dot);
    particles->run(sequence(delay(flowSeconds), hide()));
}

void startSauce(Sprite& bottle) {
    audio().loopEffect("drag.mp3");
    Sprite* sauceStream = bottle.add<Sprite>(
        "sauce_animation1.png",
        {.at = {78, 268}, .rotation = -pourTilt, .anchor = Vec2{0.5f, 1}, .z = -1});
    sauceStream->run(sequence(delay(flowSeconds), hide()));
    // Runs beside the script above and never ends by itself; the stream just goes out of sight
    // after `flowSeconds`.
    sauceStream->run(repeatForever(changePicture("sauce_animation1.png"), delay(0.2f),
                                   changePicture("sauce_animation2.png"), delay(0.2f)));
}

Action tipOverAt(Vec2 place) {
    return sequence(moveTo(0.25f, place), rotateTo(0.5f, pourTilt));
}

}  // namespace

void IngredientLevel::bringInBottle(float afterSeconds) {
    // The bottle is looked up now, not after the delay, so `taskNumber` must already stand at the
    // bottle that is to come. Input stays off until offerTool() ends the script.
    seasonings[taskNumber].bottle->run(sequence(delay(afterSeconds), slideIn(1),
                                                call([] { audio().playEffect("whoo_came.mp3"); }),
                                                offerTool()));
}

void IngredientLevel::showBottleHeld(bool held) {
    const Seasoning& seasoning = seasonings[taskNumber];
    // The sauce has no shadow to hide, so it changes its picture instead.
    if (taskNumber == Sauce) {
        seasoning.bottle->setPicture(held ? "sauce_bottle1.png" : "sauce_bottle.png");
    } else {
        seasoning.shadow->visible = !held;
    }
}

void IngredientLevel::pour() {
    completeTask();
    const Seasoning& seasoning = seasonings[taskNumber];
    Sprite& bottle = *seasoning.bottle;
    // The bottle dips into the bowl, behind its front wall.
    bowlSprite->setZ(1);
    bottle.setZ(2);
    bowlRim->setZ(3);

    // Takes 6 seconds, which `pourSeconds` must match: 0.75 to tip over, 4 to pour and 1.25 to
    // turn back and leave, provided that the praise and the burst take no time of their own.
    bottle.run(sequence(
        taskNumber == Sauce ? drizzleSauce(bottle) : shakeOut(recipe.powders[taskNumber], bottle),
        toolSound(ToolSound::StopAll), praise(), delay(0.25f), burstOn(*meatSprite, Burst::Success),
        rotateTo(0.25f, 0), delay(0.25f), moveTo(0.5f, offstage(bottle.position.y))));
    // Fades in from 1 to 5 seconds, close to the flow, which lasts from 0.75 to 4.75.
    seasoning.layer->run(sequence(delay(1), fadeTo(flowSeconds, 255)));

    // Moves on only after the scripts above have been built from the old value. From Salt, Pepper
    // and Third the next bottle comes in; from Sauce the count reaches Rub, and as no bottle is
    // left to turn input on, this script does it.
    if (++taskNumber == Rub) {
        run(sequence(delay(pourSeconds), call([this] { askForRub(); }), inputOn()));
    } else {
        bringInBottle(pourSeconds);
    }
}

Action IngredientLevel::shakeOut(const PowderPour& pour, Sprite& bottle) const {
    const Vec2 left = playPoint(pour.x, 500);
    const Vec2 right = playPoint(600, 500);
    const Jump shake{.height = 70 * fitScaleY, .jumps = 2};
    // Shakes at the pour's own x, slides to 600 and shakes there. The three moves last 1.5 + 1 +
    // 1.5 = 4 seconds, equal to `flowSeconds`; the powder stops by its own timer, so the sums must
    // stay equal.
    return sequence(tipOverAt(left),
                    call([&bottle, powder = pour.powder] { startPowder(powder, bottle); }),
                    jumpTo(1.5f, left, shake), moveTo(1, right), jumpTo(1.5f, right, shake));
}

Action IngredientLevel::drizzleSauce(Sprite& bottle) const {
    const auto& path = recipe.saucePath;
    // The moves after the tilt add up to 1.5 + 1.5 + 1 = 4 seconds, to match `flowSeconds`.
    return sequence(tipOverAt(playPoint(path[0])), call([&bottle] { startSauce(bottle); }),
                    moveTo(1.5f, playPoint(path[1])), moveTo(1.5f, playPoint(path[2])),
                    moveTo(1, playPoint(path[3])));
}

}  // namespace cindrovale
