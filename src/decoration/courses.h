#pragma once

#include "frame/feedback.h"

namespace cindrovale {

/// One of the four categories of things that go with the main dish.
struct Course {
    /// From 1 to 4, which is also the order of the buttons from the top.
    int category;
    const char* button;
    /// The names of the thumbnails and of the items' pictures, up to the item's number.
    const char* thumbStem;
    const char* pictureStem;
    int items;
    float rowHeight;
    int firstVideoKey;
    Vec2 badgeAt;
    /// Where the item waits off the screen, and where it lands on the table.
    Vec2 parkedAt;
    Vec2 spot;
    Burst burst;
};

// clang-format off
inline constexpr std::array courses{
    Course{1, "side_dish.png", "sideDish_thumb", "sideDish", 16, 100, 51, {55, 30}, {-500, 100}, {700, 250}, Burst::Success},
    Course{2, "juice.png",     "juice_thumb",    "juice",    12, 140, 59, {40, 40}, {-500, 100}, {595, 365}, Burst::Firework},
    Course{3, "dessert.png",   "dessert_thumb",  "dessert",  18, 110, 65, {55, 30}, {-500, 100}, {828, 243}, Burst::Success},
    Course{4, "fruit.png",     "fruit_thumb",    "fruits",   15, 100, 74, {45, 30}, {-500, 200}, {725, 206}, Burst::Sparkle},
};
// clang-format on

inline constexpr const Course& sideDishes = courses[0];
inline constexpr const Course& juices = courses[1];
inline constexpr const Course& desserts = courses[2];
inline constexpr const Course& fruits = courses[3];

/// One thing that can be chosen. Its number counts from 1 within its course.
struct Item {
    const Course& course;
    int number;

    int tag() const { return 100 * course.category + number; }
    std::string thumbnail() const { return formatted("%s%d.png", course.thumbStem, number); }
    std::string picture() const { return formatted("%s%d.png", course.pictureStem, number); }

    bool needsVideo() const { return number % 2 == 1; }
    int videoKeyIndex() const { return course.firstVideoKey + number / 2; }
};

}  // namespace cindrovale
