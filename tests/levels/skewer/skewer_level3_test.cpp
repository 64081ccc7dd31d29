/*
 * Plays the third skewer level on a wide screen, from a dish set up through globals to the first
 * bite. The chosen pieces and slot positions are set before the scene is opened, because the
 * expected pictures and places are worked out from them. The scene's nodes are checked first, then
 * the bite is judged by comparing pixels of three screenshots: served, with the loaded sticks
 * hidden, and after the tap.
 */
#include "levels/skewer/skewer_level3.h"

#include "levels/skewer/skewer_record.h"
#include "support/matchers.h"
#include "support/serving_play.h"

namespace cindrovale {
namespace {

constexpr auto next = "BT_Level_Next.png";

/// The two sticks that carry pieces, of the four on the dish.
std::vector<Sprite*> skewers() {
    std::vector<Sprite*> sticks = Player::all("stick.png");
    // Only the local list shrinks here; the empty sticks stay in the scene.
    std::erase_if(sticks, [](const Sprite* stick) { return stick->children().empty(); });
    return sticks;
}

TEST(SkewerTable, BothSticksCarryTheGrilledSkewerAndBitesLayThemBare) {
    Player player(wideScreen);
    skewer_Food_Type = {1, 2, 3, 2, 1, 3, 1};
    skewer_Food_Index = {2, 4, 6, 4, 10, 9, 7};
    // Slot 2 gets x 445 and slot 5 gets x 775, the two places sampled later.
    for (int slot = 0; slot < skewerSlotCount; ++slot) posSkewer[slot] = {225 + 110 * slot, 72};
    player.open(ScreenManager::onSkewer_Level3);
    EXPECT_THAT(Player::all("stick.png"), SizeIs(4));
    ASSERT_THAT(skewers(), SizeIs(2));
    for (const Sprite* stick : skewers()) {
        ASSERT_THAT(stick->children(), SizeIs(skewerSlotCount));
        for (int slot = 0; slot < skewerSlotCount; ++slot) {
            const auto& piece = dynamic_cast<const Sprite&>(*stick->children()[slot]);
            EXPECT_EQ(piece.picture(), pieceInSlot(slot).picture(PieceStage::Grilled));
            EXPECT_THAT(piece.position, IsAt(posSkewer[slot] - Vec2{40, 0}));
        }
    }

    dressPlate(player);
    player.wait(10);
    Sprite& skewerA = *skewers().front();
    const Vec2 bitten = skewerA.convertToWorldSpace(posSkewer[2]);
    const Vec2 uneaten = skewerA.convertToWorldSpace(posSkewer[5]);
    const Image served = player.screenshot();
    // With the loaded sticks hidden, the screenshot gives the colour that a bite should uncover.
    // They are shown again before play goes on.
    for (Sprite* stick : skewers()) stick->visible = false;
    const Image bare = player.screenshot();
    for (Sprite* stick : skewers()) stick->visible = true;
    // Without this guard the check after the bite would also pass if no piece had been drawn
    // there.
    ASSERT_THAT(pixelAt(served, bitten), Not(LooksLike(pixelAt(bare, bitten), 20)));

    player.tap(next);
    player.waitForInput();
    player.tap(bitten);
    player.wait(3);
    const Image eaten = player.screenshot();
    EXPECT_THAT(pixelAt(eaten, bitten), LooksLike(pixelAt(bare, bitten), 12));
    EXPECT_THAT(pixelAt(eaten, uneaten), LooksLike(pixelAt(served, uneaten), 12));
}

}  // namespace
}  // namespace cindrovale
