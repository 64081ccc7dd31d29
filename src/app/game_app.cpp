/*
 * Starts the game and takes it to the background and back. Launch fixes the orientation and the
 * settings before it opens the title scene, which can then rely on both. On return, the saved
 * sound setting decides whether music plays.
 */
#include "app/game_app.h"

#include "app/globals.h"
#include "app/keys.h"
#include "app/screen_manager.h"

namespace cindrovale {
namespace {

void writeFirstRunDefaults() {
    settings().set(keys::posterTurn, 1);
    settings().set(keys::isSound, true);
    settings().set(keys::isFirstTime, true);
    settings().set(keys::food1Served, 0);
    settings().set(keys::food8Served, 0);
}

}  // namespace

SurfaceAttributes GameApp::surfaceAttributes() const {
    return {8, 8, 8, 8, 24, 8, 0};
}

bool GameApp::didFinishLaunching() {
    director().setAnimationInterval(1.0f / 60);

    const Vec2 size = director().visibleSize();
    // A square screen counts as portrait.
    deviceOrientation = size.x > size.y ? orientation::landscape : orientation::portrait;
    logDebug(size.x > size.y ? "Landscape" : "Portrait");

    // The flag reads false until the defaults are written, and they set it to true, so later
    // launches keep the player's values.
    if (!settings().getBool(keys::isFirstTime)) writeFirstRunDefaults();
    for (int key = 1; key <= keys::lastVideoKeyIndex; ++key) {
        settings().set(keys::videoUnlocked(key), false);
    }
    isPlayGoogleAccountIndex = 1;
    ScreenManager::onSplash();
    return true;
}

void GameApp::didEnterBackground() {
    director().stopAnimation();
    audio().pauseBackgroundMusic();
    // Nothing ever resumes an effect, so a paused one would only hold on to its channel.
    audio().stopAllEffects();
}

void GameApp::willEnterForeground() {
    director().startAnimation();
    if (!settings().getBool(keys::isSound)) {
        audio().pauseBackgroundMusic();
    } else if (!audio().isBackgroundMusicPlaying()) {
        audio().playBackgroundMusic(backgroundMusic);
    }
}

GameApp& createGameApp() {
    static std::unique_ptr<GameApp> owner;
    logDebug("main: starting the game");
    // The new application is built before the old one is destroyed, and references from an earlier
    // call then dangle.
    owner = std::make_unique<GameApp>();
    return *owner;
}

}  // namespace cindrovale
