/*
 * Builds a column of category buttons and a tray whose scroll view shows the thumbnails of one
 * course at a time. A press puts the tray back at its start, slides it out and swaps in the list
 * of that course. Lists are built on first use and then kept, so later presses only change which
 * one is visible.
 */
#include "decoration/item_panel.h"

namespace cindrovale {
namespace {

constexpr Vec2 trayIn{87, 265};
constexpr Vec2 trayOut{200, 265};

// With 10 items and a row height of 100 this gives 1050: `buildThumbs` puts item 1 at y 1000 and
// item 10 at 100, which leaves half a row above the first position.
float listHeight(const Course& course) {
    return (static_cast<float>(course.items) + 0.5f) * course.rowHeight;
}

}  // namespace

ItemPanel::ItemPanel(GameScreen& screen, ThumbBinder bindThumb)
    : Sprite("button_grid.png"), screen(screen), bindThumb(std::move(bindThumb)) {
    itemGrid = add<Sprite>("grid.png", {.z = -1});
    for (const Course& course : courses) {
        // Category 1 lands at y 460 and category 4 at 100.
        const Vec2 at{70, 580 - 120 * course.category};
        add<Button>(course.button, {.at = at, .scale = 0.8f, .tag = course.category})->onClick =
            [this, &course] { btnAction(course); };
    }
    const Vec2 window = itemGrid->contentSize - Vec2{0, 20};
    itemScrollView =
        itemGrid->add(std::make_unique<ScrollView>(ScrollView::Direction::Vertical, window, window),
                      {.at = {10, 10}, .z = 10});
    showThumbs(sideDishes);
    closeTray();
}

void ItemPanel::closeTray() {
    itemGrid->position = trayIn;
    itemGrid->enabled = false;
}

void ItemPanel::btnAction(const Course& course) {
    playTapSound();
    // Resets the position first, because the slide below starts from wherever the tray stands.
    closeTray();
    screen.TouchStatus(false);
    itemGrid->run(sequence(moveTo(0.2f, trayOut), call([this] {
                               itemGrid->enabled = true;
                               screen.TouchStatus(true);
                           })));
    showThumbs(course);
}

void ItemPanel::showThumbs(const Course& course) {
    // A reference to the slot, so that a newly built list is stored for next time. Categories
    // count from 1.
    Node*& shown = thumbLists[course.category - 1];
    if (!shown) shown = buildThumbs(course);
    for (Node* list : thumbLists) {
        if (list) list->visible = list == shown;
    }
    itemScrollView->setInnerSize({contentSize.x, listHeight(course)});
    itemScrollView->scrollToStart(0);
}

Node* ItemPanel::buildThumbs(const Course& course) {
    Node* list = itemScrollView->inner().add(std::make_unique<Node>());
    for (int number = 1; number <= course.items; ++number) {
        const Item item{course, number};
        // y runs up, so the first item gets the greatest y.
        const float y = static_cast<float>(course.items + 1 - number) * course.rowHeight;
        auto* thumb = list->add<Button>(item.thumbnail(), {.at = {50, y}, .tag = item.tag()});
        thumb->contentSize = {contentSize.x, course.rowHeight};
        bindThumb(*thumb, item);
    }
    return list;
}

}  // namespace cindrovale
