/*
 * Takes the title scene from its loading screen to its idle loop. Generatebird() covers the scene
 * and starts the sounds and an 11-second timer; startIntro() then removes the cover and sets off
 * four groups of actions at the same moment. Their steps are lined up by delays counted from that
 * moment, so a changed duration can put one group out of step with the others. Calls at the end of
 * the slides start the idle timers, and the menu turns input on.
 */
#include "engine/scene/skeleton_animation.h"
#include "menus/liveliness.h"
#include "menus/splash.h"

namespace cindrovale {
namespace {

constexpr float loadingSeconds = 11;
constexpr float idleInterval = 3.2f;

Action effect(const char* file) {
    return call([file] { audio().playEffect(file); });
}

Action playLoadingCue(const char* file, float pause) {
    return sequence(effect(file), delay(pause));
}

/// Keeps time with the loading animation.
Action loadingSoundTrack() {
    // The pauses add up to 8 x 0.41 + 0.4 + 1.42 + 6 x 0.5 + 1.07 = 9.17 seconds, which fits
    // inside loadingSeconds.
    return sequence(repeat(8, playLoadingCue("main panel tap.mp3", 0.41f)),
                    playLoadingCue("main panel tap.mp3", 0.4f),
                    playLoadingCue("cake_tap.mp3", 1.42f),
                    repeat(6, playLoadingCue("item go woosh.mp3", 0.5f)),
                    playLoadingCue("Char_jump.mp3", 1.07f));
}

Action shakeAbout(Vec2 spot) {
    const Vec2 reach{10, 10};
    // Three rounds of 0.6 seconds end at spot - reach, 10 units off on both axes, so the caller
    // has to bring the sprite back to the spot.
    return repeat(3, sequence(moveTo(0.3f, spot + reach), moveTo(0.3f, spot - reach)));
}

}  // namespace

void Splash::Generatebird() {
    loadingLayer = add(std::make_unique<Node>(), {.z = 15});
    loadingLayer->add<Sprite>("loading_bg.png", {.at = point(512, 384), .scale = stretch});
    loadingLayer->add<Sprite>("loading_rays.png", {.at = point(512, 465), .scale = fitScale})
        ->run(repeatForever(rotateBy(5, 360)));
    auto* loadingSkeleton =
        loadingLayer->add(std::make_unique<SkeletonAnimation>("food_loading_screen.json",
                                                              "food_loading_screen.atlas"),
                          {.at = point(512, -20), .scale = fitScale});
    loadingSkeleton->setAnimation("loading_ani");

    run(sequence(delay(loadingSeconds), call([this] { startIntro(); })));
    run(loadingSoundTrack());
}

void Splash::startIntro() {
    loadingLayer->removeFromParent();
    dropTitle();
    slideFoodIn();
    spinPlayButtonIn();
    unfoldMenu();
}

void Splash::dropTitle() {
    // bobTitle() takes the title's current position as its resting place, so it has to wait for
    // this move to end.
    titleSprite->run(sequence(moveTo(1, point(493, 601)), call([this] { bobTitle(); })));
    titlePieces[1]->run(sequence(delay(1), call([this] { changeEye(); }), moveTo(1, {222, 287})));
    titlePieces[2]->run(sequence(delay(1), moveTo(1, {371, 106})));
}

void Splash::bobTitle() {
    titleSprite->run(repeatForever(jumpTo(3, titleSprite->position, {.height = 30})));
    for (Sprite* piece : {titlePieces[1], titlePieces[2]}) {
        piece->run(repeatForever(scaleTo(1, 1.1f), delay(1), scaleTo(1, 1), delay(3)));
    }
}

void Splash::changeEye() {
    titlePieces[1]->add<ParticleSystem>("cloth_stars.plist", {.at = titlePieces[1]->centre()});
}

void Splash::slideFoodIn() {
    const auto slide = [this](float after, Vec2 design) {
        return sequence(delay(after), moveTo(0.5f, point(design)));
    };
    const auto keepCalling = [this](void (Splash::*idle)()) {
        return call([this, idle] { schedule(idleInterval, std::bind_front(idle, this)); });
    };
    plateSprite->run(slide(1, {236, 269}));
    sideFoodSprite->run(sequence(slide(1.5f, {65, 335}), keepCalling(&Splash::Itemaction1)));
    skewerSprite->run(slide(1, {701, 276}));
    // Itemaction2() also reads the skewer's position as its resting place. The timer hangs on the
    // meat, which arrives at 2 seconds, after the skewer at 1.5.
    meatSprite->run(sequence(slide(1.5f, {848, 229}), keepCalling(&Splash::Itemaction2)));
}

void Splash::spinPlayButtonIn() {
    const auto spin = [this](float seconds, float size, float degrees) {
        return together(scaleTo(seconds, size * fitScale), rotateBy(seconds, degrees));
    };
    const float squashed = 0.9f * fitScale;
    playButton->run(
        sequence(delay(1), show(), effect("whoo_came.mp3"), spin(1, 1, 360), spin(0.5f, 0.7f, -360),
                 spin(0.5f, 1, 360),
                 repeatForever(scaleTo(0.5f, {fitScale, squashed}),
                               scaleTo(0.2f, {squashed, fitScale}), scaleTo(0.2f, fitScale))));
    // A separate action lets the rocking loop beside the squashing: one takes 3 seconds a round,
    // the other 0.9.
    playButton->run(
        sequence(delay(2.5f), repeatForever(rotateTo(1, -45), rotateTo(1, 0), rotateTo(1, 45))));
}

void Splash::unfoldMenu() {
    soundMenuItem->run(sequence(delay(2), effect("whoo_came.mp3"), scaleTo(0.5f, fitScale)));
    // The flag has to be up before inputOn(), because switchInput() keeps input off until the
    // intro is over.
    moreGamesMenuItem->run(sequence(delay(2), scaleTo(0.5f, fitScale),
                                    call([this] { introFinished = true; }), inputOn()));
    infoMenuItem->run(sequence(delay(2), fadeTo(1, 255)));
}

void Splash::Itemaction1() {
    hopOneOf(plateFoods);
}

void Splash::Itemaction2() {
    if (randomBelow(2) == 0) {
        const Vec2 spot = skewerSprite->position;
        return skewerSprite->run(sequence(shakeAbout(spot), hopTo(spot)));
    }
    // A negative x scale mirrors the meat, so its turns alternate: -fitScale first, then fitScale.
    meatFlipped = !meatFlipped;
    const Vec2 spot = meatSprite->position;
    const Scale facing{meatFlipped ? -fitScale : fitScale, fitScale};
    meatSprite->run(sequence(shakeAbout(spot), together(hopTo(spot), scaleTo(0.4f, facing))));
}

}  // namespace cindrovale
