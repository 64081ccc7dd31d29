#pragma once

#include "app/design_layer.h"
#include "engine/widgets/scroll_view.h"
#include "levels/skewer/skewer_record.h"

namespace cindrovale {

/// The `videoKeyIndex` that locks a piece; none for a free one.
std::optional<int> videoKeyOf(Piece piece);

/// The three category tabs, and over them the scrolling list of the chosen category's pieces.
class Pantry : public Node {
public:
    struct Tray {
        Piece piece;
        Button* button;
    };

    /// Starts with the meats on show.
    explicit Pantry(const DesignLayer& screen);

    std::function<void(int category)> onTab;
    std::function<void(Piece)> onTray;

    /// Raises that category's tab, and shows its pieces from the first.
    void showCategory(int category);

    const std::vector<Tray>& trays() const { return trays_; }

private:
    struct Tab {
        Button* button;
        ParticleSystem* glow;
    };

    void addTray(Piece piece);
    void addTab(int category);
    void dressTab(int category, bool chosen);

    const DesignLayer& screen;
    ScrollView* scrollList = nullptr;
    std::vector<Tray> trays_;
    std::vector<Tab> categoryTabs;
};

}  // namespace cindrovale
