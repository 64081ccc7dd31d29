/*
 * Opens each kind of prompt on three screen shapes and measures where its parts land. A table
 * gives every panel's picture and the places of its buttons in the picture's own units; the test
 * scales these to the screen and compares them with the nodes found in the scene.
 */
#include "overlays/ring_alert_extra.h"

#include "support/matchers.h"

namespace cindrovale {
namespace {

struct Button {
    const char* picture;
    /// In the panel picture's own units, from its lower left.
    Vec2 spot;
};

struct Panel {
    int kind;
    // Chooses between the two exit prompts: 1 brings the one that asks for a rating, 0 the plain
    // yes and no.
    int indexScene;
    const char* picture;
    std::vector<Button> buttons;
};

TEST(Prompts, DarkenTheWholeScreenAndKeepTheirShapeOnEveryScreen) {
    const std::vector<Panel> panels{
        {overlayKind::exitPrompt,
         1,
         "Alert_Exit.png",
         {{"BT_Exit_Close.png", {325, 365}},
          {"BT_Exit_No_now.png", {107, 100}},
          {"BT_Exit_Rateus.png", {257, 100}}}},
        {overlayKind::exitPrompt,
         0,
         "Alert_Exit2.png",
         {{"BT_yes.png", {107, 100}}, {"BT_no.png", {257, 100}}}},
        {overlayKind::videoPrompt,
         1,
         "Alert_video_ad.png",
         {{"BT_video_ad.png", {182, 99}}, {"web_close.png", {325, 365}}}},
        {overlayKind::socialPanel,
         0,
         "social_media_alert.png",
         {{"BT_facebook.png", {92, 180}},
          {"BT_twitter.png", {182, 180}},
          {"BT_youtube.png", {272, 180}},
          {"privacy.png", {182, 90}},
          {"web_close.png", {325, 365}}}},
    };
    for (const PixelSize screen : {tabletScreen, wideScreen, squareScreen}) {
        Player player(screen);
        const Vec2 visible = director().visibleSize();
        // The smaller ratio is used for both directions, so a panel fits without being stretched.
        // A visible area of 1024 by 1024 gives 1, not 1.33.
        const float fit = std::min(visible.x / 1024, visible.y / 768);
        for (const Panel& panel : panels) {
            SCOPED_TRACE(panel.picture);
            // Must be set before the prompt opens, as it decides which picture is loaded.
            indexScene = panel.indexScene;
            ASSERT_TRUE(RingAlertExtra::open(player.show<Layer>(), panel.kind));
            player.wait(1.5f);  // The social panel grows in.

            const Rect backdrop = player.get("black_screen.png").boundingBox();
            EXPECT_THAT(backdrop.min, IsAt(0, 0));
            EXPECT_THAT(backdrop.max, IsAt(visible));
            const Sprite& picture = player.get(panel.picture);
            EXPECT_THAT(Player::centreOf(picture), IsAt(visible / 2.0f));
            EXPECT_THAT(picture.scale, IsAt(fit, fit));
            // At a fit of 1 on 1024 by 768, a picture 364 wide would start at x 330, and a button
            // at 107 would be expected at 437.
            const Vec2 lowerLeft = visible / 2.0f - picture.contentSize * fit / 2.0f;
            for (const auto& [button, spot] : panel.buttons) {
                EXPECT_THAT(Player::centreOf(player.get(button)), IsAt(lowerLeft + spot * fit))
                    << button;
            }
        }
    }
}

}  // namespace
}  // namespace cindrovale
