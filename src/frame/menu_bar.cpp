/*
 * Lays out the bar's four buttons and runs what their presses do. Home and sound wait hidden under
 * the toggle, and `onMenu` flips `menuOpen`, which `slide` then reads to send them out or back.
 * The press handlers pulse or disable items before acting, at sizes scaled by the screen's
 * `fitScale`.
 */
#include "frame/menu_bar.h"

#include "app/admob_helper.h"
#include "app/links.h"

namespace cindrovale {
namespace {

constexpr float slideSeconds = 0.2f;

}  // namespace

MenuBar* MenuBar::addTo(DesignLayer& screen, const MenuBarStyle& style) {
    return screen.add(std::make_unique<MenuBar>(screen, style), {.z = style.z});
}

MenuBar::MenuBar(const DesignLayer& screen, const MenuBarStyle& style)
    : showMoreGames([] { AdmobHelper::showMoreApps(links::makersGames); }),
      screen(screen),
      style(style) {
    const auto at = [&](float x, bool shown) {
        return Placement{
            .at = screen.point(x, style.rowY), .scale = screen.fitScale, .visible = shown};
    };
    // Home and sound start on the toggle's own spot, x 68, so folding back means returning to the
    // toggle's position.
    soundMenuItem = addItem("BT_Sound.png", at(68, false), [this] { onSound(); });
    homeMenuItem = addItem("BT_Home.png", at(68, false), [this] { onHome(); });
    moreGamesMenuItem = addItem("BT_Level_MoreApps.png", at(956, true), [this] { onMoreGame(); });
    toggleMenuItem = addItem("BT_Menu.png", at(68, true), [this] { onMenu(); });
}

void MenuBar::onMenu() {
    playTapSound();
    menuOpen = !menuOpen;
    slide(*homeMenuItem, 1);
    slide(*soundMenuItem, 2);
    // Another press during the pulse would flip `menuOpen` and start a second slide, so all three
    // items stay off until the pulse has run.
    enableMenu(false);
    toggleMenuItem->run(sequence(pressPulse(screen.fitScale, 1.05f, slideSeconds / 2),
                                 call([this] { enableMenu(true); })));
}

void MenuBar::slide(MenuItem& item, int slot) {
    const Vec2 folded = toggleMenuItem->position;
    // With a `foldOutGap` of 90 and a `fitScale` of 2 the gap is 180: home stops 180 to the right
    // of the toggle, sound 360.
    const float gap =
        style.foldOutGap ? *style.foldOutGap * screen.fitScale : 100 * screen.fitScaleX;
    const Vec2 out = folded + Vec2{gap * static_cast<float>(slot), 0};
    // `show` comes before the move out and `hide` after the move back, so the item is seen all the
    // way.
    item.run(menuOpen ? sequence(show(), moveTo(slideSeconds, out))
                      : sequence(moveTo(slideSeconds, folded), hide()));
}

void MenuBar::enableMenu(bool on) {
    for (MenuItem* item : {homeMenuItem, soundMenuItem, toggleMenuItem}) item->enabled = on;
}

void MenuBar::onSound() {
    soundMenuItem->run(pressPulse(screen.fitScale, 0.9f));
    playTapSound();
    toggleSound(*soundMenuItem, style.pausedMusic);
}

void MenuBar::onHome() {
    audio().stopAllEffects();
    playTapSound();
    enabled = false;
    style.home();
}

void MenuBar::onMoreGame() {
    moreGamesMenuItem->run(pressPulse(screen.fitScale, style.moreGamesPulse));
    playTapSound();
    showMoreGames();
}

}  // namespace cindrovale
