/*
 * Plays the serving scenes as a player would: sauce on the food, a choice from four courses, the
 * photo, then eating and drinking until the camera button appears. The helpers build on one
 * another, `serve` opening the scene, `dress` filling the plate and `sitDown` going on to the
 * meal, so a test can start at the stage it needs. Results are read from positions, sounds, saved
 * files and pixels, and the waits also check how long a step takes.
 */
#include "app/entry_points.h"
#include "app/keys.h"
#include "decoration/serving_scene.h"
#include "engine/services/files.h"
#include "levels/skewer/skewer_record.h"
#include "support/matchers.h"
#include "support/serving_play.h"

namespace cindrovale {
namespace {

constexpr auto next = "BT_Level_Next.png";
constexpr auto camera = "BT_camera.png";
constexpr auto bottle = "decoration_sauce1.png";
constexpr int skewer = 13;

/// Opens the scene that serves a food from 1 to 12, or the `skewer`.
void serve(Player& player, int meal) {
    // The skewer scene is opened directly, so the slot positions are filled in here first. Slot 2
    // gets x 225 + 2 * 110 = 445.
    if (meal == skewer) {
        for (int slot = 0; slot < skewerSlotCount; ++slot) posSkewer[slot] = {225 + 110 * slot, 72};
        return player.open(ScreenManager::onSkewer_Level3);
    }
    SelectedFood = meal;
    player.open(meal == 12 ? ScreenManager::onFood12_Decoration : ScreenManager::onDecoration1);
}

void dress(Player& player, int meal) {
    serve(player, meal);
    sauceFood(player);
    dressPlate(player);
}

// Clears the sounds last, so that a test hears nothing from before the meal.
void sitDown(Player& player, int meal = 12) {
    dress(player, meal);
    player.tap(next);
    player.waitForInput();
    player.sounds.clear();
}

/// The pixels of the topmost picture that the scene has drawn for itself.
Image drawnPicture() {
    // Later children replace earlier ones, so the last visible one wins. The scene must have at
    // least one, as the result is used without a check.
    const RenderTexture* topmost = nullptr;
    for (const auto& child : Player::screen().children()) {
        const auto* picture = dynamic_cast<const RenderTexture*>(child.get());
        if (picture && picture->visible) topmost = picture;
    }
    return topmost->pixels();
}

bool isBlank(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 0; });
}

void waitToLeave(Player& player) {
    player.waitUntil([&] { return !dynamic_cast<ServingScene*>(&player.screen<Layer>()); },
                     "the exit");
}

class EveryMeal : public testing::TestWithParam<int> {};

TEST_P(EveryMeal, IsDressedPhotographedEatenAndDrunk) {
    const int meal = GetParam();
    const std::array screens{phoneScreen, tabletScreen, wideScreen, squareScreen, uprightScreen};
    // Spreads the meals over the five screen shapes: meal 1 gets the tablet, meal 5 the phone, and
    // 13 % 5 = 3 gives the skewer the square one.
    const PixelSize screen = screens[meal % screens.size()];
    Player player(screen);
    if (!player.album.empty()) player.album /= formatted("meal%d", meal);
    serve(player, meal);
    EXPECT_THAT(player.hostCalls, Contains(meal == skewer ? "loadChartboost" : "loadAdmob"));
    playServing(player);
    EXPECT_EQ(player.sounds.back(), "camera.mp3");
    waitToLeave(player);

    EXPECT_EQ(claimedImageSize(files().read(photoFile).value()), screen);
    // The comparison counts as 1 or 0, so this also checks that the other meals leave the setting
    // at 0.
    EXPECT_EQ(settings().getInt(keys::food1Served), meal == 1);
    EXPECT_EQ(settings().getInt(keys::food8Served), meal == 8);
}

// `Range` leaves out its end, hence the + 1 to include the skewer.
INSTANTIATE_TEST_SUITE_P(Serving, EveryMeal, testing::Range(1, skewer + 1));

TEST(Serving, SauceLandsOnlyOnTheFoodAndNeedsFiveSpacedStrokes) {
    Player player;
    serve(player, 1);
    player.waitForInput();
    // Ends the drag away from the food: input comes back after half a second, and the picture has
    // to be blank still.
    player.drag(player.centreOf(player.get(bottle)), {600, 500}, 3);
    EXPECT_THAT(player.waitForInput(), IsAbout(0.5f));
    EXPECT_TRUE(isBlank(drawnPicture()));

    // 1.6 leaves sauce but is not enough, so the hand goes on showing. Another 0.2 brings the next
    // button about 2 seconds later, and a squeeze after that costs just the half second again.
    squeezeSauce(player, 1.6f);
    player.release();
    player.waitForInput();
    EXPECT_FALSE(isBlank(drawnPicture()));
    EXPECT_FALSE(player.sees(next));
    EXPECT_TRUE(player.sees("Indication_Hand.png"));

    squeezeSauce(player, 0.2f);
    player.release();
    EXPECT_THAT(player.waitFor(next), IsAbout(2));
    squeezeSauce(player, 0.2f);
    player.release();
    EXPECT_THAT(player.waitForInput(), IsAbout(0.5f));
}

