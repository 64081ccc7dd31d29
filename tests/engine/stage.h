#pragma once

#include "support/matchers.h"

namespace cindrovale {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// An empty scene to try the engine's parts on.
class Stage : public testing::Test {
protected:
    Player player{{400, 300}};
    Layer& stage = player.show<Layer>();

    static Node* addNode(Node& parent, const Placement& placement = {}) {
        return parent.add(std::make_unique<Node>(), placement);
    }

    /// Adds a square of one colour, 100 units wide.
    static Sprite* addSquare(Node& parent, Pixel colour, const Placement& placement) {
        Image image({1, 1});
        image.at(0, 0) = colour;
        return parent.add(
            std::make_unique<Sprite>(std::make_shared<Texture>(image), Vec2{100, 100}), placement);
    }

    Pixel seenAt(float x, float y) { return pixelAt(player.screenshot(), {x, y}); }
};

}  // namespace cindrovale
