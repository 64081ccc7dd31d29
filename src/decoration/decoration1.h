#pragma once

#include "decoration/serving_scene.h"

namespace cindrovale {

/// Serves foods 1 to 11, which are sauced before the plate is dressed.
class Decoration1 : public ServingScene {
public:
    Decoration1();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void addMainDish() override;
    void DoneAction() override;

    // The sauce.
    void addSauce();
    void begin() override;
    void onNextLevel() override;
    void pointAtBottle();
    void pickUpBottle();
    void squeeze(const Touch& touch);
    void paintSauce(const Touch& touch);
    void putBottleDown();
    void onBottleBack();
    Sprite& hand() { return *handSprites[6]; }

    Sprite* foodSprite = nullptr;
    /// Unseen: the middle of the food, and the bottle's nozzle.
    Sprite* sauceTarget = nullptr;
    Sprite* detectProbe = nullptr;
    Sprite* sauceBottle = nullptr;
    RenderTexture* sauceCanvas = nullptr;
    Sprite sauceBrush{"0.png"};
    int sauceProgress = 0;
};

}  // namespace cindrovale
