#pragma once

namespace cindrovale {

/// Every change of scene: one function for each destination. All but the first title scene and
/// the photo scene come in under a fade. While a change is under way, another is ignored.
class ScreenManager {
public:
    ScreenManager() = delete;

    static void onSplash();
    static void onLevelSelect();
    static void onFoodSelection();

    static void onFood1Grill();
    static void onFood2Grill();
    static void onFood3Grill();
    static void onFood4Grill();
    static void onFood5Grill();
    static void onFood6Grill();
    static void onFoodGrill7to11();
    static void onFood12Grill();

    static void onFood7_Ingrediants();
    static void onFood8_Ingrediants();
    static void onFood9_Ingrediants();
    static void onFood10_Ingrediants();
    static void onFood11_Ingrediants();
    static void onFood10_Cutting();
    static void onFood11_Cutting();

    static void onDecoration1();
    static void onFood12_Decoration();

    static void onSkewer_Level1();
    static void onSkewer_Level2();
    static void onSkewer_Level3();

    static void onPhoto();
};

}  // namespace cindrovale
