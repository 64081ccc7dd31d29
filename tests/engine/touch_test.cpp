/*
 * Sends touches, keys and window events to listeners, buttons and a scrolling list. Every listener
 * and button writes what it hears into one shared list, so the order of delivery can be checked as
 * well as the receivers. take() hands over that list and empties it, which lets each check start
 * afresh. Touches travel from the highest z downwards until a widget keeps them.
 */
#include <SDL.h>

#include "engine/stage.h"
#include "engine/widgets/scroll_view.h"

namespace cindrovale {
namespace {

using Heard = std::vector<std::string>;

struct Listener : Layer {
    Listener(Heard& notes, std::string label) : heard(notes), name(std::move(label)) {}

    void onTouchesBegan(const Touch& touch) override {
        heard.push_back(name + " began");
        last = touch.location;
        // This comes last because the callback may remove this listener.
        if (onBegan) onBegan();
    }
    void onTouchesEnded(const Touch& /*touch*/) override { heard.push_back(name + " ended"); }
    void onKeyReleased() override { heard.push_back(name + " key"); }

    Heard& heard;
    std::string name;
    Vec2 last{};
    std::function<void()> onBegan;
};

class Touches : public Stage {
protected:
    static constexpr Vec2 spot{100, 100};

    Listener* addListener(const char* name, int z) {
        return stage.add(std::make_unique<Listener>(heard, name), {.z = z});
    }

    Button* addButton(Node& parent, Vec2 at = spot) {
        auto* button = parent.add<Button>("BT_Menu.png", {.at = at});
        button->onClick = [this] { heard.push_back("click"); };
        return button;
    }

    Heard take() { return std::exchange(heard, {}); }

