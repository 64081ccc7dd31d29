/*
 * Runs the frame that the levels share: scenery, menu bar, pointing hands, the next button and the
 * video badges. init() builds one of two forms, depending on whether the style has a table, and
 * calls the level's own hooks for sprites, panels and script along the way. From then on
 * checkSchedule() watches for unlocked videos and lost finger releases in every frame. A level
 * ends by revealing the next button, whose tap leads to Next_Wait().
 */
#include "frame/level_frame.h"

#include <utility>

#include "app/keys.h"
#include "overlays/ring_alert_extra.h"

namespace cindrovale {

LevelFrame::LevelFrame(const FrameStyle& frameStyle) : style(frameStyle) {}

void LevelFrame::init() {
    addBanners(style.showsBanners);
    if (style.interstitial) style.interstitial();
    bgSprite = addScenery("bg.png");
    style.table ? setUpPrepForm() : setUpGrillForm();
    // Has to follow the set-up, which creates menuBar.
    SoundChecking(*menuBar->soundMenuItem);
}

void LevelFrame::setUpGrillForm() {
    // The menu comes first because TouchStatus() below switches it.
    addMenuItem();
    addSprites();
    if (!style.startsWithInput) TouchStatus(false);
    addHands(stretch, 6, 16);
    run(call([this] { startScript(); }));
}

void LevelFrame::setUpPrepForm() {
    tableSprite = addScenery(style.table->file, style.table->at);
    bgSprite->add<ParticleSystem>("backDustyParticles.plist", {.at = {512, 384}, .globalZ = 1});
    addPanels();
    addHands(fitScale, 5, 12);
    addMenuItem();
    addSprites();
}

void LevelFrame::addMenuItem() {
    menu = menuBar = MenuBar::addTo(*this, style.menuBar);
    nextMenuItem = menuBar->addItem(
        style.nextPicture,
        {.at = point(956, style.menuBar.rowY - 100), .scale = fitScale, .visible = false},
        [this] { onNextLevel(); });
    // Stays hidden and disabled until revealNext(), though its pulsing already runs.
    nextMenuItem->enabled = false;
    nextMenuItem->run(
        repeatForever(scaleTo(0.5f, 0.95f * fitScale), scaleTo(0.5f, 1.05f * fitScale)));
}

void LevelFrame::addHands(Scale size, int smallHands, int handZ) {
    for (Sprite*& hand : handSprites) {
        // The count drops with each hand: given 6, the first six are drawn at 0.7 of the size and
        // the rest in full.
        const float share = smallHands-- > 0 ? 0.7f : 1;
        hand = add<Sprite>("Indication_Hand.png",
                           {.scale = size * share, .z = handZ, .visible = false});
    }
}

void LevelFrame::onKeyReleased() {
    // The back key obeys the menu's switch, and the tap sounds only if the prompt did open.
    if (menuBar->enabled && openPrompt(overlayKind::exitPrompt)) playTapSound();
}

void LevelFrame::onNextLevel() {
    audio().stopAllEffects();
    playTapSound();
    // Input goes off before the pulse plays, so a second tap cannot call Next_Wait() again.
    TouchStatus(false);
    if (style.nextVanishes) nextMenuItem->enabled = nextMenuItem->visible = false;
    nextMenuItem->run(
        sequence(pressPulse(fitScale, 0.95f), call([this] { Next_Wait(Exit::Onward); })));
}

void LevelFrame::checkSchedule() {
    GameScreen::checkSchedule();
    for (const auto& [key, sprite] : videoBadges) {
        // A badge that is already hidden is skipped, so an unlocked video closes the prompt and
        // returns input once.
        if (!sprite->visible || !settings().getBool(key)) continue;
        sprite->visible = false;
        removeChildByTag(RingAlertExtra::videoPromptTag);
        TouchStatus(true);
    }
    if (followedFinger && isInputOn() && !director().isFingerDown(*followedFinger)) {
        // Ends a touch whose finger has lifted without the level hearing of it, for instance while
        // input was off. The exchange clears followedFinger before the handler runs, so the touch
        // ends once.
        onTouchesEnded({.id = *std::exchange(followedFinger, std::nullopt)});
    }
}

void LevelFrame::ArrowMove(Sprite& hand, Vec2 at, float degrees, HandMove move) {
    hand.visible = true;
    // An earlier endless movement would go on pulling the hand back to its old place.
    hand.stopAllActions();
    hand.position = at;
    hand.rotation = degrees;
    if (move == HandMove::Sway) {
        const Vec2 reach{60 * fitScaleX, 0};
        hand.run(repeatForever(moveTo(0.3f, at - reach), moveTo(0.3f, at), moveTo(0.3f, at + reach),
                               moveTo(0.3f, at)));
    } else {
        const Vec2 reach{0, 10};
        hand.run(
            repeatForever(moveTo(0.2f, at - reach), moveTo(0.2f, at), moveTo(0.2f, at + reach)));
    }
}

void LevelFrame::dropRibbons() {
    audio().playEffect("particle.mp3");
    bgSprite->add<ParticleSystem>("ribbon_fall.plist", {.at = {512, 768}, .globalZ = 1});
}

void LevelFrame::revealNext(Burst burst) {
    nextMenuItem->enabled = nextMenuItem->visible = true;
    DelayParticle(burst, *nextMenuItem);
}

void LevelFrame::celebrateAndRevealNext() {
    nextMenuItem->enabled = true;
    // The ribbons fall after 0.5 s and the button appears after 1.5 s. Input comes on only then,
    // through TouchStatus(), so an open prompt still holds it back.
    nextMenuItem->run(sequence(delay(0.5f), call([this] { dropRibbons(); }), delay(1),
                               call([this] { revealNext(Burst::Firework); }), inputOn(), praise()));
}

void LevelFrame::addVideoBadge(Node& item, int videoKeyIndex, Vec2 at, float badgeScale) {
    const std::string key = keys::videoUnlocked(videoKeyIndex);
    const Placement placement{
        .at = at, .scale = badgeScale, .z = 10, .visible = !settings().getBool(key)};
    // The badge is kept as a plain pointer that checkSchedule() follows in every frame, so the
    // item must not be removed before this list is.
    videoBadges.push_back({key, item.add<Sprite>("video_btn.png", placement)});
}

bool LevelFrame::promptsForVideo(int videoKeyIndex) {
    if (settings().getBool(keys::videoUnlocked(videoKeyIndex))) return false;
    // The index changes only if the prompt opened, so one already on screen keeps its item. The
    // answer is true either way: the item is still locked.
    if (openPrompt(overlayKind::videoPrompt)) requestVideoItemIndex = videoKeyIndex;
    return true;
}

}  // namespace cindrovale
