#pragma once

#include "engine/graphics/quad.h"
#include "engine/scene/node.h"

namespace engine {

/// A container whose children ripple while it runs a wave action.
class WaveGrid : public Node {
public:
    struct Waves {
        PixelSize tiles;
        int count;
        float amplitude;
    };

    /// An action for this grid: that many waves pass in `seconds`.
    Action waves(float seconds, Waves waves);

protected:
    void governChildren(DrawState& state) const override;

private:
    std::optional<Wave> wave_;
};

}  // namespace engine