    Heard heard;
};

TEST_F(Touches, TravelDownUntilAWidgetKeepsThem) {
    addListener("under", -1);
    Listener* over = addListener("over", 1);
    addButton(stage);
    player.tap(spot);
    // The button at z 0 keeps the touch, so the listener below it hears nothing. The one above
    // hears it first but does not stop it.
    EXPECT_THAT(take(), ElementsAre("over began", "over ended", "click"));

    // This point is beside the button, so both listeners hear the press. Switching one off before
    // the release leaves the other as the only one to hear the end.
    player.press({300, 200});
    over->touchListener.enabled = false;
    player.release();
    EXPECT_THAT(take(), ElementsAre("over began", "under began", "under ended"));
}

TEST_F(Touches, PassThroughAWidgetThatIsSwitchedOffInAnyWay) {
    addListener("under", -1);
    Node* menu = addNode(stage);
    Button* button = addButton(*menu);
    // One flag is off at a time and is set back afterwards, so each must be enough alone,
    // including those of the parent.
    for (bool* flag : {&button->visible, &button->enabled, &button->touchEnabled, &menu->visible,
                       &menu->enabled}) {
        *flag = false;
        player.tap(spot);
        EXPECT_THAT(take(), ElementsAre("under began", "under ended"));
        *flag = true;
    }
}

TEST_F(Touches, AButtonFiresOnceAndOnlyOnAReleaseInside) {
    Button* button = addButton(stage);
    // No click comes from leaving the button, entering it while pressed, a cancelled touch, or a
    // button disabled before the release.
    player.drag(spot, {300, 100});
    player.drag({300, 100}, spot);
    player.press(spot);
    player.send(TouchEvent{TouchPhase::Cancelled, 0, spot});
    player.release();
    player.press(spot);
    button->enabled = false;
    player.release();
    EXPECT_THAT(take(), IsEmpty());

    button->enabled = true;
    // The second finger lands while the first still holds the button, and the two releases
    // together make one click.
    player.press(spot, 0);
    player.press(spot, 1);
    player.release(1);
    player.release(0);
    EXPECT_THAT(take(), ElementsAre("click"));
}

TEST_F(Touches, HandlersMayRemoveNodesAndChangeTheScene) {
    Listener* doomed = addListener("doomed", 1);
    Listener* top = addListener("top", 2);
    // Both nodes vanish while the touch is still on its way down, and the doomed one must not be
    // called any more. The button underneath still gets its click.
    top->onBegan = [=] {
        top->removeFromParent();
        doomed->removeFromParent();
    };
    addButton(stage)->onClick = [] { director().replaceScene(createScene<Layer>(), 1); };
    addListener("under", -1);
    player.tap(spot);
    // The scene is changing for one second, so neither this tap nor the key reaches the listener
    // below.
    player.tap(Vec2{300, 200});
    player.pressKey();
    EXPECT_TRUE(director().isChangingScene());
    EXPECT_THAT(take(), ElementsAre("top began"));
}

TEST_F(Touches, AListClipsScrollsGlidesAndBouncesBack) {
    auto* list = stage.add(std::make_unique<ScrollView>(ScrollView::Direction::Vertical,
                                                        Vec2{200, 200}, Vec2{200, 1000}),
                           {.at = {0, 50}});
    addSquare(list->inner(), red, {.at = {100, 500}, .scale = {2, 10}});
    // The list opens at its top: inner y = 1000 meets the upper edge at 250, so 950 appears at
    // 200. The second button, at 790, falls at 40, just below the lower edge at 50.
    Button* first = addButton(list->inner(), {100, 950});
    addButton(list->inner(), {100, 790});
    EXPECT_THAT(player.centreOf(*first), IsAt(100, 200));
    EXPECT_EQ(seenAt(10, 60), red);
    EXPECT_EQ(seenAt(10, 40), black);

    // The hidden button lies exactly here, so clipping must apply to touches as well as to pixels.
    player.tap(Vec2{100, 40});
    EXPECT_THAT(take(), IsEmpty());
    // A shift of one or two units still counts as a tap.
    player.drag({100, 200}, {101, 202});
    EXPECT_THAT(take(), ElementsAre("click"));

    // The finger moves just 40 units in 0.1 s, so an offset above 100 can only come from gliding
    // on. A drag gives no click, even though it starts on the button.
    player.drag({100, 200}, {100, 240}, 0.1f);
    player.wait(2);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_GT(list->offset(), 100);

    list->scrollToStart(0);
    player.step();
    // At the start there is nothing further to pull into view, so the offset turns negative until
    // the list springs back.
    player.drag({100, 200}, {100, 60});
    EXPECT_LT(list->offset(), -20);
    player.wait(1);
    EXPECT_THAT(player.centreOf(*first), IsAt(100, 200));
}

TEST_F(Touches, TheWindowReportsTheLeftButtonAndWholeKeyStrokes) {
    Listener* listener = addListener("scene", 0);
    const auto push = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        // Events are handled one by one, as the window would deliver them.
        player.engine().handleWindowEvents();
    };
    const auto key = [&](Uint32 type, SDL_Scancode code) {
        SDL_Event event{.type = type};
        event.key.keysym.scancode = code;
        push(event);
    };
    const auto click = [&](Uint8 button) {
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            const Uint32 type = state ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            push({.button = {type, 0, 0, 0, button, state, 1, 0, 30, 20}});
        }
    };
    // A release without its press is ignored, and so are the Alt key and the right button.
    key(SDL_KEYUP, SDL_SCANCODE_RETURN);
    key(SDL_KEYDOWN, SDL_SCANCODE_LALT);
    key(SDL_KEYUP, SDL_SCANCODE_LALT);
    click(SDL_BUTTON_RIGHT);
    EXPECT_THAT(take(), IsEmpty());

    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    click(SDL_BUTTON_LEFT);
    EXPECT_THAT(take(), ElementsAre("scene key", "scene began", "scene ended"));
    // The window counts y from the top, so 20 becomes 300 - 20 = 280.
    EXPECT_THAT(listener->last, IsAt(30, 280));
}

}  // namespace
}  // namespace cindrovale
