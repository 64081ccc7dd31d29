/*
 * Feeds the game a random stream of touches, signals and host calls, and can then bring it back to
 * a known screen. The choices come from one seeded generator, so adding, dropping or reordering a
 * draw changes the whole run for a given seed. After each act the game is relaunched if it has
 * quit. Random play may leave fingers down and overlays open, which is why calmDown has to come
 * before goHome.
 */
#include "support/toddler.h"

#include <glm/common.hpp>

#include <algorithm>

#include "app/entry_points.h"
#include "menus/level_select.h"
#include "menus/splash.h"

namespace cindrovale {
namespace {

constexpr int fingers = 3;
constexpr std::array closeButtons{"BT_Exit_Close.png", "BT_no.png", "web_close.png"};

}  // namespace

void Toddler::play(long count) {
    // One act may send several events, so the total can overshoot the goal by a few; a wait sends
    // none and brings the goal no nearer.
    for (const long goal = events_ + count; events_ < goal;) {
        act();
        relaunchIfQuit();
    }
}

void Toddler::act() {
    // Out of 100 throws, 35 are taps, 30 are strokes of which 8 leave the finger down, 12 are
    // single touches in a random phase, 2 are key releases, 1 is a trip to the background, 2 are
    // host calls and 18 are waits of up to 89 frames.
    const int dice = below(100);
    if (dice < 35) {
        const Vec2 at = somewhereTempting();
        const int finger = below(fingers);
        touch(TouchPhase::Began, finger, at);
        touch(TouchPhase::Ended, finger, at);
    } else if (dice < 65) {
        stroke(dice < 57);
    } else if (dice < 77) {
        touch(static_cast<TouchPhase>(below(4)), below(fingers), anywhere());
    } else if (dice < 79) {
        send(Signal::KeyReleased);
    } else if (dice < 80) {
        send(Signal::EnteredBackground);
        stroke(false);
        send(Signal::EnteringForeground);
    } else if (dice < 82) {
        hostSpeaks();
    } else {
        player_.wait(static_cast<float>(below(90)) * Player::frameSeconds);
    }
}

void Toddler::stroke(bool letGo) {
    const int finger = below(fingers);
    const Vec2 from = somewhereTempting();
    touch(TouchPhase::Began, finger, from);
    const Vec2 to = somewhereTempting();
    const int moves = 1 + below(6);
    for (int move = 1; move <= moves; ++move) {
        touch(TouchPhase::Moved, finger,
              glm::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    if (letGo) touch(TouchPhase::Ended, finger, to);
}

void Toddler::hostSpeaks() {
    constexpr std::array calls{entry::myCppFunction, entry::myInternetMessage, entry::AvailAd,
                               entry::NotAvailAd,    entry::ShowBannerAd,      entry::HideBannerAd};
    calls[below(calls.size())]();
    player_.grantsRewards = below(2) == 0;
    ++events_;
}

Vec2 Toddler::anywhere() {
    return Player::point(static_cast<float>(below(1100) - 38), static_cast<float>(below(840) - 36));
}

Vec2 Toddler::somewhereTempting() {
    const int dice = below(10);
    if (dice < 2) return anywhere();
    if (dice < 5 && Player::sees("Indication_Hand.png")) return Player::handTip();
    // Starting with a random point keeps the list from being empty, as `below` needs a count of at
    // least 1.
    std::vector<Vec2> spots{anywhere()};
    director().runningScene()->forEach([&](Node& node) {
        const Vec2 spot = Player::centreOf(node);
        if (Player::isShown(node) && Rect{{}, director().visibleSize()}.contains(spot)) {
            spots.push_back(spot);
        }
    });
    return spots[below(static_cast<int>(spots.size()))];
}

void Toddler::touch(TouchPhase phase, int finger, Vec2 at) {
    send(TouchEvent{phase, finger, at});
}

void Toddler::send(const Event& event) {
    // Several events often fall into one frame.
    below(3) == 0 ? player_.deliver(event) : player_.send(event);
    ++events_;
}

void Toddler::relaunchIfQuit() {
    const bool hostCloses =
        std::ranges::count(player_.hostCalls, "setValueForCheckScreen closeApp") > 0;
    if (hostCloses || director().hasEnded()) player_.restart();
    // The log is emptied after each look, so that one request to close causes one restart.
    player_.hostCalls.clear();
    player_.sounds.clear();
}

void Toddler::calmDown() {
    for (int finger = 0; finger < fingers; ++finger) player_.release(finger);
    player_.waitForWeb();
    // Some overlays and scene changes come on a timer, so calm has to last a while.
    constexpr int calmEnough = 12;
    // Twelve quiet glances of 0.25 seconds make 3 seconds of calm, and a single overlay or moment
    // without input starts the count again. After 241 glances, about a minute of waiting, it gives
    // up.
    for (int glances = 0, calm = 0; calm < calmEnough; ++glances) {
        if (glances > 240) {
            player_.snap("stuck");
            throw std::runtime_error(std::string("stuck in ") + typeid(Player::screen()).name());
        }
        relaunchIfQuit();
        player_.wait(0.25f);
        const auto* close = std::ranges::find_if(closeButtons, [](const char* picture) {
            const Sprite* button = Player::find(picture);
            return button && button->z() >= 0;  // A grill's hidden drop zone has the same picture.
        });
        if (close != closeButtons.end()) player_.tap(*close);
        const bool listening = !director().isChangingScene() && Player::screen().isInputOn();
        calm = listening && close == closeButtons.end() ? calm + 1 : 0;
    }
}

void Toddler::goHome() {
    while (!Player::isOn<LevelSelect>()) {
        player_.playThrough([this](Player& player) {
            if (Player::isOn<Splash>()) {
                player.waitFor("play.png");
                calmDown();
                return player.tap("play.png");
            }
            // The menu is opened only while Home is out of sight. If Home has not come 0.3 seconds
            // later, nothing more is tapped and the outer loop makes another round.
            if (!Player::sees("BT_Home.png")) player.tap("BT_Menu.png");
            player.wait(0.3f);
            if (Player::sees("BT_Home.png")) player.tap("BT_Home.png");
        });
    }
}

}  // namespace cindrovale
