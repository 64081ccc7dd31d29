#pragma once

#include "frame/game_screen.h"

namespace cindrovale {

class NewGameBadge;

/// The title scene. It opens under a loading screen, and takes input once its intro is over.
class Splash : public GameScreen {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onKeyReleased() override;

private:
    // The layout and the buttons: splash.cpp.

    void addBackdrop();
    /// The title and the food wait off screen for the intro.
    void addProps();
    void addPlayButton();
    void addMenuItem();
    /// Visits take turns between the web poster and the host's interstitial.
    void choosePromotion();
    void requestNewGameIconWeb();
    /// Has the more-games list download itself out of sight.
    void ForMoreAlert();
    /// Also keeps input off for as long as a poster is on screen.
    void checkSchedule() override;
    /// Input stays off until the intro is over, even when an overlay hands it back earlier.
    void switchInput(bool on) override;
    void answerPress(MenuItem& item);
    void onSound();
    void onMoreGame();
    void onRateUs();
    void onSocial();
    void onPlay();
    void Next_Wait();

    // The loading screen, the intro and the idle life: splash_intro.cpp.

    /// Covers the scene with the loading screen until the intro starts.
    void Generatebird();
    void startIntro();
    void dropTitle();
    void bobTitle();
    /// Puts a sparkle on the title.
    void changeEye();
    void slideFoodIn();
    void spinPlayButtonIn();
    void unfoldMenu();
    /// A food on the plate hops.
    void Itemaction1();
    /// The skewer or the meat shakes and hops.
    void Itemaction2();

    Sprite* titleSprite = nullptr;
    std::array<Sprite*, 3> titlePieces{};
    Sprite* plateSprite = nullptr;
    std::array<Sprite*, 3> plateFoods{};
    Sprite* sideFoodSprite = nullptr;
    Sprite* skewerSprite = nullptr;
    Sprite* meatSprite = nullptr;
    Sprite* playButton = nullptr;
    MenuItem* soundMenuItem = nullptr;
    MenuItem* moreGamesMenuItem = nullptr;
    MenuItem* rateMenuItem = nullptr;
    MenuItem* infoMenuItem = nullptr;
    NewGameBadge* badgeFrame = nullptr;
    Node* loadingLayer = nullptr;
    bool meatFlipped = false;
    bool introFinished = false;
};

}  // namespace cindrovale
