/*
 * Plays a level with a single cut. A touch on the knife picks it up, each move carries it along,
 * and when the probe at its blade meets the line, cut() takes over and runs the stroke, the change
 * of picture and the exit as timed scripts. `pickedItem` links the touch handlers: while it is
 * null, moves and releases do nothing.
 */
#include "levels/prep/cutting_level.h"

namespace cindrovale {

CuttingLevel::CuttingLevel(const CuttingRecipe& cuttingRecipe)
    : PrepLevel({.playAreaCentre = 480}, {.tool = {900, 135}, .hand = {980, 185}}),
      recipe(cuttingRecipe) {}

void CuttingLevel::addSprites() {
    addProbe();
    boardSprite = add<Sprite>("chopping_board.png", {.at = playPoint(480, 225), .scale = fitScale});
    boardMeatSprite = boardSprite->add<Sprite>(recipe.whole, {.at = {222, 132}});
    cutLineSprite =
        add<Sprite>("meat10_cutting_line.png", {.at = playPoint(recipe.line), .scale = fitScale});
    knifeSprite = add<Sprite>(
        "knife.png",
        {.at = offstage(135 * fitScaleY), .scale = 0.8f * fitScale, .anchor = Vec2{0.5f, 0.1f}});

    TouchStatus(false);
    knifeSprite->run(sequence(delay(0.5f), slideIn(1), offerTool()));
}

void CuttingLevel::onTouchesBegan(const Touch& touch) {
    logPoint("nodeChopping_borad", boardSprite->convertToNodeSpace(touch.location));
    followFinger(touch);
    // The task check keeps the knife from being taken again once the cut has been made.
    if (taskNumber == Cut && knifeSprite->boundingBox().contains(touch.location)) {
        pickUp(*knifeSprite, *cutLineSprite);
    }
}

void CuttingLevel::onTouchesMoved(const Touch& touch) {
    logPoint("Move", touch.location);
    logPoint("node_Chopping_borad", boardSprite->convertToNodeSpace(touch.location));
    if (!pickedItem) return;
    knifeSprite->position = touch.location;
    // The finger holds the knife low down, so the probe goes to a point 25 design units to the
    // left and 200 above it.
    const Vec2 blade = touch.location + point(-25, 200);
    if (probeMeets(*cutLineSprite, blade)) cut();
}

void CuttingLevel::onTouchesEnded(const Touch& /*touch*/) {
    if (pickedItem) sendBack(*knifeSprite);
}

void CuttingLevel::cut() {
    // Clears `pickedItem`, so later moves can't start a second cut, and lifting the finger doesn't
    // send the knife back in the middle of its stroke.
    completeTask();
    taskNumber = Done;
    cutLineSprite->visible = false;
    knifeSprite->run(sequence(moveTo(0.25f, playPoint(recipe.strokeStart)),
                              call([] { audio().loopEffect("knife_cut.mp3"); }),
                              moveTo(2, playPoint(recipe.strokeEnd)), toolSound(ToolSound::StopAll),
                              delay(0.5f), moveTo(2, offstage(15 * fitScaleY))));
    // The stroke ends at 0.25 + 2 = 2.25 seconds, and the meat shows as cut just after it, at 2.5.
    boardMeatSprite->run(sequence(delay(2.5f), changePicture(recipe.cut)));
    // The level leaves at 4 seconds, without waiting for the knife, whose way out lasts from 2.75
    // to 4.75.
    run(sequence(delay(4), call([this] { Next_Wait(Exit::Onward); })));
}

void CuttingLevel::Next_Wait(Exit /*exit*/) {
    recipe.nextLevel();
}

}  // namespace cindrovale
