#pragma once

#include "decoration/glass.h"
#include "engine/scene/render_texture.h"

namespace cindrovale {

/// The table as two pictures of the screen's size, one with the meal over one without. A bite is
/// a hole in the upper one.
class BakedPlate {
public:
    enum class Role {
        /// In both pictures.
        Setting,
        /// In the upper picture, and from then on nowhere else.
        Food,
        /// In the lower picture: what eating lays bare.
        Leftover,
    };

    struct Part {
        Node* node;
        Role role;
    };

    /// Adds the pictures to the scene, hidden.
    explicit BakedPlate(DesignLayer& scene);

    /// Draws the parts as they stand, each over those before it, and shows the pictures.
    void bake(const std::vector<Part>& parts);
    /// Puts the pictures between the halves of the glass, with a window to see the drink through.
    /// The rest of the pictures hides the juice as it sinks out of the glass.
    void drawTextureRendering1(Glass& glass);
    /// Takes a bite out of the upper picture.
    void drawTextureRendering(Vec2 at);

private:
    RenderTexture* const emptyPlateTexture;
    RenderTexture* const servedTexture;
    Sprite juiceEraser{"juice_glass_black.png"};
    Sprite biteStamp{"eating.png"};
};

}  // namespace cindrovale
