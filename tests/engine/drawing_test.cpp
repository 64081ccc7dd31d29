/*
 * Draws small scenes and reads the pixels back, from sprites and render textures to particles,
 * skeletons and labels. Most scenes are built from one-pixel textures stretched to squares, so the
 * expected colour at a point follows from position, scale and order alone. Points count upwards
 * from the bottom left of a 400 by 300 screen. Checks come either from single pixels or from the
 * box around everything lit, which needs a black background.
 */
#include "engine/scene/label.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/skeleton_animation.h"
#include "engine/scene/wave_grid.h"
#include "engine/stage.h"

namespace cindrovale {
namespace {

using Drawing = Stage;

constexpr Vec2 middle{200, 150};

/// The box around every pixel that is not black.
Rect litArea(const Image& image) {
    // The box starts inside out, with its minimum at the far corner and its maximum at zero, so
    // the first lit pixel sets both. An all-black image leaves it that way, and hasArea() is then
    // false.
    Rect area{image.size, {}};
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (pixelAt(image, {x, y}) == black) continue;
            // The maximum is one past the pixel, so a single lit pixel gives a box one unit wide.
            area = {glm::min(area.min, Vec2{x, y}), glm::max(area.max, Vec2{x + 1, y + 1})};
        }
    }
    return area;
}

TEST_F(Drawing, OrderIsByGlobalZThenZThenAdding) {
    Sprite* parent = addSquare(stage, red, {.at = middle});
    // A child's position counts from its parent's lower left corner, so {50, 50} is the centre of
    // the 100 unit parent. A negative z puts the child behind its own parent.
    Sprite* child = addSquare(*parent, green, {.at = {50, 50}, .z = -1});
    EXPECT_EQ(seenAt(200, 150), red);
    child->setZ(0);
    EXPECT_EQ(seenAt(200, 150), green);
    addSquare(stage, blue, {.at = middle});
    EXPECT_EQ(seenAt(200, 150), blue);
    // Global z lifts the parent alone above blue; the child stays below until it gets its own.
    parent->globalZ = 1;
    EXPECT_EQ(seenAt(200, 150), red);
    // Opacity is not handed down to children, whereas hiding the parent further on hides the child
    // as well.
    parent->opacity = 0;
    child->globalZ = 1;
    EXPECT_EQ(seenAt(200, 150), green);
    parent->visible = false;
    EXPECT_EQ(seenAt(200, 150), blue);
}

TEST_F(Drawing, ChildrenFollowAClockwiseTurnAndAMirror) {
    Sprite* parent = addSquare(stage, black, {.at = middle, .rotation = 90});
    // The child sits 50 units right of the parent's centre, and a clockwise quarter turn brings it
    // 50 below, to y = 100. The parent is black so that only the child counts as lit.
    Sprite* child = addSquare(*parent, white, {.at = {100, 50}, .scale = 0.2f});
    EXPECT_THAT(litArea(player.screenshot()).centre(), IsAt(200, 100));
    // The mirror turns the offset of 50 into -100 before the rotation, which then points up: 150 +
    // 100 = 250. The parent is now 200 tall and 100 wide on screen, from (150, 50) to (250, 250).
    parent->scale = {-2, 1};
    EXPECT_THAT(litArea(player.screenshot()).centre(), IsAt(200, 250));
    EXPECT_THAT(parent->boundingBox().min, IsAt(150, 50));
    EXPECT_THAT(child->convertToNodeSpace({200, 250}), IsAt(50, 50));

    // A zero scale has no inverse, so the conversion must still give numbers rather than NaN.
    parent->scale = 0;
    EXPECT_FALSE(child->boundingBox().contains(parent->convertToNodeSpace(middle)));
    EXPECT_FALSE(std::isnan(parent->convertToNodeSpace(middle).x));
}

TEST_F(Drawing, AFileGivesItsSizeAndATextureIsStretched) {
    Sprite* sprite = stage.add<Sprite>("BT_Menu.png", {.at = middle});
    EXPECT_THAT(sprite->contentSize, IsAt(92, 92));
    sprite->setPicture("BT_yes.png");
    // setPicture takes over the size of the new file, but setTexture keeps the current one, so the
    // single red pixel is stretched over 140 by 70.
    sprite->setTexture(addSquare(stage, red, {.visible = false})->texture());
    EXPECT_THAT(litArea(player.screenshot()).size(), IsAt(140, 70));
}

