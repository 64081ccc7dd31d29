// Measures the game against a bare window on the same renderer. Each measurement runs in a process
// of its own, which is this program again with the measurement's name as its argument.

#include <cxxabi.h>

#include <climits>
#include <cstring>
#include <iostream>
#include <map>
#include <thread>
#include <utility>

#include "app/entry_points.h"
#include "measure.h"
#include "support/meal_play.h"
#include "support/menus_play.h"

using namespace cindrovale;
namespace fs = std::filesystem;

namespace {

using Figures = std::map<std::string, double>;

// One frame's time budget at 60 frames a second, about 16.67 ms. The targets in printTable are
// fractions or multiples of it: 0.05 of it is about 0.83 ms, and 6 of it are 100 ms.
constexpr double frameMs = 1000.0 / 60;

// Waits for the queued drawing before presenting, so a clock read afterwards includes the
// rendering and not just the queueing.
void finishFrame() {
    renderer().finish();
    renderer().present();
}

void drawAndFinish(Player& player) {
    player.engine().draw();
    finishFrame();
}

// Reports a point in time, not a duration. The launching process subtracts its own "started"
// reading, which works because both read the same clock.
void measureLaunch() {
    Player player;
    player.step();
    drawAndFinish(player);
    measure::report("firstFrame", measure::now());
}

/// Draws every frame, and files its time under what the frame was doing.
class FrameTimer {
public:
    // The first draw happens before the clock starts, so its cost stays out of the figures. The
    // callback keeps this object's address, so a timer must not be copied or moved while the
    // player runs.
    explicit FrameTimer(Player& player) : player_(player) {
        player.framesPerDraw = INT_MAX;
        drawAndFinish(player);
        player.afterFrame = [this] { endFrame(); };
        start_ = measure::now();
    }

    void report() const {
        // The "frame:" prefix is what printTable later uses to tell scene figures from the rest.
        // Names must hold no spaces, since the reader splits on them.
        for (const auto& [scene, times] : frames_) {
            measure::report("frame:" + scene, measure::percentile(times, 99));
        }
        measure::report("ownWork", measure::percentile(ownWork_, 99));
        measure::report("sceneChange", sceneChange_);
        measure::report("bake", bake_);
    }

private:
    // Takes what follows the last colon of the demangled type name, so the screen's class must be
    // in a namespace. The demangler allocates with malloc, hence the std::free deleter.
    static std::string sceneName() {
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(Player::screen()).name(), nullptr, nullptr, nullptr),
            std::free);
        return std::strrchr(name.get(), ':') + 1;
    }

    void endFrame() {
        // The renderer only queues its work until the frame is finished.
        player_.engine().draw();
        // Splits the frame in two: up to here is the game's own stepping and queueing, and after
        // it the renderer's work. Both parts count in `whole`.
        const double queued = measure::now();
        finishFrame();
        const double whole = measure::now() - start_;

        // Taking an error code keeps a photo that does not exist yet from throwing.
        std::error_code absent;
        const auto photoTime = fs::last_write_time(files().writablePath(photoFile), absent);
        // Swaps in the current scene's lifeline and asks whether the previous one has died, which
        // marks a new scene. The empty pointer of the first frame counts as expired too. The swap
        // must run on every frame, so it stays ahead of the branches.
        const bool arrived = std::exchange(scene_, director().runningScene()->lifeline()).expired();
        // A changed file time means the photo was written during this frame. This test comes
        // first, so a bake that coincides with a scene change is filed as a bake.
        if (!absent && std::exchange(photoTime_, photoTime) != photoTime) {
            bake_ = std::max(bake_, whole);
        } else if (arrived || director().isChangingScene()) {
            sceneChange_ = std::max(sceneChange_, whole);
        } else {
            frames_[sceneName()].push_back(whole);
            ownWork_.push_back(queued - start_);
        }
        // Restarted last, so the bookkeeping above is not charged to the next frame.
        start_ = measure::now();
    }

    Player& player_;
    double start_;
    std::weak_ptr<Node> scene_;
    fs::file_time_type photoTime_;
    std::map<std::string, std::vector<double>> frames_;
    std::vector<double> ownWork_;
    double sceneChange_ = 0;
    double bake_ = 0;
};

void measureFrames() {
    Player player(wideScreen);
    const FrameTimer timer(player);
    player.playThrough(playTitle);
    for (const int food : {10, skewerMeal}) playMeal(player, food);
    timer.report();
}

