#pragma once

#include "frame/game_screen.h"

namespace cindrovale {

/// The end of both modes: the photo of the dressed plate in a frame, ready to be shared.
class LastScreen : public GameScreen {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;

private:
    void addFramedPhoto();
    void addMenuItem();
    void CallIntertial();
    void answerPress(MenuItem& item);
    void onHome();
    void onMoreGame();
    void onShare();
    /// Replaces the saved photo with this screen, less its buttons.
    void GenerateImage();
    void enableShare();
    void onRate();

    MenuItem* homeMenuItem = nullptr;
    MenuItem* shareMenuItem = nullptr;
    MenuItem* moreGamesMenuItem = nullptr;
    MenuItem* rateMenuItem = nullptr;
};

}  // namespace cindrovale
