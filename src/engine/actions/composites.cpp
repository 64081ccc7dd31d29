/*
 * Combines steps into larger ones that are steps themselves, so they can be nested freely. Each
 * holds its place between frames and returns nothing while unfinished. On finishing it resets
 * itself for another round and hands back the spare time, which keeps a chain of short steps on
 * schedule whatever the frame length.
 */
#include <algorithm>

#include "engine/actions/actions.h"

namespace engine {
namespace {

class Sequence : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    std::optional<double> advance(Context context, double seconds) override {
        // Resumes at the unfinished step. Given 0.5 s, steps of 0.2 s and 0.4 s finish the first
        // and pass 0.3 s to the second, which stays unfinished. An empty list returns all its
        // time.
        for (; next_ < steps_.size(); ++next_) {
            const auto left = steps_[next_]->advance(context, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
        }
        next_ = 0;
        return seconds;
    }

private:
    std::vector<Action> steps_;
    std::size_t next_ = 0;
};

class Together : public Step {
public:
    explicit Together(std::vector<Action> steps)
        : steps_(std::move(steps)), finished_(steps_.size()) {}

    std::optional<double> advance(Context context, double seconds) override {
        // The spare time is that of the step that ends last. Steps of 0.2 s and 0.4 s given 0.5 s
        // leave 0.3 s and 0.1 s, so the group returns 0.1 s.
        double least = seconds;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (finished_[i]) continue;
            const auto left = steps_[i]->advance(context, seconds);
            finished_[i] = left.has_value();
            least = std::min(least, left.value_or(0));
        }
        if (std::count(finished_.begin(), finished_.end(), false) > 0) return std::nullopt;
        // All flags are true here, so flipping them clears them for the next round.
        finished_.flip();
        return least;
    }

private:
    std::vector<Action> steps_;
    std::vector<bool> finished_;
};

class Repeat : public Step {
public:
    Repeat(std::optional<int> times, Action step) : times_(times), step_(std::move(step)) {}

    std::optional<double> advance(Context context, double seconds) override {
        // Without `times_` the loop has no end of its own; a count of zero or less passes the time
        // straight on.
        while (!times_ || done_ < *times_) {
            const auto left = step_->advance(context, seconds);
            if (!left) return std::nullopt;
            // An endless repeat must stop for this frame when a round took no time or the script
            // was stopped, or the loop would never return.
            if (times_) {
                ++done_;
            } else if (*left >= seconds || context.stopped) {
                return std::nullopt;
            }
            seconds = *left;
        }
        done_ = 0;
        return seconds;
    }

private:
    std::optional<int> times_;
    Action step_;
    int done_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> steps) {
    return std::make_unique<Together>(std::move(steps));
}

Action repeat(int times, Action step) {
    return std::make_unique<Repeat>(times, std::move(step));
}

Action repeatForever(Action step) {
    return std::make_unique<Repeat>(std::nullopt, std::move(step));
}

}  // namespace engine