void measureMemory() {
    Player player;
    player.framesPerDraw = 10;
    player.playThrough(playTitle);
    for (int meal = 1; meal <= 20; ++meal) {
        // Meals 1, 2 and 20 are the same, so that like is compared with like.
        playMeal(player, meal <= 2 || meal == 20 ? 10 : meal % (lastFood + 1));
        // Empties the player's records, which would otherwise grow with each meal and pass for
        // growth of the game.
        player.hostCalls = player.sounds = {};
        if (meal == 1) measure::report("peakMemory", measure::memory("VmHWM:"));
        measure::report(formatted("afterMeal%d", meal), measure::memory("VmRSS:"));
    }
}

// The signal is due after one second and the observer starts counting after three, leaving time to
// settle. std::clock adds up the processor time of the whole process, so 0.25 s used in the 5 s
// window gives 5 percent. The observer then ends the game so that run can return.
void measureBackground() {
    Player player;
    director().runningScene()->scheduleOnce(1, [&] { player.deliver(Signal::EnteredBackground); });
    std::jthread observer([] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        measure::report("cpuPercent",
                        100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 5);
        entry::endGame();
    });
    player.engine().run();
}

/// Runs a program from this one's folder, and collects what it reports.
Figures run(const std::string& command) {
    fs::current_path(fs::canonical("/proc/self/exe").parent_path());
    // Read before the program starts, so a launch time includes creating the process.
    Figures figures{{"started", measure::now()}};
    std::FILE* output = popen(("exec ./" + command).c_str(), "r");
    std::array<char, 100> name{};
    // Reads name and value pairs as measure::report prints them, until the output ends. The width
    // of 99 leaves room for the terminator in the 100-character buffer.
    for (double value = 0; std::fscanf(output, "%99s %lf", name.data(), &value) == 2;) {
        figures[name.data()] = value;
    }
    if (pclose(output) != 0) throw std::runtime_error(command + " failed");
    return figures;
}

// Of nine sorted times, percentile 50 picks index 8 * 50 / 100 = 4, the middle one.
double medianLaunch(const std::string& command) {
    std::vector<double> times(9);
    for (double& time : times) {
        Figures figures = run(command);
        time = figures["firstFrame"] - figures["started"];
    }
    return measure::percentile(times, 50);
}

// A figure equal to its target still counts as met. Without a floor the column shows a dash.
void row(const std::string& figure, const char* unit, double game, std::optional<double> floor,
         double target) {
    const std::string beside = floor ? formatted("%.1f", *floor) : "-";
    std::printf("%-52s %3s %8.2f %8s %8.2f  %s\n", figure.c_str(), unit, game, beside.c_str(),
                target, game <= target ? "met" : "MISSED");
}

void printTable() {
    std::printf("%-56s %8s %8s %8s\n", "figure", "game", "floor", "target");
    const double bareLaunch = medianLaunch("bare_window 1024 768");
    row("launch to the first frame", "ms", medianLaunch("bench launch"), bareLaunch,
        2.5 * bareLaunch);

    const double layers = run("bare_window 1920 1080 layers")["threeLayers"];
    Figures frames = run("bench frames");
    // Everything but scene figures is ranked as 0, otherwise the large clock reading in "started"
    // would win.
    const auto busiest = std::ranges::max_element(frames, {}, [](const auto& figure) {
        return figure.first.starts_with("frame:") ? figure.second : 0;
    });
    row("busiest at 1920x1080, 99%, " + busiest->first, "ms", busiest->second, layers, 2 * layers);
    row("own work in a frame, 99%", "ms", frames["ownWork"], {}, 0.05 * frameMs);
    row("slowest scene change at 1920x1080", "ms", frames["sceneChange"], {}, 6 * frameMs);
    row("bake with its photo at 1920x1080", "ms", frames["bake"], {}, 6 * frameMs);

    const double bareMemory = run("bare_window 1024 768")["peakMemory"];
    Figures memory = run("bench memory");
    row("peak memory over a meal at 1024x768", "MB", memory["peakMemory"], bareMemory,
        bareMemory + 80);
    row("growth from the 2nd to the 20th meal", "MB", memory["afterMeal20"] - memory["afterMeal2"],
        {}, 5);
    row("processor time in the background", "%", run("bench background")["cpuPercent"], {}, 1);
}

}  // namespace

int main(int argc, char** argv) try {
    // Set before anything is launched, because the child processes inherit it.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::map<std::string, void (*)()> measurements{{"launch", measureLaunch},
                                                         {"frames", measureFrames},
                                                         {"memory", measureMemory},
                                                         {"background", measureBackground}};
    // An unknown name makes at() throw, which ends in exit code 1. In a child process, that code
    // makes the parent's run throw as well.
    argc > 1 ? measurements.at(argv[1])() : printTable();
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