TEST(Serving, SauceTravelsWithThePlate) {
    Player player(wideScreen);
    serve(player, 2);
    player.waitForInput();
    squeezeSauce(player, 2.4f);
    player.release();
    player.waitFor(next);
    const Sprite& plate = player.get("ready_plate.png");
    // In the plate's own coordinates, so converting it again after the plate has moved finds the
    // same spot of sauce.
    const Vec2 onTrail = plate.centre() + Vec2{0, 34};
    // Stops the test if the point missed the sauce, since the comparison below would then prove
    // nothing.
    ASSERT_EQ(pixelAt(drawnPicture(), plate.convertToWorldSpace(onTrail)).a, 255);
    const Pixel sauce = pixelAt(drawnPicture(), plate.convertToWorldSpace(onTrail));

    player.tap(next);
    EXPECT_THAT(player.waitForInput(), IsAbout(2.5f));
    EXPECT_THAT(plate.position, IsAt(720, 320.625f));
    EXPECT_THAT(pixelAt(player.screenshot(), plate.convertToWorldSpace(onTrail)),
                LooksLike(sauce, 40));
}

TEST(Serving, AnInterruptedBottleNeitherStraysNorSkipsTheDressing) {
    Player player;
    serve(player, 1);
    player.waitForInput();
    squeezeSauce(player, 2.4f);
    // The key opens a prompt while the finger still holds the bottle, which has to be back at its
    // place once the prompt is closed.
    player.pressKey();
    player.release();
    player.tap("BT_Exit_Close.png");
    player.waitFor(next);
    EXPECT_THAT(player.get(bottle).position, IsAt(830, 335));

    // A second finger holds the bottle while the next button is tapped. The drag that follows must
    // not bring the bottle, the hand or the button back.
    player.press({830, 335}, 1);
    player.tap(next);
    player.release(1);
    player.waitForInput();
    player.drag({600, 500}, {480, 300});
    player.wait(3);
    EXPECT_FALSE(player.sees(next) || player.sees(bottle) || player.sees("Indication_Hand.png"));
}

TEST(Serving, OddItemsAreLockedEachBehindItsOwnVideo) {
    Player player;
    player.grantsRewards = false;
    serve(player, 12);
    // Within a course the keys run on by one for each odd item: side dish 15 has 51 + (15 - 1) / 2
    // = 58. The four courses have 8 + 6 + 9 + 8 = 31 locked items, which is the number of video
    // buttons counted below.
    const std::pair<Item, int> locks[]{
        {{sideDishes, 1}, 51}, {{sideDishes, 15}, 58}, {{juices, 1}, 59}, {{juices, 11}, 64},
        {{desserts, 1}, 65},   {{desserts, 17}, 73},   {{fruits, 1}, 74}, {{fruits, 15}, 81},
    };
    for (const auto& [item, key] : locks) {
        tapItem(player, item);
        EXPECT_EQ(requestVideoItemIndex, key);
        player.tap("web_close.png");
    }
    player.wait(2);
    EXPECT_FALSE(player.sees("fruits15.png") || player.sees(next));
    EXPECT_THAT(player.all("video_btn.png"), SizeIs(31));

    // Grants the video requested last, key 81, which is fruit 15. That takes its lock away but
    // does not put it on the table; it needs another tap.
    entry::myCppFunction();
    player.wait(2);
    EXPECT_FALSE(player.isShown(*player.get("fruit_thumb15.png").children().front()));
    EXPECT_FALSE(player.sees("fruits15.png"));
    player.tap("fruit_thumb15.png");
    player.waitForInput();
    EXPECT_TRUE(player.sees("fruits15.png"));
}

