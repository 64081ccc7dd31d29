#pragma once

#include "app/screen_manager.h"
#include "frame/sound_switch.h"

namespace cindrovale {

/// Where one screen's menu bar differs from the usual.
struct MenuBarStyle {
    /// The design height of the row of buttons.
    float rowY = 600;
    int z = 10;
    /// The gap between the folded-out items, at the uniform scale. Without it they stand 100
    /// design units apart, which stretch with the screen.
    std::optional<float> foldOutGap{};
    float moreGamesPulse = 1.05f;
    PausedMusic pausedMusic = PausedMusic::Resumes;
    void (*home)() = ScreenManager::onLevelSelect;
};

/// The toggle at the top left, with home and sound folded under it, and more games at the right.
class MenuBar : public Menu {
public:
    /// Builds a bar on the screen.
    static MenuBar* addTo(DesignLayer& screen, const MenuBarStyle& style);

    MenuBar(const DesignLayer& screen, const MenuBarStyle& style);

    /// What the more-games item does after its pulse and click. At first it opens the store.
    std::function<void()> showMoreGames;

    MenuItem* soundMenuItem = nullptr;

private:
    void onMenu();
    void slide(MenuItem& item, int slot);
    void enableMenu(bool on);
    void onSound();
    void onHome();
    void onMoreGame();

    const DesignLayer& screen;
    const MenuBarStyle style;
    MenuItem* toggleMenuItem = nullptr;
    MenuItem* homeMenuItem = nullptr;
    MenuItem* moreGamesMenuItem = nullptr;
    bool menuOpen = false;
};

}  // namespace cindrovale
