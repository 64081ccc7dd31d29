/*
 * Builds the trays and tabs of all categories once, then switches between them by visibility.
 * Clicks go out through onTray and onTab, and a click on a tab changes nothing here until the
 * owner calls showCategory(). The `shelves` table drives it all, including which pieces need a
 * video key.
 */
#include "levels/skewer/pantry.h"

namespace cindrovale {
namespace {

struct Shelf {
    int items;
    /// The odd items are locked, by this key and those that follow it.
    int firstKey;
    // Odd items whose key would come after this one are free.
    int lastKey;
    float tabX;
    const char* plainTab;
    const char* chosenTab;
    const char* chosenTabPressed;
};

constexpr std::array shelves{
    Shelf{10, 7, 11, 165, "label1.png", "label1_1.png", "label1_1.png"},
    Shelf{10, 12, 16, 515, "label2.png", "label2_1.png", "label2_1.png"},
    Shelf{9, 17, 20, 865, "label3.png", "label3_1.png", "labe3_1.png"},
};

// Category numbers must run from 1 in this order, as both `shelves` and `categoryTabs` are indexed
// by category - 1.
constexpr std::array categories{pieceCategory::meat, pieceCategory::vegetable,
                                pieceCategory::fruit};

constexpr float trayPitch = 420;

const Shelf& shelfOf(int category) {
    return shelves.at(category - 1);
}

}  // namespace

std::optional<int> videoKeyOf(Piece piece) {
    const Shelf& shelf = shelfOf(piece.category);
    // Items count from 1, so on the first shelf items 1, 3, 5, 7 and 9 get keys 7 to 11. On the
    // third, items 1 to 7 get 17 to 20, and item 9 would get 21, past the last key, so it is free.
    const int key = shelf.firstKey + (piece.item - 1) / 2;
    if (piece.item % 2 == 0 || key > shelf.lastKey) return std::nullopt;
    return key;
}

// Keeps a reference to `screen`, which must outlive the pantry.
Pantry::Pantry(const DesignLayer& screen) : screen(screen) {
    const Vec2 window = screen.point(1024, 221);
    scrollList =
        add(std::make_unique<ScrollView>(ScrollView::Direction::Horizontal, window, window),
            {.at = screen.point(0, 120)});
    for (const int category : categories) {
        for (int item = 1; item <= shelfOf(category).items; ++item) addTray({category, item});
        addTab(category);
    }
    // Comes last because it dresses every tab and goes through every tray.
    showCategory(pieceCategory::meat);
}

void Pantry::addTray(Piece piece) {
    // The centre of the item's slot: 210 for item 1, 630 for item 2. Trays of different categories
    // share these places, so only one category may be visible at a time.
    const float x = trayPitch * (static_cast<float>(piece.item) - 0.5f);
    auto* button = scrollList->inner().add<Button>(
        piece.buttonPicture(),
        {.at = {x * screen.fitScale, 130 * screen.fitScaleY}, .scale = screen.fitScale});
    // onTray is read at the click, so the owner can set it after construction, but must do so
    // before the first click: calling an empty std::function throws.
    button->onClick = [this, piece] { onTray(piece); };
    trays_.push_back({piece, button});
}

void Pantry::addTab(int category) {
    auto* button = add<Button>(shelfOf(category).plainTab,
                               {.scale = screen.fitScale, .anchor = Vec2{0.5f, 0}});
    button->onClick = [this, category] { onTab(category); };
    categoryTabs.push_back(
        {button, button->add<ParticleSystem>("bling.plist", {.at = button->centre()})});
}

void Pantry::showCategory(int category) {
    for (const int each : categories) dressTab(each, each == category);
    for (const auto& [piece, button] : trays_) button->visible = piece.category == category;
    // One slot for each item, so 10 items make 4200 design units and 9 make 3780. The list is
    // resized before it scrolls back to the start.
    const float length = trayPitch * static_cast<float>(shelfOf(category).items);
    scrollList->setInnerSize({length * screen.fitScale, 222 * screen.fitScaleY});
    scrollList->scrollToStart(0.2f);
}

void Pantry::dressTab(int category, bool chosen) {
    const Shelf& shelf = shelfOf(category);
    const auto& [button, glow] = categoryTabs.at(category - 1);
    button->setPicture(chosen ? shelf.chosenTab : shelf.plainTab);
    button->setPressedPicture(chosen ? shelf.chosenTabPressed : shelf.plainTab);
    // The chosen tab stands 14 design units higher than the others.
    button->position = screen.point(shelf.tabX, chosen ? 80 : 66);
    glow->visible = chosen;
}

}  // namespace cindrovale