TEST(Serving, FirstChoicesJumpInAndTheFourthBringsNextOnce) {
    for (const auto& [meal, jump, toNext] : {std::tuple{3, 1.5f, 4.0f}, {12, 1.0f, 1.5f}}) {
        Player player;
        serve(player, meal);
        sauceFood(player);
        // The items here have even numbers because the odd ones are locked.
        tapItem(player, {sideDishes, 2});
        EXPECT_THAT(player.waitForInput(), IsAbout(jump));
        // A second side dish takes the place of the first without the jump, so input stays on and
        // the position is right at once.
        tapItem(player, {sideDishes, 4});
        EXPECT_TRUE(player.screen().isInputOn());
        EXPECT_THAT(player.get("sideDish4.png").position, IsAt(700, 250));

        tapItem(player, {desserts, 18});
        tapItem(player, {fruits, 2});
        tapItem(player, {juices, 12});
        EXPECT_THAT(player.waitFor(next), IsAbout(toNext));
        EXPECT_THAT(player.get("dessert18.png").position, IsAt(828, 243));
        EXPECT_THAT(player.get("fruits2.png").position, IsAt(725, 206));
        EXPECT_THAT(player.centreOf(player.get("juice12.png")), IsAt(595, 365));

        // All four courses are filled by now. Changing one must not celebrate again, which would
        // add to the ribbons.
        tapItem(player, {juices, 2});
        player.wait(5);
        EXPECT_THAT(player.particles("ribbon_fall.plist"), SizeIs(meal == 12 ? 1 : 2));
    }
}

TEST(Serving, ItemsMoveWithinTheTableAndTheClosedTrayTakesNoTouches) {
    Player player;
    serve(player, 12);
    tapItem(player, {fruits, 2});
    player.waitForInput();
    const Sprite& fruit = player.get("fruits2.png");
    player.press(fruit.position);
    player.move({400, 300});
    // This point is off the table, so the fruit stays at the last place it was allowed.
    player.move({400, 320});
    player.release();
    EXPECT_THAT(fruit.position, IsAt(400, 300));

    // Beside the buttons, where only the board covers the list.
    player.sounds.clear();
    // Twelve taps down the edge, from y 40 to 480. A list item that took one would make a sound.
    for (float y = 40; y < 520; y += 40) player.tap(Vec2{145, y});
    EXPECT_THAT(player.sounds, IsEmpty());
}

TEST(Serving, NextCannotBePressedUnderAPrompt) {
    Player player;
    serve(player, 12);
    for (const Course& course : courses) tapItem(player, {course, 2});
    player.waitForInput();
    // Fruit 3 is locked, so this opens the video prompt while the next button is still on its way.
    player.tap("fruit_thumb3.png");
    player.waitFor(next);
    player.tap(next);
    // The photo is written when the next button is pressed, so a missing file shows that the tap
    // did not get through.
    EXPECT_FALSE(files().read(photoFile));
    player.tap("web_close.png");
    player.tap(next);
    EXPECT_TRUE(files().read(photoFile));
}

TEST(Serving, PhotoShowsTheMealAndTheDrinkButNoControls) {
    for (const int meal : {1, skewer}) {
        Player player;
        dress(player, meal);
        player.wait(10);
        // Taken before the tap, as a reference for what the photo should contain.
        const Image dressed = player.screenshot();
        player.tap(next);
        const Image photo = decodeImage(files().read(photoFile).value()).value();
        const Vec2 food{352, 262}, sideDish{700, 280}, drink{575, 365};
        for (const Vec2 at : {food, sideDish, drink}) {
            EXPECT_THAT(pixelAt(photo, at), LooksLike(pixelAt(dressed, at), 40)) << at.x;
        }
        // Places where controls are on screen. The photo has to match the scene's own drawing
        // there, whereas the food, side dish and drink are compared with the screen itself.
        const Vec2 menu{45, 600}, panel{20, 40}, banner{512, 740};
        for (const Vec2 at : {menu, panel, banner}) {
            EXPECT_THAT(pixelAt(photo, at), LooksLike(pixelAt(drawnPicture(), at), 25)) << at.x;
        }
        EXPECT_TRUE(player.sees("BT_Menu.png"));
        EXPECT_EQ(player.hostCalls.back(), "hideAd");
        EXPECT_THAT(player.waitForInput(), IsAbout(4.25f));
    }
}

TEST(Serving, APhotoThatCannotBeWrittenDoesNotStopTheMeal) {
    Player player;
    // A folder with something in it stands where the photo should go, so neither writing the file
    // nor renaming another onto it can succeed.
    std::filesystem::create_directories(player.dataFolder() / photoFile / "in the way");
    serve(player, 12);
    playServing(player);
    EXPECT_THAT(player.warnings, Contains(HasSubstr(photoFile)));
    // Nor may a partly written copy be left behind under the photo's name with a further ending.
    for (const auto& file : std::filesystem::directory_iterator(player.dataFolder())) {
        EXPECT_THAT(file.path().filename(), Not(HasSubstr(std::string(photoFile) + ".")));
    }
}

