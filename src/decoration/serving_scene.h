#pragma once

#include <set>

#include "decoration/baked_plate.h"
#include "decoration/item_panel.h"
#include "frame/level_frame.h"

namespace cindrovale {

/// Where one serving scene differs from the others. The times are those of a first choice.
struct ServingStyle {
    void (*interstitial)() = AdmobHelper::loadAdmob;
    float moreGamesPulse = 1.05f;
    float sidePlateSeconds = 0.25f;
    float jumpSeconds = 0.75f;
    /// From the fourth course to the celebration.
    float doneDelay = 0;
};

/// The end of every meal: the plate is dressed with four courses, photographed and eaten. Next
/// leads from each phase to the one after it. A subclass brings the main dish.
class ServingScene : public LevelFrame {
public:
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

protected:
    /// Also switches the item panel.
    void switchInput(bool on) override;

    enum class Phase { Saucing, Dressing, Eating, Leaving };
    using Role = BakedPlate::Role;

    /// Where the plate stands at first, and where it stands beside the other courses.
    static constexpr Vec2 plateStart{491, 242};
    static constexpr Vec2 plateServed{352, 228};

    explicit ServingScene(const ServingStyle& servingStyle);

    /// Calls `addPlate`, and fills in `mainDish` and `biteTarget`.
    virtual void addMainDish() = 0;
    /// Opens the scene, with input off. Without a sauce, dressing begins at once.
    virtual void begin();
    /// The fourth course has been chosen.
    virtual void DoneAction();
    void onNextLevel() override;

    void addPlate(const char* picture);
    /// Begins the dressing phase; the panel comes in after `panelDelay`.
    void startDressing(float panelDelay);

    Phase taskNumber = Phase::Saucing;
    /// What the finger carries, if anything.
    Sprite* pickedItem = nullptr;
    Sprite* plateSprite = nullptr;
    /// What lies on the plate, from the bottom up.
    std::vector<BakedPlate::Part> mainDish;
    /// A touch in this node's box bites the main dish.
    Node* biteTarget = nullptr;

private:
    // Set-up and phases.
    void addPanels() final;
    void addSprites() final;
    void checkSchedule() final;
    void enter(Phase next);
    void startEating();
    void showTapHint();
    void leave();
    void Next_Wait(Exit exit) final;

    // Dressing.
    void bindThumb(Button& thumb, Item item);
    void chooseItem(Item item);
    void JuiceChange(Item item, bool isFirst);
    void chooseFood(Item item, bool isFirst);
    Action jumpToSpot(const Course& course) const;
    void pickUpItem(Vec2 at);
    void dragItem(Vec2 to);

    // Eating.
    /// Bakes the plate.
    void GeneratingRenderTexture();
    /// Saves the photo.
    void GeneratingRenderTexture2();
    bool isOnFood(Vec2 at) const;
    void takeBite(Vec2 at);
    void commentOnBite() const;
    void revealCameraIfFinished();

    Sprite*& spriteOf(const Course& course);
    std::array<Sprite*, 3> sideItems() const {
        return {sideDishSprite, dessertSprite, fruitSprite};
    }

    static constexpr int itemZ = 13;

    const ServingStyle serving;
    ItemPanel* categoryPanel = nullptr;
    Sprite* sideDishPlate = nullptr;
    Sprite* sideDishSprite = nullptr;
    Sprite* dessertSprite = nullptr;
    Sprite* fruitSprite = nullptr;
    std::optional<Glass> glass;
    BakedPlate bakedPlate{*this};

    std::set<int> categoriesChosen;
    std::size_t biteCount = 0;
    bool cameraShown = false;
};

}  // namespace cindrovale
