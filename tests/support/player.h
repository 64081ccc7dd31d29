#pragma once

#include <filesystem>

#include "app/host.h"
#include "engine/engine.h"
#include "frame/game_screen.h"
#include "support/temporary_folder.h"

namespace cindrovale {

constexpr PixelSize tabletScreen{1024, 768};
constexpr PixelSize wideScreen{1920, 1080};
constexpr PixelSize phoneScreen{2400, 1080};
constexpr PixelSize squareScreen{800, 800};
constexpr PixelSize uprightScreen{768, 1024};

/// Plays the real game, with its real assets and renderer, unseen and in simulated time.
/// Whatever a child could not do, such as tapping a picture that is not there, throws; so does
/// the frame after an asset turns out to be missing.
class Player : public Host {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// Launches the game on a fresh installation, after `beforeLaunch` has had its say.
    explicit Player(PixelSize screen = tabletScreen,
                    const std::function<void(Player&)>& beforeLaunch = {});
    ~Player() override;

    /// Quits and launches again, with only the writable directory carried over.
    void restart();
    /// Goes straight to a scene, such as `ScreenManager::onFood1Grill`, and sits out the fade.
    void open(void (*destination)());
    /// Plays the running scene with `routine`, and waits until the next scene has taken its place.
    void playThrough(const std::function<void(Player&)>& routine);
    /// Shows a scene that holds only this layer.
    template <class L>
    L& show() {
        director().replaceScene(createScene<L>());
        step();
        return screen<L>();
    }

    // Time.

    void step();
    void wait(float seconds);
    /// Waits for something to come true, and returns how many seconds that took.
    float waitUntil(const std::function<bool()>& done, const std::string& what, float limit = 60);
    float waitForInput();
    float waitFor(const std::string& picture);
    /// Waits until the fade into that screen is over.
    template <class L>
    float waitForScreen() {
        return waitUntil([this] { return isOn<L>() && !director().isChangingScene(); },
                         typeid(L).name());
    }
    /// Hands out web replies, in real time, until no request is left. Game time stands still.
    void waitForWeb();
    /// Seconds of game time since launch.
    float now() const { return static_cast<float>(frames_) * frameSeconds; }

    // Hands. Points are in screen pixels from the lower left, and each move takes one frame.

    void press(Vec2 at, int finger = 0);
    void move(Vec2 to, int finger = 0);
    void release(int finger = 0);
    void tap(Vec2 at);
    void tap(const std::string& picture) { tap(centreOf(get(picture))); }
    /// Moves a finger that is down in a straight line.
    void slide(Vec2 to, float seconds = 0.3f, int finger = 0);
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Drags the list that holds the picture until that is well in view, and lets it come to rest.
    void scrollTo(const std::string& picture);
    void pressKey() { send(Signal::KeyReleased); }
    /// Delivers any event, without letting time pass.
    void deliver(const Event& event) { engine_->handle(event); }
    void send(const Event& event);

    // Eyes.

    /// Where a design point lies on this screen.
    static Vec2 point(float x, float y);
    static Vec2 centreOf(const Node& node) { return node.convertToWorldSpace(node.centre()); }
    /// Whether the node and all its ancestors are visible, and it is not fully transparent.
    static bool isShown(const Node& node);
    /// Every sprite and button with that picture, shown or not, in drawing order.
    static std::vector<Sprite*> all(const std::string& picture);
    /// The topmost one that is shown with its centre on the screen, or null.
    static Sprite* find(const std::string& picture);
    static Sprite& get(const std::string& picture);
    static bool sees(const std::string& picture) { return find(picture) != nullptr; }
    /// Every particle system made from that file.
    static std::vector<ParticleSystem*> particles(const std::string& file);
    /// Where the fingertip of the hint hand that is showing points.
    static Vec2 handTip();

    template <class L = GameScreen>
    static L& screen() {
        return dynamic_cast<L&>(*director().runningScene()->children().front());
    }
    template <class L>
    static bool isOn() {
        return typeid(screen<Layer>()) == typeid(L);
    }

    Image screenshot();
    /// Marks a moment worth a picture. It is saved if `album` is set.
    void snap(const std::string& name);
    /// A folder for `snap`; at first the one that the environment's CINDROVALE_ALBUM names.
    std::filesystem::path album;

    // Ears, and what the game asked of the world. Clear these as needed.

    /// File names; a looped effect is "loop NAME", music "music NAME", and a stop "stop".
    std::vector<std::string> sounds;
    /// Method names, each followed by its arguments, as in "showMoreApps https://...".
    std::vector<std::string> hostCalls;
    /// What the engine itself opened.
    std::vector<std::string> openedLinks;
    /// "title: message".
    std::vector<std::string> messageBoxes;
    std::vector<std::string> warnings;
    /// Given every line of the log.
    std::function<void(const std::string&)> onLog;

    // The host.

    bool online = false;
    /// Whether a rewarded video is granted at once.
    bool grantsRewards = true;
    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    std::optional<bool> ask(const std::string& /*method*/) override { return online; }

    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    Engine& engine() { return *engine_; }
    /// Drawing is slow without a graphics card and changes nothing, so most frames skip it.
    int framesPerDraw = 60;
    /// Runs at the end of every frame.
    std::function<void()> afterFrame;

private:
    void launch(const std::function<void(Player&)>& beforeLaunch);
    void quit();

    PixelSize size_;
    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
    std::map<int, Vec2> fingers_;
    std::string missingAsset_;
    int frames_ = 0;
    int snaps_ = 0;
};

}  // namespace cindrovale
