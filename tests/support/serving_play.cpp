/*
 * Plays a serving scene from the sauce bottle to the camera button. Places on the food are offsets
 * from the centre of the main plate, turned into screen points at the moment of use. Steps that
 * leave a finger down, on the bottle and later on the glass, depend on their caller to lift it.
 */
#include "support/serving_play.h"

namespace cindrovale {
namespace {

constexpr auto bottle = "decoration_sauce1.png";
constexpr auto next = "BT_Level_Next.png";

/// The plate of the main dish, which is the first on the table.
Sprite& mainPlate() {
    const auto large = Player::all("ready_plate.png");
    return *(large.empty() ? Player::all("decoration_dish.png") : large).at(0);
}

Vec2 onPlate(Vec2 fromCentre) {
    return mainPlate().convertToWorldSpace(mainPlate().centre() + fromCentre);
}

/// Other meals get other courses.
Item favourite(const Course& course, bool locked) {
    // Items come in pairs, the locked one odd and the other even. With 8 items, SelectedFood 3
    // gives pair 2, hence item 5 or 6, and SelectedFood 5 wraps round to pair 0. SelectedFood
    // counts from 1, and a course needs at least two items.
    const int pair = (SelectedFood - 1) % (course.items / 2);
    return {course, 2 * pair + (locked ? 1 : 2)};
}

}  // namespace

void squeezeSauce(Player& player, float seconds) {
    constexpr Vec2 nozzleToFinger{120, 70};
    constexpr int strokes = 6;
    // The corners go from x 60 to -60 in steps of 20 while y alternates between 2 and 36. Adding
    // nozzleToFinger makes the nozzle, not the finger, follow them.
    const auto corner = [&](int stroke) {
        return onPlate(Vec2{60 - 20 * stroke, stroke % 2 == 0 ? 2 : 36} + nozzleToFinger);
    };
    player.press(player.centreOf(player.get(bottle)));
    player.wait(0.25f);
    player.slide(corner(0));
    for (int stroke = 1; stroke <= strokes; ++stroke)
        player.slide(corner(stroke), seconds / strokes);
}

void sauceFood(Player& player) {
    player.waitForInput();
    if (!player.sees(bottle)) return;
    player.snap("serving-bottle");
    squeezeSauce(player, 2.4f);
    player.snap("serving-sauce");
    player.release();
    player.waitFor(next);
    player.snap("serving-sauced");
    player.tap(next);
}

void tapItem(Player& player, Item item) {
    player.waitForInput();
    player.tap(item.course.button);
    player.waitForInput();
    player.scrollTo(item.thumbnail());
    player.tap(item.thumbnail());
}

void chooseItem(Player& player, Item item) {
    tapItem(player, item);
    if (!player.sees("Alert_video_ad.png")) return;
    player.snap("serving-video-prompt");
    player.tap("BT_video_ad.png");
    player.waitForInput();
    // The list is still open after the video, so the thumbnail alone is tapped again.
    player.tap(item.thumbnail());
}

void dressPlate(Player& player) {
    for (const Course& course : courses) {
        // Compared by address, so the loop has to take the course by reference: a copy would never
        // match.
        chooseItem(player, favourite(course, &course == &desserts));
        player.wait(1.8f);
        player.snap(formatted("serving-%s", course.pictureStem));
    }
    player.waitFor(next);
}

void takeBites(Player& player, int bites) {
    for (int bite = 0; bite < bites; ++bite) {
        // Five columns 24 apart in two rows make ten places. Bite 7 lands in the middle of the
        // second row, at {0, 0}, and bite 10 would be back at the first place.
        player.tap(onPlate({-48 + 24 * (bite % 5), bite % 10 < 5 ? 32 : 0}));
        player.wait(0.4f);
    }
}

void holdGlass(Player& player) {
    const Sprite& glass = player.get("juice_glass_front.png");
    player.press(glass.convertToWorldSpace(glass.centre() + Vec2{0, 50}));
}

void playServing(Player& player) {
    sauceFood(player);
    dressPlate(player);
    player.wait(3);
    player.snap("serving-dressed");
    player.tap(next);
    player.wait(2.5f);
    player.snap("serving-tap-to-eat");

    player.waitForInput();
    takeBites(player, 2);
    player.snap("serving-bitten");
    takeBites(player, 8);
    holdGlass(player);
    player.wait(1);
    player.snap("serving-drinking");
    player.waitFor("BT_camera.png");
    player.release();
    player.wait(0.3f);
    player.snap("serving-finished");
    player.tap("BT_camera.png");
}

}  // namespace cindrovale