TEST_F(Drawing, AMissingAssetIsNamedAndDrawnAsNothing) {
    stage.add<Sprite>("absent.png", {.at = middle});
    stage.add<ParticleSystem>("absent.plist", {.at = middle});
    audio().playEffect("absent.mp3");
    EXPECT_THAT(player.warnings, ElementsAre(HasSubstr("absent.png"), HasSubstr("absent.plist"),
                                             HasSubstr("absent.mp3")));
    EXPECT_FALSE(litArea(player.screenshot()).hasArea());
    // Drawing goes on without the missing files, but the next step throws, so a case that plays on
    // cannot overlook them.
    EXPECT_ANY_THROW(player.step());
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringeOnScreenOrThroughARenderTexture) {
    addSquare(stage, white, {.at = middle, .scale = 4});
    auto* canvas = stage.add(std::make_unique<RenderTexture>(Vec2{400, 300}), {.at = middle});
    // One white pixel among transparent ones, enlarged to 300 units, is nearly all soft edge. If
    // filtering mixed in the black of the transparent pixels, grey would show on the white ground.
    // The left copy goes through the canvas and the right one straight to the screen.
    Image dot({9, 9});
    dot.at(4, 4) = white;
    Sprite blur(std::make_shared<Texture>(dot), {300, 300});
    canvas->stamp(blur, {{100, 150}});
    stage.add(std::make_unique<Sprite>(blur.texture(), blur.contentSize), {.at = {300, 150}});
    EXPECT_THAT(player.screenshot().pixels, testing::Each(LooksLike(white, 1)));
}

TEST_F(Drawing, FineDetailAveragesOutWhenDrawnSmall) {
    Image stripes({256, 256});
    // The width is a multiple of 8, so the white pixels line up in columns. Each screen pixel
    // covers 8 texels across, one of them white, and 255 / 8 is about 32. Sampling single texels
    // would give black or white instead.
    for (std::size_t i = 0; i < stripes.pixels.size(); ++i)
        stripes.pixels[i] = i % 8 ? black : white;
    stage.add(std::make_unique<Sprite>(std::make_shared<Texture>(stripes), Vec2{32, 32}),
              {.at = middle});
    EXPECT_THAT(seenAt(200, 150), LooksLike(Pixel{32, 32, 32, 255}, 3));
}

TEST_F(Drawing, SeparateCapturesKeepTheirOrderAndErasingShowsWhatIsBeneath) {
    Sprite* lifted = addSquare(stage, red, {.at = middle, .scale = 2, .globalZ = 1});
    Sprite* plate = addSquare(stage, green, {.at = middle});
    addSquare(stage, blue, {.at = middle, .scale = 4});
    auto* baked = stage.add(std::make_unique<RenderTexture>(Vec2{400, 300}), {.at = middle});
    // Nodes are captured one after the other in list order, so green lands on red although red has
    // the higher global z.
    baked->capture({lifted, plate});
    lifted->visible = false;
    EXPECT_EQ(seenAt(200, 180), green);
    EXPECT_EQ(seenAt(200, 220), red);

    // The z of -1 keeps the eraser itself behind the blue square on the stage; only its stamp
    // matters. It clears a 20 unit square, so green remains at y = 120.
    Sprite* bite = addSquare(stage, black, {.scale = 0.2f, .z = -1});
    bite->blend = Blend::Erase;
    baked->stamp(*bite, {{200, 180}});
    EXPECT_EQ(pixelAt(baked->pixels(), {200, 180}), Pixel{});
    EXPECT_EQ(seenAt(200, 180), blue);
    EXPECT_EQ(seenAt(200, 120), green);
}

