#pragma once

#include <random>

#include "support/player.h"

namespace cindrovale {

/// Does random things to the game, and has the world do them too. Repeatable for one seed, but
/// for the moments at which web replies come.
class Toddler {
public:
    Toddler(Player& player, unsigned seed) : player_(player), random_(seed) {}

    /// Goes on until that many more events have been sent.
    void play(long count);

    /// A parent steps in: lifts the fingers, closes every overlay and waits for the game to take
    /// input again. Throws if it never does.
    void calmDown();

    /// After `calmDown`: finds the way to the mode selection. Throws if that fails.
    void goHome();

    long events() const { return events_; }

private:
    int below(int count) { return std::uniform_int_distribution{0, count - 1}(random_); }
    Vec2 anywhere();
    /// Mostly where there is something to touch, since pure chance would never get far.
    Vec2 somewhereTempting();
    void touch(TouchPhase phase, int finger, Vec2 at);
    void send(const Event& event);
    void stroke(bool letGo);
    void hostSpeaks();
    void act();
    void relaunchIfQuit();

    Player& player_;
    std::mt19937 random_;
    long events_ = 0;
};

}  // namespace cindrovale
