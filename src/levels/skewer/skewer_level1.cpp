/*
 * Runs the threading scene as a loop: a pick in the pantry puts a loose piece on screen, a touch
 * drags it, and when the probe under the finger comes near the tip, the piece is swapped for a raw
 * one that slides down the stick. `draggedPiece` and `threadedCount` decide whether the pantry
 * answers, and `finger` ties a drag to one touch. Each threaded piece is written to the shared
 * record, from which the grill scene rebuilds the skewer. The sixth piece ends the level.
 */
#include "levels/skewer/skewer_level1.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <utility>

namespace cindrovale {
namespace {

// A loose piece lies on the screen and needs `fitScale` on top of this. A threaded one is a child
// of the stick, which already carries `fitScale`.
constexpr float pieceScale = 0.62f;

// Along the stick, in its own units.
constexpr float firstPieceX = 225;
constexpr float tipX = 942;

/// How high the centre of each piece rests in the stick's space, by category and item.
constexpr std::array<std::array<float, 10>, 3> pieceStickY{{
    {75.72418f, 72.729065f, 73.72742f, 68.735596f, 67.73724f, 74.72577f, 75.72418f, 69.73401f,
     67.73724f, 69.73401f},
    {69.73401f, 76.722534f, 74.72577f, 71.73071f, 70.73236f, 74.72577f, 54.758606f, 72.729065f,
     73.72742f, 68.735596f},
    {72, 69.73401f, 85.70776f, 70.73236f, 72.729065f, 71.73071f, 78.71924f, 74.72577f, 72.729065f},
}};

}  // namespace

Skewer_Level1::Skewer_Level1()
    : LevelFrame({.table = Prop{"skewer_table.png", {512, 95}},
                  .showsBanners = false,
                  .menuBar = {.rowY = 695, .foldOutGap = 110, .home = ScreenManager::onSplash},
                  .playAreaCentre = 512}) {}

void Skewer_Level1::addPanels() {
    pantry = add(std::make_unique<Pantry>(*this));
    pantry->onTab = [this](int category) { btnAction(category); };
    pantry->onTray = [this](Piece piece) { pick(piece); };
    for (const auto& [piece, button] : pantry->trays()) {
        if (const auto key = videoKeyOf(piece)) addVideoBadge(*button, *key, {178, 90}, 1.2f);
    }
}

void Skewer_Level1::addSprites() {
    menuBar->showMoreGames = [this] { openMoreGames(); };
    detectProbe = add<Sprite>("detectSpr_img.png", {.scale = stretch, .visible = false});
    stickSprite = add<Sprite>("stick.png", {.at = playPoint(512, 1000), .scale = fitScale});
    // Input stays off while the stick bounces in, and `inputOn` at the end of the sequence gives
    // it back.
    TouchStatus(false);
    stickSprite->run(sequence(
        bounceInTo(1, playPoint(512, 550)),
        call([this] { ArrowMove(hand(), point(512, 400), 180, HandMove::Sway); }), inputOn()));
}

void Skewer_Level1::switchInput(bool on) {
    LevelFrame::switchInput(on);
    pantry->enabled = on;
}

void Skewer_Level1::btnAction(int category) {
    if (!wantsPiece()) return;
    playTapSound();
    pantry->showCategory(category);
}

void Skewer_Level1::pick(Piece piece) {
    if (!wantsPiece()) return;
    playTapSound();
    // Comes before `pickedPiece` is set, so a piece that stops at the video prompt leaves nothing
    // waiting and the pantry still answers.
    if (const auto key = videoKeyOf(piece); key && promptsForVideo(*key)) return;
    pickedPiece = piece;
    draggedPiece = add<Sprite>(piece.picture(PieceStage::Loose),
                               {.at = pieceStartPos, .scale = pieceScale * fitScale});
    DelayParticle(Burst::Dots, *draggedPiece);
    showTheWay();
}

void Skewer_Level1::showTheWay() {
    hand().stopAllActions();
    hand().rotation = 0;
    hand().run(repeatForever(show(), place(pieceStartPos), moveTo(1.5f, stickTarget)));
}

void Skewer_Level1::onTouchesBegan(const Touch& touch) {
    // One touch holds the piece at a time, so a second finger is refused until `finger` is
    // cleared.
    if (finger || !draggedPiece || !draggedPiece->boundingBox().contains(touch.location)) return;
    audio().playEffect("tool_pick_up.mp3");
    finger = touch.id;
    followFinger(touch);
    hand().stopAllActions();
    hand().visible = false;
}

void Skewer_Level1::onTouchesMoved(const Touch& touch) {
    const Vec2 stickPoint = stickSprite->convertToNodeSpace(touch.location);
    logPoint("Move", touch.location);
    logPoint("nodeStick", stickPoint);
    if (finger != touch.id) return;
    // The probe is invisible and moves with the piece, because its box is what gets measured
    // against the tip.
    draggedPiece->position = detectProbe->position = touch.location;
    if (probeTouchesTip()) thread(stickPoint);
}

void Skewer_Level1::onTouchesEnded(const Touch& touch) {
    if (finger == touch.id) flyBack();
}

// `draggedPiece` stays set, so the pantry remains shut and the same piece has to be dragged again.
// Clearing `finger` first keeps later moves of the touch from pulling at the piece in flight.
void Skewer_Level1::flyBack() {
    finger.reset();
    TouchStatus(false);
    draggedPiece->run(
        sequence(moveTo(0.75f, pieceStartPos), call([this] { showTheWay(); }), inputOn()));
}

bool Skewer_Level1::probeTouchesTip() const {
    const Rect probe = detectProbe->boundingBox();
    // Clamping the target to the box gives the box's nearest point, or the target itself when it
    // lies inside. With `fitScale` 1, a target at (980, 550) and a box ending at x = 940 on the
    // same height, the distance is 40 and the probe touches.
    const Vec2 nearest = glm::clamp(stickTarget, probe.min, probe.max);
    return glm::distance(nearest, stickTarget) <= 50 * fitScale;
}

void Skewer_Level1::thread(Vec2 stickPoint) {
    audio().playEffect("decoration_tap.mp3");
    // Must be cleared along with `draggedPiece`: the touch is still down, and its next move would
    // otherwise use a null piece.
    finger.reset();
    std::exchange(draggedPiece, nullptr)->removeFromParent();
    TouchStatus(false);

    Sprite* piece = pieceSprites.at(threadedCount) = stickSprite->add<Sprite>(
        pickedPiece.picture(PieceStage::Raw), {.at = stickPoint, .scale = pieceScale});
    const float width = piece->contentSize.x;
    // Has to run before `threadedCount` goes up, since the count is the slot being written.
    const Vec2 rest = recordPiece(width);
    // The slide starts with the piece's centre beyond the tip. For a width of 100 the first piece
    // starts 31 units out, the later ones 50.
    const float runUp = (threadedCount == 0 ? pieceScale : 1) * width / 2;
    piece->run(sequence(moveTo(0.25f, {tipX + runUp, rest.y}), moveTo(1, rest), inputOn()));

    // The wait matches the two moves above, 0.25 and 1 second, so the level ends when the last
    // piece has come to rest.
    if (++threadedCount == skewerSlotCount) run(sequence(delay(1.25f), call([this] { finish(); })));
}

Vec2 Skewer_Level1::recordPiece(float width) {
    const int slot = threadedCount;
    Vec2 rest{firstPieceX, pieceStickY.at(pickedPiece.category - 1).at(pickedPiece.item - 1)};
    if (slot > 0) {
        const float widthBefore = pieceSprites[slot - 1]->contentSize.x;
        // Neighbours touch when their centres are half of both scaled widths apart. With widths of
        // 100 and 80 that is 0.62 * 180 / 2 = 55.8, so slot 1 rests at x = 280.8.
        rest.x = posSkewer[slot - 1].x + pieceScale * (widthBefore + width) / 2;
    }
    skewer_Food_Type[slot] = pickedPiece.category;
    skewer_Food_Index[slot] = pickedPiece.item;
    return posSkewer[slot] = rest;
}

void Skewer_Level1::finish() {
    addBanners(false);
    celebrateAndRevealNext();
}

void Skewer_Level1::Next_Wait(Exit /*exit*/) {
    TouchStatus(false);
    ScreenManager::onSkewer_Level2();
}

}  // namespace cindrovale
