#pragma once

#include "app/design_layer.h"

namespace cindrovale {

/// What every screen of the game has: one switch for its input, which overlays turn back on.
class GameScreen : public DesignLayer {
public:
    GameScreen();

    /// Switches the touch handlers and the menu, and with the menu the back key. Input stays off
    /// while a prompt, a poster or a more-games list is on screen, whatever script asks for it;
    /// the overlay's hand-back turns it on.
    void TouchStatus(bool on);
    bool isInputOn() const { return touchListener.enabled && menu->enabled; }

protected:
    /// What a screen switches when its input goes on or off: at least the touch handlers and the
    /// menu.
    virtual void switchInput(bool on);

    /// Runs in every frame: takes input back when an overlay has closed.
    virtual void checkSchedule();

    /// A step of a script that turns input on.
    Action inputOn();

    /// Adds the house banner, and lets it and the host's banner show or not.
    void addBanners(bool shown);

    /// Turns input off and opens the prompt of that `overlayKind`, unless one is on screen.
    bool openPrompt(int kind);

    /// Opens the more-games list if the title has shown it in this run and the device is online,
    /// and the store's page of the maker's games if not.
    void openMoreGames();

    /// Set by each screen when it builds its menu.
    Menu* menu = nullptr;
};

}  // namespace cindrovale
