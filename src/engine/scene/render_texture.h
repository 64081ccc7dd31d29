#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// An image that nodes can be drawn into, shown as a sprite of one unit to a pixel.
/// It starts out transparent.
class RenderTexture : public Sprite {
public:
    /// The size is cut down to whole pixels.
    explicit RenderTexture(Vec2 size);

    void clear(Colour colour);

    /// Draws the nodes, each with its children at its place on the screen, in the order given.
    void capture(std::initializer_list<Node*> nodes);

    /// Draws one node once at each of the positions.
    void stamp(Node& brush, const std::vector<Vec2>& positions);

    Image pixels() const;

    /// Writes a file in the writable directory: PNG if the name ends so, and JPEG otherwise.
    bool saveToFile(const std::string& name) const;
};

}  // namespace engine
