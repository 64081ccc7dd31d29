#pragma once

#include "decoration/courses.h"
#include "engine/widgets/scroll_view.h"
#include "frame/game_screen.h"

namespace cindrovale {

/// The board of four category buttons, and the tray of thumbnails that slides out from behind it.
class ItemPanel : public Sprite {
public:
    /// Makes a new thumbnail do its work.
    using ThumbBinder = std::function<void(Button& thumb, Item item)>;

    ItemPanel(GameScreen& screen, ThumbBinder bindThumb);

    /// Puts the tray back behind the buttons, where its list takes no touches.
    void closeTray();

private:
    void btnAction(const Course& course);
    void showThumbs(const Course& course);
    Node* buildThumbs(const Course& course);

    GameScreen& screen;
    const ThumbBinder bindThumb;
    Sprite* itemGrid = nullptr;
    ScrollView* itemScrollView = nullptr;
    /// The parent of each course's thumbnails; null until that course is first shown.
    std::array<Node*, courses.size()> thumbLists{};
};

}  // namespace cindrovale
