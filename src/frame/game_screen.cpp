/*
 * Gates a screen's input around its overlays. Opening one switches input off; when it closes, it
 * leaves a code in RingIndex, which the check made in every frame picks up to switch input on
 * again.
 */
#include "frame/game_screen.h"

#include "app/admob_helper.h"
#include "app/links.h"
#include "overlays/my_ads.h"
#include "overlays/ring_alert_extra.h"
#include "overlays/ring_alert_more_game.h"
#include "overlays/web_overlay.h"

namespace cindrovale {

GameScreen::GameScreen() {
    schedule(0, [this] { checkSchedule(); });
}

void GameScreen::TouchStatus(bool on) {
    // Switching off goes through regardless; switching on is dropped while an overlay is up.
    const bool underOverlay = RingAlertExtra::isOnScreen(*this) || WebOverlay::isOnScreen(*this);
    switchInput(on && !underOverlay);
}

void GameScreen::switchInput(bool on) {
    touchListener.enabled = on;
    // The menu must be set before input is first switched.
    menu->enabled = on;
}

void GameScreen::checkSchedule() {
    if (RingIndex != overlayClosedCode) return;
    // Reset first, so that one closing is handled once.
    RingIndex = 0;
    TouchStatus(true);
}

Action GameScreen::inputOn() {
    return call([this] { TouchStatus(true); });
}

void GameScreen::addBanners(bool shown) {
    shown ? AdmobHelper::showAd() : AdmobHelper::hideAd();
    AdManage = !shown;
    MyAds::addTo(*this);
}

bool GameScreen::openPrompt(int kind) {
    // Input goes off even if open() then declines because a prompt is already up.
    TouchStatus(false);
    return RingAlertExtra::open(*this, kind);
}

void GameScreen::openMoreGames() {
    if (!AdmobHelper::isInternetConnected() || !isLoadMoreGames) {
        return AdmobHelper::showMoreApps(links::makersGames);
    }
    TouchStatus(false);
    RingAlert_MoreGame::open(*this);
}

}  // namespace cindrovale
