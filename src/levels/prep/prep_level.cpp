/*
 * Supplies the moves that the table levels share: a tool slides in, is offered, and is then either
 * sent back or used up by completeTask(). Input goes off whenever a tool travels by itself, and
 * offerTool() turns it on again at the end of the slide. After completeTask() it stays off until
 * the level's own script turns it on.
 */
#include "levels/prep/prep_level.h"

namespace cindrovale {
namespace {

FrameStyle withTable(FrameStyle style) {
    // Only the table is replaced; the other settings of the caller's style are kept.
    style.table = Prop{"screen2_table.png", {512, 131}};
    return style;
}

}  // namespace

PrepLevel::PrepLevel(FrameStyle frameStyle, WaitingSpot spot)
    : LevelFrame(withTable(frameStyle)), waitingSpot(spot) {}

Action PrepLevel::slideIn(float seconds) const {
    return moveTo(seconds, playPoint(waitingSpot.tool));
}

Action PrepLevel::offerTool() {
    return sequence(call([this] { ArrowMove(hand(), playPoint(waitingSpot.hand), 0); }), inputOn());
}

void PrepLevel::pickUp(Sprite& tool, const Node& target) {
    pickedItem = &tool;
    audio().playEffect("tool_pick_up.mp3");
    pointDownAt(target, 120);
    tool.setZ(10);
}

void PrepLevel::completeTask() {
    TouchStatus(false);
    onFeedBackSound();
    pickedItem = nullptr;
    hideHand();
}

void PrepLevel::sendBack(Sprite& tool) {
    audio().stopAllEffects();
    audio().playEffect("tool_back_to_place.mp3");
    pickedItem = nullptr;
    hideHand();
    // Keeps the tool from being caught on its way back.
    TouchStatus(false);
    tool.run(sequence(slideIn(0.25f), offerTool()));
}

void PrepLevel::pointDownAt(const Node& target, float height) {
    ArrowMove(hand(), target.position + Vec2{-40, height} * fitScale, 180);
}

void PrepLevel::addProbe() {
    detectProbe = add<Sprite>("detectSpr_img.png",
                              {.at = point(502, 394), .scale = stretch, .z = 11, .visible = false});
}

bool PrepLevel::probeMeets(const Node& target, Vec2 at) {
    // The probe is never seen; it gives the finger's point a box with some size to test against
    // the target.
    detectProbe->position = at;
    return detectProbe->boundingBox().intersects(target.boundingBox());
}

}  // namespace cindrovale
