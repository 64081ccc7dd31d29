/*
 * Puts together the title screen, with its props waiting out of sight for the intro, and leads on
 * to the mode selection when play is tapped. Input stays off until `introFinished` is set, however
 * often it is asked for. A promotion may open on top; its progress is followed through the shared
 * `isWebPosterLoaded`, which `checkSchedule` turns into input off or on. Leaving resets that
 * state.
 */
#include "menus/splash.h"

#include <utility>

#include "app/admob_helper.h"
#include "app/links.h"
#include "app/screen_manager.h"
#include "frame/sound_switch.h"
#include "menus/liveliness.h"
#include "overlays/new_game_badge.h"
#include "overlays/ring_alert.h"
#include "overlays/ring_alert_more_game.h"

namespace cindrovale {
namespace {

constexpr Vec2 bottomCentre{0.5f, 0};

/// Leans to one side and the other forever, `seconds` for each quarter of the way.
Action swing(float seconds, float right, float left) {
    // Four turns make one round, so 0.3 seconds gives a swing of 1.2 seconds and 0.5 one of 2
    // seconds.
    return repeatForever(rotateTo(seconds, right), rotateTo(seconds, 0), rotateTo(seconds, left),
                         rotateTo(seconds, 0));
}

}  // namespace

void Splash::init() {
    addBanners(false);
    // Forgets the mode chosen before, as zero is not the tag of either mode.
    LevelNumber = 0;
    addBackdrop();
    addProps();
    addPlayButton();
    addMenuItem();
    // Needs the sound button, so it comes after `addMenuItem`.
    SoundChecking(*soundMenuItem);
    choosePromotion();
    requestNewGameIconWeb();
    TouchStatus(false);
    Generatebird();
    ForMoreAlert();
}

void Splash::addBackdrop() {
    addScenery("play_bg.png");
    add<ParticleSystem>("fire.plist", {.at = point(780, 240), .scale = 0.8f * stretch});
    addRockingScenery(*this, {{{23, 456}, {828, 484}, {1022, 359}}});
    addScenery("play_bg1.png", {777, 239});
}

void Splash::addProps() {
    const auto addProp = [this](const char* file, Vec2 design) {
        return add<Sprite>(file, {.at = point(design), .scale = fitScale});
    };
    // Starts above the visible area. `onTouchesBegan` later reads the title's height to tell
    // whether it has come down.
    titleSprite = addProp("title1.png", {493, 1401});
    // The second and third parts start some 2000 units to either side, in the title's own space,
    // and move along with it.
    titlePieces = {titleSprite->add<Sprite>("title2.png", {.at = {315, 195}, .z = 4}),
                   titleSprite->add<Sprite>("title3.png", {.at = {-2000, 287}, .z = 4}),
                   titleSprite->add<Sprite>("title4.png", {.at = {2371, 106}, .z = 4})};
    plateSprite = addProp("plate.png", {-236, 269});
    plateFoods = {plateSprite->add<Sprite>("splash_food1.png", {.at = {254, 173}}),
                  plateSprite->add<Sprite>("splash_food2.png", {.at = {227, 139}}),
                  plateSprite->add<Sprite>("splash_food3.png", {.at = {314, 121}})};
    sideFoodSprite = addProp("splash_food4.png", {-65, 335});
    skewerSprite = addProp("splash_skewer.png", {1501, 276});
    meatSprite = addProp("splash_meat.png", {1648, 229});
}

void Splash::addPlayButton() {
    // Both unseen and without size at first. The touch handler checks `visible`, so a tap on the
    // empty spot does not start the game.
    playButton = add<Sprite>("play.png", {.at = point(508, 338), .scale = 0, .visible = false});
    // Anchored at its foot, so the swing tilts it from the bottom and not about its middle.
    auto* playShine = playButton->add<Sprite>(
        "play1.png", {.at = {playButton->centre().x + 5, 0}, .anchor = bottomCentre});
    playShine->run(swing(0.3f, 6, -9));
}

void Splash::addMenuItem() {
    menu = add(std::make_unique<Menu>(), {.z = 10});
    const auto foldedAt = [this](float x) {
        // Full width but no height, so the button is folded flat onto its bottom edge and can
        // unfold upwards.
        return Placement{.at = point(x, 15), .scale = {fitScale, 0}, .anchor = bottomCentre};
    };
    soundMenuItem = menu->addItem("BT_Sound.png", foldedAt(70), [this] { onSound(); });
    moreGamesMenuItem =
        menu->addItem("BT_Level_MoreApps.png", foldedAt(954), [this] { onMoreGame(); });
    rateMenuItem = menu->addItem("BT_Exit_Rateus.png", {.at = point(499, 50), .scale = fitScale},
                                 [this] { onRateUs(); });
    infoMenuItem =
        menu->addItem("BT_info.png", {.at = point(70, 705), .scale = fitScale, .opacity = 0},
                      [this] { onSocial(); });

    // Breathes in a round of 0.7 seconds: a slow even shrink, then a quick squeeze to 0.9 of the
    // width at full height.
    rateMenuItem->run(
        repeatForever(scaleTo(0.5f, 0.96f * fitScale), scaleTo(0.2f, {0.9f * fitScale, fitScale})));
    for (MenuItem* item : {soundMenuItem, moreGamesMenuItem}) item->run(swing(0.5f, 4, -4));
}

void Splash::choosePromotion() {
    // Reads the flag and flips it in one go, so the two promotions take turns: an ad when it was
    // set, the poster when it was clear. The flip happens even when the poster is then skipped for
    // lack of a connection.
    if (std::exchange(isLoadChartBoost, !isLoadChartBoost)) return AdmobHelper::loadChartBoost();
    if (!AdmobHelper::isInternetConnected()) return;
    isSplash = true;
    RingAlert::open(*this, posterMode::fetch);
}

void Splash::requestNewGameIconWeb() {
    badgeFrame = NewGameBadge::addTo(*this, point(903, 671));
}

void Splash::ForMoreAlert() {
    // The extra alert is loaded ahead of time here, so that `onMoreGame` can find it ready.
    if (isPlayGoogleAccountIndex != 1 || !AdmobHelper::isInternetConnected()) return;
    RingAlert_MoreGame::preload(*this);
}

void Splash::checkSchedule() {
    GameScreen::checkSchedule();
    if (isWebPosterLoaded == posterState::onScreen) {
        // Repeated for as long as the poster is up, so input that was switched on meanwhile goes
        // off again.
        TouchStatus(false);
    } else if (isWebPosterLoaded == posterState::closed && introFinished) {
        // Back to idle, so that input is given back once and not on each later check. A poster
        // closed during the intro stays marked as closed until the intro is over, and is dealt
        // with then.
        isWebPosterLoaded = posterState::idle;
        TouchStatus(true);
    }
}

void Splash::switchInput(bool on) {
    // A request to switch input on before the intro is over becomes a request to switch it off.
    GameScreen::switchInput(on && introFinished);
}

void Splash::answerPress(MenuItem& item) {
    item.run(pressPulse(fitScale, 1.05f));
    playTapSound();
}

void Splash::onSound() {
    answerPress(*soundMenuItem);
    toggleSound(*soundMenuItem, PausedMusic::Restarts);
}

void Splash::onMoreGame() {
    answerPress(*moreGamesMenuItem);
    // Without a connection, or while the alert is not ready, the press opens the games page
    // directly instead of an overlay.
    if (!AdmobHelper::isInternetConnected() || !RingAlert_MoreGame::isReady()) {
        return AdmobHelper::showMoreApps(links::makersGames);
    }
    isLoadMoreGames = true;
    // Keeps the buttons underneath from answering while the overlay opens.
    TouchStatus(false);
    RingAlert_MoreGame::open(*this);
}

void Splash::onRateUs() {
    answerPress(*rateMenuItem);
    AdmobHelper::showMoreApps(links::thisGame);
}

void Splash::onSocial() {
    answerPress(*infoMenuItem);
    openPrompt(overlayKind::socialPanel);
}

void Splash::onKeyReleased() {
    // The menu comes on only once the intro is over.
    if (!menu->enabled) return;
    playTapSound();
    AdmobHelper::isAvailAd();
    openPrompt(overlayKind::exitPrompt);
}

void Splash::onTouchesBegan(const Touch& touch) {
    logPoint("Began", touch.location);
    // The play button is a plain sprite and not a menu item, so its taps are tested by hand.
    if (playButton->visible && playButton->boundingBox().contains(touch.location)) onPlay();
    const bool titleIsDown = titleSprite->position.y < visibleSize.y;
    // The badge gets taps only once the title has dropped below the top of the screen.
    if (titleIsDown) badgeFrame->tapAt(touch.location);
}

void Splash::onTouchesMoved(const Touch& touch) {
    logPoint("Move", touch.location);
    logPoint("Location1", plateSprite->convertToNodeSpace(touch.location));
}

void Splash::onPlay() {
    // Takes away a promotion that is still open, so it does not cover the hearts or the change of
    // scene.
    removeChildByTag(RingAlert::overlayTag);
    audio().playEffect("particle.mp3");
    TouchStatus(false);
    isSplash = false;
    playButton->add<ParticleSystem>("Pink_Hearts.plist", {.at = {85, 85}});
    playButton->run(sequence(scaleTo(0.2f, {fitScale, 0.95f * fitScale}), scaleTo(0.2f, fitScale)));
    // Leaves a second for the squeeze of 0.4 seconds and the hearts to be seen.
    scheduleOnce(1, [this] { Next_Wait(); });
}

void Splash::Next_Wait() {
    // The state is shared and outlives this screen. Left as it was, it would make the next visit
    // act on a poster that is gone.
    isWebPosterLoaded = posterState::idle;
    ScreenManager::onLevelSelect();
}

}  // namespace cindrovale