TEST(Serving, BitesEraseTheFoodDownToThePlate) {
    for (const int meal : {5, 12, skewer}) {
        Player player;
        sitDown(player, meal);
        // A tap off the food is no bite and makes no sound.
        player.tap(Vec2{300, 600});
        EXPECT_THAT(player.sounds, IsEmpty());

        const Image before = player.screenshot();
        for (const Vec2 at : {Vec2{352, 262}, {828, 243}}) {
            player.tap(at);
            player.wait(2);
            // The bite clears its centre but reaches less than 50 to the side. The screenshot must
            // change as well, which shows that nothing of the food is left underneath.
            EXPECT_EQ(pixelAt(drawnPicture(), at).a, 0);
            EXPECT_EQ(pixelAt(drawnPicture(), at + Vec2{50, 0}).a, 255);
            EXPECT_THAT(pixelAt(player.screenshot(), at), Not(LooksLike(pixelAt(before, at), 20)));
        }
        takeBites(player, 2);
        const auto chew = "eat_sound_effect.mp3";
        // Two bites above and two here make four chews. The first three are each followed by a
        // different word of praise.
        EXPECT_THAT(player.sounds, ElementsAre(chew, "yummy.mp3", chew, "tasty.mp3", chew,
                                               "my_favorite-02.mp3", chew));
    }
}

TEST(Serving, CameraNeedsTenBitesAndAGlassThatLooksEmpty) {
    Player player;
    sitDown(player);
    // One bite short of ten, so that emptying the glass is not enough for the camera.
    takeBites(player, 9);
    bool emptied = false;
    // Once true it stays true, whatever is logged afterwards.
    player.onLog = [&](const std::string& line) { emptied |= line == "TotalCount=1"; };
    holdGlass(player);
    EXPECT_EQ(player.sounds.back(), "loop drinkGlass.mp3");
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.4f);
    player.waitUntil([&] { return emptied; }, "an empty glass");
    player.release();
    EXPECT_EQ(player.sounds.back(), "stop");
    EXPECT_EQ(audio().backgroundMusicVolume(), 1);

    const Image drunk = player.screenshot();
    // Hides the juice itself to get a picture of a dry glass, then compares the two down one
    // column of 300 pixels. A glass that counts as empty also has to look it.
    player.get("juice_glass_back.png").children().front()->visible = false;
    const Image dry = player.screenshot();
    for (float y = 150; y < 450; ++y) {
        ASSERT_THAT(pixelAt(drunk, {585, y}), LooksLike(pixelAt(dry, {585, y}), 12)) << y;
    }

    player.wait(2);
    EXPECT_FALSE(player.sees(camera));
    player.tap(Vec2{352, 240});
    EXPECT_THAT(player.waitFor(camera), IsAbout(0.5f));
}

TEST(Serving, ATripToTheBackgroundPutsTheGlassDown) {
    Player player;
    sitDown(player);
    holdGlass(player);
    // Sent while the glass is held and with no release, so the music can get its volume back only
    // through the interruption.
    player.send(Signal::EnteredBackground);
    player.send(Signal::EnteringForeground);
    player.step();
    EXPECT_EQ(audio().backgroundMusicVolume(), 1);
}

TEST(Serving, AGlassDrainedByTapsShorterThanAFrameCountsAsEmptied) {
    Player player;
    sitDown(player);
    takeBites(player, 10);
    // Touches go straight to the director with no step between them, so the finger is never down
    // when a frame runs. The juice has to go down by the touch itself.
    for (int sip = 0; sip < 160; ++sip) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            director().touch(phase, 0, {595, 415});
        }
    }
    holdGlass(player);
    player.waitFor(camera);
}

TEST(Serving, LeavingInMidGulpEndsTheSoundAndRestoresTheMusic) {
    const std::vector<std::string> waysOut[]{
        {camera}, {"BT_Home.png"}, {"key", "BT_Exit_No_now.png"}};
    for (const auto& presses : waysOut) {
        Player player;
        sitDown(player);
        player.tap("BT_Menu.png");
        takeBites(player, 10);
        player.wait(2);
        EXPECT_FALSE(player.sees(camera));
        // A second finger holds the glass from here on and is not released, so each way out is
        // taken in the middle of a gulp.
        player.press({595, 415}, 1);
        player.waitFor(camera);
        player.sounds.clear();
        for (const std::string& press : presses)
            press == "key" ? player.pressKey() : player.tap(press);
        EXPECT_THAT(player.sounds, Contains("stop"));
        // The way out makes a sound of its own, which has to come after the loop is stopped and
        // not be cut off with it.
        EXPECT_NE(player.sounds.back(), "stop");
        waitToLeave(player);
        EXPECT_EQ(audio().backgroundMusicVolume(), 1) << presses.front();
    }
}

}  // namespace
}  // namespace cindrovale
