#pragma once

#include "levels/prep/prep_level.h"

namespace cindrovale {

/// How one food is cut. Points are design points.
struct CuttingRecipe {
    const char* whole;
    const char* cut;
    Vec2 line;
    Vec2 strokeStart;
    Vec2 strokeEnd;
    void (*nextLevel)();
};

/// The child brings the knife to the line; it makes one stroke, and the level leaves by itself.
class CuttingLevel : public PrepLevel {
public:
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

protected:
    explicit CuttingLevel(const CuttingRecipe& cuttingRecipe);

private:
    enum Task { Cut, Done };

    void addSprites() override;
    void Next_Wait(Exit exit) override;
    void cut();

    const CuttingRecipe recipe;
    Task taskNumber = Cut;

    Sprite* boardSprite = nullptr;
    Sprite* boardMeatSprite = nullptr;
    Sprite* cutLineSprite = nullptr;
    Sprite* knifeSprite = nullptr;
};

}  // namespace cindrovale
