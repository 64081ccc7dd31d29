#pragma once

#include "engine/widgets/button.h"

namespace engine {

/// A button that looks the same while it is held.
class MenuItem : public Button {
public:
    explicit MenuItem(const std::string& file) : Button(file) { pressZoom = 0; }
};

/// Items that are enabled, disabled and hidden as one.
class Menu : public Node {
public:
    /// Adds an item over those already there.
    MenuItem* addItem(const std::string& file, const Placement& placement,
                      std::function<void()> onClick) {
        auto* item = add<MenuItem>(file, placement);
        item->onClick = std::move(onClick);
        return item;
    }
};

}  // namespace engine
