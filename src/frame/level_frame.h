#pragma once

#include "app/admob_helper.h"
#include "frame/feedback.h"
#include "frame/game_screen.h"
#include "frame/menu_bar.h"

namespace cindrovale {

/// A picture at a design point.
struct Prop {
    const char* file;
    Vec2 at;
};

/// Where one level's frame differs from the usual.
struct FrameStyle {
    /// A level with a table has the prep form of set-up: dust in the air, hands that keep their
    /// shape, and content that runs its own opening. One without has the grill form: input starts
    /// off, and `startScript` runs in the first frame.
    std::optional<Prop> table{};
    /// The request for a full-screen ad; null for none.
    void (*interstitial)() = AdmobHelper::loadChartBoost;
    bool showsBanners = true;
    /// In the grill form, input is left on by the set-up.
    bool startsWithInput = false;
    MenuBarStyle menuBar{};
    const char* nextPicture = "BT_Level_Next.png";
    /// Next disappears when it is pressed, and does not stay for its pulse.
    bool nextVanishes = false;
    /// The design x that stays put on a screen wider than 4:3; see `wideShift`.
    float playAreaCentre = 0;
};

/// What every level has around its content: background, banners, menu bar, Next, the back key,
/// hint hands and video locks.
class LevelFrame : public GameScreen {
public:
    void init() final;
    void onKeyReleased() final;

protected:
    enum class Exit { Onward, Replay };
    enum class HandMove { Sway, Bob };

    explicit LevelFrame(const FrameStyle& frameStyle);

    /// Prep form only: adds what must lie under the hands and the menu bar.
    virtual void addPanels() {}
    /// Builds the content. In the grill form the hands do not exist yet.
    virtual void addSprites() = 0;
    /// Grill form only: the opening, run once in the first frame.
    virtual void startScript() {}
    /// Leaves the level.
    virtual void Next_Wait(Exit exit) = 0;
    /// The press of Next: input goes off, and `Next_Wait` follows the item's pulse.
    virtual void onNextLevel();

    /// Also lifts the video locks whose reward has come, and ends a followed touch that is over.
    void checkSchedule() override;

    /// No end is heard of a touch that is cancelled, or that ends while input is off. For this one
    /// `onTouchesEnded` is called in any case, so it may be called twice.
    void followFinger(const Touch& touch) { followedFinger = touch.id; }

    /// Where a design point lies in a play area that keeps its width on a wide screen.
    Vec2 playPoint(Vec2 design) const {
        return {design.x * fitScale + wideShift, design.y * fitScaleY};
    }
    Vec2 playPoint(float x, float y) const { return playPoint({x, y}); }

    /// Shows a hand at a point of the layer, and keeps it moving.
    void ArrowMove(Sprite& hand, Vec2 at, float degrees, HandMove move = HandMove::Bob);

    /// A chime, and ribbons falling in front of everything.
    void dropRibbons();
    /// Enables and shows Next at once, with a burst on it.
    void revealNext(Burst burst);
    /// The ending of 1.5 s: ribbons, then Next with a firework, input and praise.
    void celebrateAndRevealNext();

    /// Puts a video badge on a locked item. It goes once that key is unlocked.
    void addVideoBadge(Node& item, int videoKeyIndex, Vec2 at, float badgeScale = 1);
    /// If that key is still locked, opens the video prompt for it and returns true.
    bool promptsForVideo(int videoKeyIndex);

    const FrameStyle style;
    /// Centres the play area on a screen wider than 4:3.
    const float wideShift = (fitScaleX - fitScale) * style.playAreaCentre;

    Sprite* bgSprite = nullptr;
    Sprite* tableSprite = nullptr;
    std::array<Sprite*, 7> handSprites{};
    MenuBar* menuBar = nullptr;
    MenuItem* nextMenuItem = nullptr;

private:
    struct VideoBadge {
        std::string key;
        Sprite* sprite;
    };

    void setUpGrillForm();
    void setUpPrepForm();
    void addMenuItem();
    /// The first `smallHands` are drawn at 0.7 of `size`.
    void addHands(Scale size, int smallHands, int handZ);

    std::vector<VideoBadge> videoBadges;
    std::optional<int> followedFinger;
};

}  // namespace cindrovale
