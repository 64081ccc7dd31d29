#pragma once

#include "engine/scene/wave_grid.h"
#include "levels/prep/prep_level.h"

namespace cindrovale {

/// A seasoning that is shaken out of its bottle.
struct Powder {
    const char* bottle;
    const char* particles;
    Scale particleScale;
    const char* sound;
    /// Replaces the particles' own picture.
    const char* dot = nullptr;
};

/// A powder, and the design x at which its shaking begins.
struct PowderPour {
    Powder powder;
    float x;
};

/// How one food is seasoned.
struct IngredientRecipe {
    int food;
    std::array<PowderPour, 3> powders;
    /// The design points that the sauce bottle passes through as it pours.
    std::array<Vec2, 4> saucePath;
    void (*interstitial)() = AdmobHelper::loadChartBoost;
    float moreGamesPulse = MenuBarStyle{}.moreGamesPulse;
};

/// The child pours three powders and a sauce over the meat in the bowl and rubs them in. The meat
/// then marinates under a wrap, and Next leads to the grill.
class IngredientLevel : public PrepLevel {
public:
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

protected:
    explicit IngredientLevel(const IngredientRecipe& ingredientRecipe);

private:
    /// The values of `taskNumber`, in the order of play.
    enum Task { Salt, Pepper, Third, Sauce, Rub, Done };

    struct Seasoning {
        Sprite* bottle = nullptr;
        /// Null for the sauce.
        Sprite* shadow = nullptr;
        /// What it leaves on the meat.
        Sprite* layer = nullptr;
    };

    void addSprites() override;
    void addBowl();
    void addSeasoning(Task task, const char* bottlePicture, const char* layerStage);
    void Next_Wait(Exit exit) override;
    std::string meatPicture(const char* stage) const;

    void bringInBottle(float afterSeconds);
    void showBottleHeld(bool held);
    void pour();
    Action shakeOut(const PowderPour& pour, Sprite& bottle) const;
    Action drizzleSauce(Sprite& bottle) const;

    void askForRub();
    void rub();
    void blendSeasonings();
    void finishRub();
    void soapSound();
    void changeSoundVarValue();
    void marinate();

    const IngredientRecipe recipe;
    int taskNumber = Salt;
    int rubCount = 0;
    bool soundBusy = false;

    std::array<Seasoning, Sauce + 1> seasonings{};
    /// The unseen zone over the bowl in which a bottle pours.
    Sprite* detectHorizontal = nullptr;
    Sprite* bowlSprite = nullptr;
    WaveGrid* meatGrid = nullptr;
    Sprite* meatSprite = nullptr;
    Sprite* bowlRim = nullptr;
    Sprite* plasticWrap = nullptr;
};

}  // namespace cindrovale
