/*
 * Shows the saved photo spinning into view in a frame, with a row of buttons beneath, and after a
 * moment brings up a cached poster or, failing that, an ad. Sharing first saves this screen as the
 * new photo and then hands over to the platform. The press pulse and tap sound are common to the
 * buttons.
 */
#include "menus/last_screen.h"

#include "app/admob_helper.h"
#include "app/links.h"
#include "app/screen_manager.h"
#include "frame/photo.h"
#include "overlays/ring_alert.h"

namespace cindrovale {
namespace {

constexpr float pressedSize = 0.9f;

}  // namespace

void LastScreen::init() {
    indexScene = 1;
    AdmobHelper::hideAd();
    addScenery("play_bg.png");
    addFramedPhoto();
    auto* titleSprite =
        add<Sprite>("loading_title.png",
                    {.at = point(512, 540), .scale = 0.6f * fitScale, .z = 21, .opacity = 0});
    // The title stays unseen for a second and then appears at once, after the frame's half-second
    // spin has ended.
    titleSprite->run(sequence(delay(1), fadeTo(0, 255)));
    addMenuItem();
    scheduleOnce(1.5f, [this] { CallIntertial(); });
}

void LastScreen::addFramedPhoto() {
    auto* frameSprite = add<Sprite>("whiteFrame.png", {.at = point(512, 384), .scale = 0});
    // The photo is a child of the frame, so it grows and spins with it, and the negative z puts it
    // behind the frame's border. It is cut to the frame's size.
    frameSprite->add(
        std::make_unique<Sprite>(loadSavedTexture(photoFile), frameSprite->contentSize),
        {.at = {512, 384}, .z = -1});
    frameSprite->run(together(rotateBy(0.5f, 360), scaleTo(0.5f, 0.95f * stretch)));
}

void LastScreen::addMenuItem() {
    menu = add(std::make_unique<Menu>(), {.z = 15});
    const auto at = [this](float x) { return Placement{.at = point(x, 55), .scale = fitScale}; };
    homeMenuItem = menu->addItem("BT_Menu.png", at(322), [this] { onHome(); });
    shareMenuItem = menu->addItem("BT_Share.png", at(572), [this] { onShare(); });
    moreGamesMenuItem = menu->addItem("BT_Level_MoreApps.png", at(452), [this] { onMoreGame(); });
    rateMenuItem = menu->addItem("BT_Rate.png", at(692), [this] { onRate(); });
}

void LastScreen::CallIntertial() {
    // One or the other, so that a poster and an ad do not come up together.
    if (!RingAlert::isLastPosterCached()) return AdmobHelper::loadChartBoost();
    TouchStatus(false);
    RingAlert::open(*this, posterMode::cached);
}

void LastScreen::answerPress(MenuItem& item) {
    playTapSound();
    item.run(pressPulse(fitScale, pressedSize));
}

void LastScreen::onHome() {
    TouchStatus(false);
    answerPress(*homeMenuItem);
    ScreenManager::onLevelSelect();
}

void LastScreen::onMoreGame() {
    answerPress(*moreGamesMenuItem);
    openMoreGames();
}

void LastScreen::onShare() {
    answerPress(*shareMenuItem);
    TouchStatus(false);
    // The photo has to be saved before the share starts, so the share waits for a timer. Input is
    // off in between, which keeps a second press from starting another save.
    GenerateImage();
    scheduleOnce(0.01f, [this] { enableShare(); });
}

void LastScreen::GenerateImage() {
    // The menu is passed as the part to leave out of the picture.
    savePhoto({menu});
}

void LastScreen::enableShare() {
    TouchStatus(true);
    AdmobHelper::ShareImageJNI();
}

void LastScreen::onRate() {
    playTapSound();
    // A press during the pulse still sounds but does nothing more. Otherwise two sequences would
    // run on the button and the page would open twice.
    if (rateMenuItem->isRunningActions()) return;
    rateMenuItem->run(sequence(pressPulse(fitScale, pressedSize),
                               call([] { AdmobHelper::showMoreApps(links::thisGame); })));
}

void LastScreen::onTouchesBegan(const Touch& touch) {
    logPoint("End", touch.location);
}

void LastScreen::onTouchesMoved(const Touch& touch) {
    logPoint("Move", touch.location);
}

}  // namespace cindrovale