TEST_F(Drawing, SavedPicturesAreUprightAndPngKeepsItsAlpha) {
    // The fraction is dropped, which makes the picture 200 pixels wide.
    RenderTexture canvas({200.7f, 200});
    canvas.capture({addSquare(stage, red, {.at = {50, 150}}),
                    addSquare(stage, green, {.at = {150, 50}, .opacity = 128})});
    ASSERT_TRUE(canvas.saveToFile("a.png") && canvas.saveToFile("a.jpg"));
    const Image png = decodeImage(files().read("a.png").value()).value();
    const Image jpeg = decodeImage(files().read("a.jpg").value()).value();
    EXPECT_EQ(jpeg.size, PixelSize(200, 200));
    EXPECT_THAT(pixelAt(jpeg, {50, 150}), LooksLike(red, 3));
    // Decoded colours are already multiplied by their alpha, hence 128 for green and not 255.
    EXPECT_THAT(pixelAt(png, {150, 50}), LooksLike(Pixel{0, 128, 0, 128}, 1));
    // The second argument limits the side length, and 199 is one less than the picture needs.
    EXPECT_FALSE(decodeImage(files().read("a.jpg").value(), 199));
    EXPECT_FALSE(decodeImage(files().read("a.png").value().substr(0, 60)));
}

TEST_F(Drawing, WavesRippleOnlyWhileTheirActionRuns) {
    auto* grid = stage.add(std::make_unique<WaveGrid>());
    addSquare(*grid, white, {.at = {80, 80}});
    const Image still = player.screenshot();
    grid->run(repeatForever(grid->waves(10, {{40, 10}, 15, 20})));
    player.wait(0.2f);
    const Image rippled = player.screenshot();
    player.wait(0.2f);
    // The two later pictures must differ from the still one and from each other, which rules out a
    // fixed distortion.
    EXPECT_FALSE(rippled.pixels == still.pixels || rippled.pixels == player.screenshot().pixels);
    grid->stopAllActions();
    EXPECT_TRUE(player.screenshot().pixels == still.pixels);
}

TEST_F(Drawing, AnEmitterCarriesItsParticlesAndABurstEnds) {
    auto* salt = stage.add<ParticleSystem>("sw_salt_d1.plist", {.at = middle, .visible = false});
    // A hidden emitter keeps running, so particles can be counted without being drawn.
    auto* burst = stage.add<ParticleSystem>("success.plist", {.visible = false});
    player.wait(0.2f);
    EXPECT_GT(burst->particleCount(), 0);
    player.wait(4);
    EXPECT_EQ(burst->particleCount(), 0);

    salt->visible = true;
    EXPECT_LT(litArea(player.screenshot()).centre().y, 120);
    // No time passes between the two pictures, so the turn must move the particles already in the
    // air along with the emitter.
    salt->rotation = 180;
    EXPECT_GT(litArea(player.screenshot()).centre().y, 180);
}

TEST_F(Drawing, ASkeletonMovesAndThenHoldsItsLastPose) {
    auto* skeleton = stage.add(std::make_unique<SkeletonAnimation>("food_loading_screen.json",
                                                                   "food_loading_screen.atlas"),
                               {.at = {200, 0}, .scale = 0.35f});
    skeleton->setAnimation("loading_ani");
    player.wait(4.8f);
    const Rect potAlone = litArea(player.screenshot());
    EXPECT_NEAR(potAlone.centre().x, 200, 20);
    player.wait(10);
    const Image last = player.screenshot();
    EXPECT_GT(litArea(last).size().x, potAlone.size().x * 1.3f);
    player.wait(1);
    // Equal pictures a second apart show that the animation neither loops nor returns to its first
    // pose.
    EXPECT_TRUE(player.screenshot().pixels == last.pixels);
}

TEST_F(Drawing, ALabelStaysWithinItsWidthWhateverItsText) {
    const TextStyle style{"Arial_Rounded_MT_Bold.ttf", 18, {1, 1, 1, 1}, 200};
    // The long run of W has no place to break. The byte 0xff never occurs in UTF-8, and 0x80 is a
    // continuation byte with nothing before it.
    for (const std::string& text : {std::string("Cindrovale"), std::string(100'000, 'W'),
                                    std::string(300, '\xff'), std::string(300, '\x80')}) {
        Label* label = stage.add(std::make_unique<Label>(text, style), {.at = middle});
        EXPECT_TRUE(litArea(player.screenshot()).hasArea());
        EXPECT_LE(label->contentSize.x, 201);
        // Each label goes before the next is added, or the lit area could come from an earlier
        // one.
        label->removeFromParent();
    }
    EXPECT_THAT(Label("", style).contentSize, IsAt(0, 0));
}

}  // namespace
}  // namespace cindrovale
