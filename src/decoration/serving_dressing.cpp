// The dressing phase of ServingScene: choosing the four courses and arranging them.

#include <algorithm>

#include "decoration/serving_scene.h"

namespace cindrovale {
namespace {

constexpr Vec2 sidePlateSpot{755, 205};
/// The part of the table that items can be moved about on.
constexpr Rect tableTop{{230, 170}, {865, 315}};

void cheer(Node& item, Burst burst) {
    onFeedBackSound();
    DelayParticle(burst, item);
}

Action cheerAfter(float seconds, Node& item, Burst burst) {
    return sequence(delay(seconds), praise(), burstOn(item, burst));
}

}  // namespace

// The handler keeps its own copy of `item`, since it runs long after this call has returned.
void ServingScene::bindThumb(Button& thumb, Item item) {
    thumb.onClick = [this, item] { chooseItem(item); };
    if (item.needsVideo()) addVideoBadge(thumb, item.videoKeyIndex(), item.course.badgeAt);
}

// An item that still prompts for its video goes no further. Otherwise `insert` tells whether the
// category is new, which decides between bringing the course in and only changing its picture.
// `DoneAction` runs on the choice that completes the set, so later swaps do not set it off again.
void ServingScene::chooseItem(Item item) {
    playTapSound();
    if (item.needsVideo() && promptsForVideo(item.videoKeyIndex())) {
        return logDebug("Tag=%d", item.tag());
    }
    const bool isFirst = categoriesChosen.insert(item.course.category).second;
    &item.course == &juices ? JuiceChange(item, isFirst) : chooseFood(item, isFirst);
    if (isFirst && categoriesChosen.size() == courses.size()) DoneAction();
}

void ServingScene::JuiceChange(Item item, bool isFirst) {
    glass->juiceSprite->setPicture(item.picture());
    if (!isFirst) return cheer(*glass->glassFront, juices.burst);
    for (Sprite* half : {glass->glassBack, glass->glassFront}) {
        half->visible = true;
        half->run(jumpToSpot(juices));
    }
    run(cheerAfter(serving.jumpSeconds, *glass->glassFront, juices.burst));
}

// A first choice waits for the side plate and then jumps, even if the plate is already there. With
// times of 0.25 s and 0.75 s the cheer is due after 1 s, as the food lands. A later choice swaps
// the picture and cheers at once.
void ServingScene::chooseFood(Item item, bool isFirst) {
    Sprite& food = *spriteOf(item.course);
    food.setPicture(item.picture());
    if (!isFirst) return cheer(food, item.course.burst);
    if (!sideDishPlate->visible) {
        sideDishPlate->visible = true;
        sideDishPlate->run(moveTo(serving.sidePlateSeconds, playPoint(sidePlateSpot)));
    }
    TouchStatus(false);
    food.visible = true;
    food.run(sequence(delay(serving.sidePlateSeconds), jumpToSpot(item.course), inputOn()));
    run(cheerAfter(serving.sidePlateSeconds + serving.jumpSeconds, food, item.course.burst));
}

Action ServingScene::jumpToSpot(const Course& course) const {
    return jumpTo(serving.jumpSeconds, playPoint(course.spot), {.height = 300 * fitScaleY});
}

// Returns the member itself, so that `addSprites` can fill it in. Courses are told apart by
// address, so a copy of one would not be recognised; whatever is neither side dish nor dessert
// gets the fruit sprite.
Sprite*& ServingScene::spriteOf(const Course& course) {
    if (&course == &sideDishes) return sideDishSprite;
    return &course == &desserts ? dessertSprite : fruitSprite;
}

void ServingScene::DoneAction() {
    TouchStatus(false);
    run(sequence(delay(serving.doneDelay), call([this] { celebrateAndRevealNext(); })));
}

// Where visible items overlap, the first in the order of `sideItems` wins. A touch that hits none
// leaves the tray as it is.
void ServingScene::pickUpItem(Vec2 at) {
    const auto items = sideItems();
    const auto touched = std::ranges::find_if(items, [&](const Sprite* item) {
        return item->visible && item->boundingBox().contains(at);
    });
    if (touched == items.end()) return;
    pickedItem = *touched;
    categoryPanel->closeTray();
    // The picked item goes to 14 and the others return to 13, so the last one picked stays in
    // front.
    for (Sprite* item : items) item->setZ(item == pickedItem ? itemZ + 1 : itemZ);
}

// Needs a picked item. A point off the table top is ignored, so the item stays at its last allowed
// place.
void ServingScene::dragItem(Vec2 to) {
    if (Rect{point(tableTop.min), point(tableTop.max)}.contains(to)) pickedItem->position = to;
}

}  // namespace cindrovale
