#pragma once

#include "engine/widgets/scroll_view.h"
#include "frame/level_frame.h"

namespace cindrovale {

/// The twelve foods on a table that scrolls sideways. Nine of them are unlocked by a video.
class FoodSelection : public LevelFrame {
public:
    struct Food;

    FoodSelection();

    void onTouchesEnded(const Touch& touch) override;

private:
    void switchInput(bool on) override;
    void addSprites() override;
    void addPlate(const Food& food, float x);
    void startScript() override { ToolEntry(); }
    /// On the first visits the list glides to its end and back, to show that there is more.
    void ToolEntry();
    /// The glide back.
    void CallIntertial();
    void touchbtn1(const Food& food, Button& plate);
    void Next_Wait(Exit exit) override;

    ScrollView* foodList = nullptr;
};

}  // namespace cindrovale
