// The saucing phase of Decoration1: the bottle, and the trail that it leaves on the food.

#include <glm/geometric.hpp>

#include "decoration/decoration1.h"

namespace cindrovale {
namespace {

constexpr auto bottleShut = "decoration_sauce1.png";
constexpr auto bottleOpen = "decoration_sauce.png";
constexpr Vec2 sauceBottleHome{830, 335};
/// From the finger to the nozzle of the tilted bottle.
constexpr Vec2 toNozzle{-120, -70};

// The first count comes at once and the other four wait 0.5 s each, so saucing takes at least
// about 2 seconds of contact.
constexpr int strokesNeeded = 5;
constexpr float secondsPerStroke = 0.5f;

}  // namespace

// Probe and target are both children of the plate, so their bounding boxes share one coordinate
// space and can be compared directly.
void Decoration1::addSauce() {
    detectProbe = plateSprite->add<Sprite>("detectSpr_img.png", {.opacity = 0});
    // Half scale, against 0.8 or 0.9 for the food itself, so the nozzle has to come well over the
    // food before it counts.
    sauceTarget = plateSprite->add<Sprite>(
        foodSprite->picture(), {.at = foodSprite->position, .scale = 0.5f, .opacity = 0});
    sauceBottle = add<Sprite>(bottleShut, {.at = playPoint(1500, 335), .scale = fitScale, .z = 12});
    // One layer below the bottle, which therefore passes over its own trail.
    sauceCanvas =
        add(std::make_unique<RenderTexture>(visibleSize), {.at = visibleSize / 2.0f, .z = 11});
    sauceBrush.scale = 0.85f * fitScale;
}

void Decoration1::begin() {
    // Input comes last, after the 0.5 s wait and the 1 s slide, once the bottle is in place.
    sauceBottle->run(sequence(delay(0.5f), moveTo(1, playPoint(sauceBottleHome)),
                              call([this] { pointAtBottle(); }), inputOn()));
}

void Decoration1::onTouchesBegan(const Touch& touch) {
    ServingScene::onTouchesBegan(touch);
    if (taskNumber == Phase::Saucing && sauceBottle->boundingBox().contains(touch.location)) {
        pickUpBottle();
    }
}

void Decoration1::onTouchesMoved(const Touch& touch) {
    ServingScene::onTouchesMoved(touch);
    if (pickedItem == sauceBottle) squeeze(touch);
}

void Decoration1::onTouchesEnded(const Touch& touch) {
    // Tested before the base handler runs, so that pickedItem is still as the gesture left it.
    if (pickedItem == sauceBottle) putBottleDown();
    ServingScene::onTouchesEnded(touch);
}

void Decoration1::pointAtBottle() {
    ArrowMove(hand(), playPoint(930, 335), 0);
}

void Decoration1::pickUpBottle() {
    pickedItem = sauceBottle;
    sauceBottle->setPicture(bottleOpen);
    sauceBottle->run(rotateTo(0.25f, -120));
    audio().playEffect("tool_pick_up.mp3");
    ArrowMove(hand(), plateSprite->position + point(0, 100), 180);
}

void Decoration1::squeeze(const Touch& touch) {
    sauceBottle->position = touch.location;
    // The offset is added in the plate's own units here, while paintSauce works on the screen and
    // has to multiply it by fitScale.
    detectProbe->position = plateSprite->convertToNodeSpace(touch.location) + toNozzle;
    // Off the target, a stroke neither paints nor counts.
    if (!detectProbe->boundingBox().intersects(sauceTarget->boundingBox())) return;
    hand().visible = false;
    paintSauce(touch);
    // A wait on the background spaces the counts out, however fast the strokes.
    if (bgSprite->isRunningActions()) return;
    bgSprite->run(delay(secondsPerStroke));
    ++sauceProgress;
}

void Decoration1::paintSauce(const Touch& touch) {
    const Vec2 nozzle = touch.location + toNozzle * fitScale;
    const Vec2 back = touch.previous - touch.location;
    const float length = glm::length(back);
    std::vector<Vec2> dabs;
    // Dabs lie one unit apart from the nozzle's present place back towards the previous one, so
    // quick strokes leave no gaps. A move of 3 units gives dabs at 0, 1 and 2. Without movement
    // the loop is skipped, which also avoids dividing by zero.
    for (float along = 0; along < length; ++along) dabs.push_back(nozzle + back * along / length);
    sauceCanvas->stamp(sauceBrush, dabs);
}

void Decoration1::putBottleDown() {
    audio().stopAllEffects();
    audio().playEffect("tool_back_to_place.mp3");
    hand().visible = false;
    // Input stays off while the bottle travels, and onBottleBack decides what follows.
    TouchStatus(false);
    sauceBottle->setPicture(bottleShut);
    sauceBottle->run(sequence(together(moveTo(0.5f, playPoint(sauceBottleHome)), rotateTo(0.5f, 0)),
                              call([this] { onBottleBack(); })));
}

// Counts add up over several pickups. With 4 the arrow points at the bottle again; with 5 the
// celebration starts, and this function leaves input off. If the next button already shows, the
// player may simply go on adding sauce.
void Decoration1::onBottleBack() {
    if (sauceProgress < strokesNeeded) {
        pointAtBottle();
    } else if (!nextMenuItem->visible) {
        return celebrateAndRevealNext();
    }
    TouchStatus(true);
}

void Decoration1::onNextLevel() {
    if (taskNumber != Phase::Saucing) return ServingScene::onNextLevel();
    audio().stopAllEffects();
    playTapSound();
    hand().visible = false;
    sauceBottle->run(moveTo(0.5f, {1500 * fitScaleX, sauceBottle->position.y}));
    // Plate and canvas have different positions, so both move by the same difference and not to
    // the same point. This keeps the painted sauce on the food.
    const Vec2 shift = playPoint(plateServed) - playPoint(plateStart);
    for (Node* node : std::array<Node*, 2>{plateSprite, sauceCanvas}) {
        node->run(sequence(delay(0.5f), moveTo(1, node->position + shift)));
    }
    // Matches the 0.5 s wait plus the 1 s move of the plate.
    startDressing(1.5f);
}

}  // namespace cindrovale
