/*
 * Takes a serving scene from set-up through dressing and eating to leaving. `addSprites` places
 * the courses hidden and calls `begin`; after that, Next moves the scene on, and each change of
 * phase goes through `enter`, which drops the carried item and switches input off. The touch
 * handlers act by `taskNumber`: a touch picks up an item while dressing, and drinks or bites while
 * eating. `checkSchedule` keeps the drink going and watches for the end of the meal.
 */
#include "decoration/serving_scene.h"

#include "overlays/my_ads.h"

namespace cindrovale {
namespace {

constexpr Vec2 panelAway{-300, 280};
constexpr Vec2 panelIn{80, 280};
// Above a carried item, which is raised to `itemZ + 1`, or 14.
constexpr int controlsZ = 15;

FrameStyle frameOf(const ServingStyle& serving) {
    return {
        .table = Prop{"decoration_table.png", {483, 166}},
        .interstitial = serving.interstitial,
        .menuBar = {.z = controlsZ, .moreGamesPulse = serving.moreGamesPulse},
        .playAreaCentre = 480,
    };
}

void WaitToSaveFile() {
    ScreenManager::onPhoto();
}

}  // namespace

ServingScene::ServingScene(const ServingStyle& servingStyle)
    : LevelFrame(frameOf(servingStyle)), serving(servingStyle) {}

void ServingScene::addPanels() {
    const auto binder = [this](Button& thumb, Item item) { bindThumb(thumb, item); };
    categoryPanel = add(std::make_unique<ItemPanel>(*this, binder),
                        {.at = point(panelAway), .scale = fitScale, .z = controlsZ});
}

void ServingScene::addSprites() {
    addMainDish();
    const auto waitingAt = [this](Vec2 at, int z) {
        return Placement{.at = playPoint(at), .scale = fitScale, .z = z, .visible = false};
    };
    sideDishPlate = add<Sprite>("decoration_dish.png", waitingAt({1500, 205}, 0));
    glass.emplace(*this, waitingAt(juices.parkedAt, itemZ));
    for (const Course* course : {&sideDishes, &desserts, &fruits}) {
        // Each sprite starts with the picture of item 1; `chooseFood` sets the chosen one before
        // the sprite is made visible.
        spriteOf(*course) =
            add<Sprite>(Item{*course, 1}.picture(), waitingAt(course->parkedAt, itemZ));
    }
    TouchStatus(false);
    // Comes last because it moves `plateSprite`, which `addMainDish` must have set by calling
    // `addPlate`.
    begin();
}

void ServingScene::addPlate(const char* picture) {
    plateSprite = add<Sprite>(picture, {.at = playPoint(plateStart), .scale = fitScale});
}

void ServingScene::begin() {
    plateSprite->position = playPoint(plateServed);
    startDressing(0);
}

// Uses the panel and the glass, so both must exist before input is first switched. Switching off
// also lets go of the glass, or it would still count as held.
void ServingScene::switchInput(bool on) {
    LevelFrame::switchInput(on);
    categoryPanel->enabled = on;
    if (!on) glass->letGo();
}

void ServingScene::checkSchedule() {
    LevelFrame::checkSchedule();
    // Drinking comes before the check, so that the sip that empties the glass counts in the same
    // call.
    glass->drinkIfHeld();
    revealCameraIfFinished();
}

// While eating, one touch can both hold the glass and take a bite if the two boxes overlap.
void ServingScene::onTouchesBegan(const Touch& touch) {
    logPoint("nodePlate", plateSprite->convertToNodeSpace(touch.location));
    followFinger(touch);
    if (taskNumber == Phase::Dressing) pickUpItem(touch.location);
    if (taskNumber != Phase::Eating) return;
    if (glass->glassBack->boundingBox().contains(touch.location)) glass->hold();
    if (isOnFood(touch.location)) takeBite(touch.location);
}

void ServingScene::onTouchesMoved(const Touch& touch) {
    logPoint("Move", touch.location);
    logPoint("node_Plate", plateSprite->convertToNodeSpace(touch.location));
    if (pickedItem && taskNumber == Phase::Dressing) dragItem(touch.location);
}

void ServingScene::onTouchesEnded(const Touch& /*touch*/) {
    glass->letGo();
    pickedItem = nullptr;
}

// Does nothing while saucing or leaving, so a further press cannot start the exit twice.
void ServingScene::onNextLevel() {
    if (taskNumber == Phase::Dressing) return startEating();
    if (taskNumber == Phase::Eating) leave();
}

void ServingScene::enter(Phase next) {
    taskNumber = next;
    // A second finger can press Next while the first still holds something.
    pickedItem = nullptr;
    TouchStatus(false);
    // Next stays in view when leaving, because `leave` plays its pulse on that very button.
    if (next != Phase::Leaving) nextMenuItem->enabled = nextMenuItem->visible = false;
}

// Input, switched off by `enter`, returns when the panel has arrived: `panelDelay` plus 1 s.
void ServingScene::startDressing(float panelDelay) {
    enter(Phase::Dressing);
    categoryPanel->run(sequence(delay(panelDelay), moveTo(1, point(panelIn)), inputOn()));
}

void ServingScene::startEating() {
    enter(Phase::Eating);
    audio().stopAllEffects();
    playTapSound();
    categoryPanel->run(moveTo(1, point(panelAway)));
    // `enter` has just hidden the button, so the change is not seen; it returns as the camera once
    // the meal is finished.
    nextMenuItem->setPicture("BT_camera.png");
    showTapHint();
    AdmobHelper::hideAd();
    removeChildByTag(MyAds::bannerTag);

    GeneratingRenderTexture();
    // The window comes before the photo, so that the drink is in it.
    bakedPlate.drawTextureRendering1(*glass);
    GeneratingRenderTexture2();
}

// The hint drops onto the table, bobs down and up, and hides. Its script lasts 1 + 1 + 3 * 0.75 =
// 4.25 s, and only its last step turns input on, so no bite can come before that.
void ServingScene::showTapHint() {
    const Vec2 rest = tableSprite->position;
    const Vec2 bob{0, 10 * fitScale};
    const Placement above{
        .at = {rest.x, 1200 * fitScaleY}, .scale = 0.9f * fitScale, .z = 12, .globalZ = 1};
    add<Sprite>("tap_to_eat.png", above)
        ->run(sequence(delay(1), moveTo(1, rest), moveTo(0.75f, rest - bob),
                       moveTo(0.75f, rest + bob), moveTo(0.75f, rest), hide(), inputOn()));
}

void ServingScene::leave() {
    enter(Phase::Leaving);
    audio().stopAllEffects();
    audio().playEffect("camera.mp3");
    nextMenuItem->run(
        sequence(pressPulse(fitScale, 0.95f), call([this] { Next_Wait(Exit::Onward); })));
}

// The exit makes no difference here. The photo step is scheduled instead of being called from
// inside the button's script.
void ServingScene::Next_Wait(Exit /*exit*/) {
    scheduleOnce(0.001f, WaitToSaveFile);
}

}  // namespace cindrovale
