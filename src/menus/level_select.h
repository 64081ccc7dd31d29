#pragma once

#include "frame/game_screen.h"

namespace cindrovale {

/// The choice between the two modes: skewers and meals.
class LevelSelect : public GameScreen {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onKeyReleased() override;

private:
    void addModes();
    void addDecor();
    /// The idle life, once everything has jumped in.
    void Startaction();
    /// A skewer hops.
    void Itemaction1();
    /// A meal hops.
    void Itemaction2();
    void onLevel(Button& chosen);
    void Next_Wait();

    std::array<Button*, 2> modeButton{};
    std::array<Sprite*, 2> modeTitle{};
    std::array<Sprite*, 3> skewerDecor{};
    std::array<Sprite*, 3> mealDecor{};
};

}  // namespace cindrovale
