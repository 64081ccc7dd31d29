/*
 * Runs the game inside a test: it launches the engine with a recording shell, turns gestures into
 * touch events and looks pictures up in the running scene. Simulated time moves only through
 * step(), which every wait and gesture ends up calling, so a missing asset noted by the log sink
 * surfaces there as an exception. Globals outlive a launch and are therefore put back before each
 * one.
 */
#include "support/player.h"

#include <glm/common.hpp>

#include <algorithm>
#include <thread>
#include <utility>

#include "app/entry_points.h"
#include "app/game_app.h"
#include "app/links.h"
#include "engine/services/main_thread.h"
#include "engine/widgets/scroll_view.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is unloaded, what its globals held looks like a leak.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// The leak checker misjudges the driver's thread-local blocks now and then, and crashes on them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace cindrovale {
namespace {

/// Gives the globals the values that a new process would have.
void resetGlobals() {
    auto globals = std::tie(
        deviceOrientation, isAvail, IsBannerShow, AdManage, isPlayGoogleAccountIndex, AccountNo,
        bannerAdLocation, BannerSec, WhichGame, BannerNo, indexScene, LevelNumber, SelectedFood,
        requestVideoItemIndex, RingIndex, AlertIndexEx, AlertIndex, AlertIndex_MoreGame, isSplash,
        isWebPosterLoaded, isLoadChartBoost, isLoadMoreGames, isLoadedAllImageFromServer, CallCount,
        webStrIconURL, webStrMoregameURL, webStrName, webTexture, webPosterURL, webPosterGameLink,
        webStrIconURL1, webIconLink_Stable, webNewGameTexture, isNewGameTextureLoaded,
        skewer_Food_Type, skewer_Food_Index, posSkewer);
    // The first call copies the values before any game has run, and each call writes those copies
    // back through the tuple of references. A global left out of the list would carry its value
    // from one launch into the next.
    static const auto atLoad = std::apply([](auto... all) { return std::tuple(all...); }, globals);
    globals = atLoad;
}

class RecordingShell : public Shell {
public:
    explicit RecordingShell(Player& player) : player_(player) {}

    void showMessageBox(const std::string& title, const std::string& message) override {
        player_.messageBoxes.push_back(title + ": " + message);
    }

private:
    void launch(const std::string& target) override { player_.openedLinks.push_back(target); }

    Player& player_;
};

std::string describe(Audio::Cue cue, const std::string& file) {
    if (cue == Audio::Cue::EffectsStopped) return "stop";
    if (cue == Audio::Cue::Music) return "music " + file;
    return cue == Audio::Cue::LoopedEffect ? "loop " + file : file;
}

template <class T>
std::vector<T*> nodesWhere(const std::function<bool(T&)>& matches) {
    std::vector<T*> found;
    director().runningScene()->forEach([&](Node& node) {
        // The cast also accepts classes derived from T, which is how buttons turn up in a search
        // for sprites. The pointers own nothing and are good only while the scene keeps its nodes.
        if (auto* typed = dynamic_cast<T*>(&node); typed && matches(*typed)) found.push_back(typed);
    });
    return found;
}

}  // namespace

Player::Player(PixelSize screen, const std::function<void(Player&)>& beforeLaunch) : size_(screen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Unlike the video driver, an audio driver already set in the environment is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (const char* folder = std::getenv("CINDROVALE_ALBUM")) album = folder;
    setLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
        // Only noted here, because the sink is called from inside the engine; step() throws it
        // once the frame is over.
        if (line.starts_with("missing asset")) missingAsset_ = line;
        if (onLog) onLog(line);
    });
    // Every player starts from the same seed, so runs repeat; restart() does not seed again.
    seedRandom(1);
    launch(beforeLaunch);
}

Player::~Player() {
    quit();
    // This global is not among those that resetGlobals() restores, and the next player must not
    // inherit it. The log sink is replaced last because it holds this player, which still records
    // what is logged while quitting.
    links::webService.clear();
    setLogSink(consoleLog(LogLevel::Warning));
}

void Player::launch(const std::function<void(Player&)>& beforeLaunch) {
    resetGlobals();
    GameApp& app = createGameApp();
    engine_ = std::make_unique<Engine>(
        app, EngineOptions{.window = {.size = size_}, .writableDirectory = dataFolder()},
        std::make_unique<RecordingShell>(*this));
    audio().listener = [this](Audio::Cue cue, const std::string& file) {
        sounds.push_back(describe(cue, file));
    };
    frames_ = 0;
    // By now the engine exists but the app has not started, so whatever is set here is in place
    // for its first requests.
    if (beforeLaunch) beforeLaunch(*this);
    app.didFinishLaunching();
}

void Player::quit() {
    // Posted tasks run while the engine they may need still exists, and none is left over for the
    // next launch.
    runPostedTasks();
    engine_.reset();
}

void Player::restart() {
    step();
    quit();
    launch({});
}

void Player::open(void (*destination)()) {
    const auto settled = [] { return !director().isChangingScene(); };
    waitUntil(settled, "the fade under way to end");
    destination();
    waitUntil(settled, "the fade to end");
}

void Player::playThrough(const std::function<void(Player&)>& routine) {
    // Expires when the old scene is destroyed, so the wait after the routine also covers the fade
    // that its last press began.
    const auto scene = director().runningScene()->lifeline();
    routine(*this);
    waitUntil([&] { return scene.expired(); }, "the next scene");
}

void Player::step() {
    engine_->advance(frameSeconds);
    if (++frames_ % framesPerDraw == 0) {
        engine_->draw();
        renderer().finish();
    }
    if (afterFrame) afterFrame();
    if (!missingAsset_.empty()) throw std::runtime_error(std::exchange(missingAsset_, {}));
}

void Player::wait(float seconds) {
    for (long left = std::lround(seconds / frameSeconds); left > 0; --left) step();
}

float Player::waitUntil(const std::function<bool()>& done, const std::string& what, float limit) {
    float waited = 0;
    // The condition is tested before any frame, so one that already holds returns 0, and one that
    // comes true after three frames returns 3/60 = 0.05. Frames that the condition itself plays,
    // as by tapping, are not counted.
    for (int frames = 1; !done(); waited = static_cast<float>(frames++) * frameSeconds) {
        if (waited > limit) throw std::runtime_error("waited in vain for " + what);
        step();
    }
    return waited;
}

float Player::waitForInput() {
    return waitUntil([] { return !director().isChangingScene() && screen().isInputOn(); }, "input");
}

float Player::waitFor(const std::string& picture) {
    return waitUntil([&] { return sees(picture); }, picture);
}

void Player::waitForWeb() {
    // Every transfer has a time limit, so this ends.
    while (!httpClient().isIdle()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        httpClient().deliverReplies();
    }
}

void Player::send(const Event& event) {
    deliver(event);
    step();
}

void Player::press(Vec2 at, int finger) {
    // The position is remembered for each finger, so that slide() knows where to start and
    // release() where to lift.
    send(TouchEvent{TouchPhase::Began, finger, fingers_[finger] = at});
}

void Player::move(Vec2 to, int finger) {
    send(TouchEvent{TouchPhase::Moved, finger, fingers_[finger] = to});
}

void Player::release(int finger) {
    send(TouchEvent{TouchPhase::Ended, finger, fingers_[finger]});
}

void Player::tap(Vec2 at) {
    press(at);
    release();
}

void Player::slide(Vec2 to, float seconds, int finger) {
    const Vec2 from = fingers_[finger];
    // The default 0.3 seconds makes 18 moves of one frame each, the last exactly on the target.
    // Even a duration of zero makes one move.
    const float moves = std::max(1.0f, std::round(seconds / frameSeconds));
    for (int done = 1; done <= static_cast<int>(moves); ++done) {
        move(glm::mix(from, to, static_cast<float>(done) / moves), finger);
    }
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    slide(to, seconds);
    release();
}

void Player::scrollTo(const std::string& picture) {
    for (const Sprite* sprite : all(picture)) {
        // Climbs to the nearest list around the picture; a copy that is hidden or in no list is
        // passed over.
        const Node* list = sprite;
        while (list && !dynamic_cast<const ScrollView*>(list)) list = list->parent();
        if (!list || !isShown(*sprite)) continue;
        const Rect window = transformed(list->toWorld(), Rect{{}, list->contentSize});
        const Vec2 reach = window.size() * 0.4f;
        for (int strokes = 0; strokes < 40; ++strokes) {
            const Vec2 away = centreOf(*sprite) - window.centre();
            if (Rect{-reach * 1.15f, reach * 1.15f}.contains(away)) return;
            // The stroke runs from half the distance on one side of the middle to half on the
            // other. In a window 1000 wide, a picture 600 off centre gets a stroke of 600, and one
            // 1200 off is held to 400 either side, so 800, and needs another stroke.
            const Vec2 half = glm::clamp(away / 2.0f, -reach, reach);
            press(window.centre() + half);
            slide(window.centre() - half);
            // The finger rests before it lifts, so the list is not let go in mid-swipe.
            wait(0.5f);
            release();
            wait(0.5f);
        }
    }
    throw std::runtime_error("cannot scroll to " + picture);
}

Vec2 Player::point(float x, float y) {
    return Vec2{x, y} * director().visibleSize() / designSpace;
}

bool Player::isShown(const Node& node) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (!step->visible) return false;
    }
    // Visibility is checked all the way up, but opacity only on the node itself.
    return node.opacity > 0;
}

std::vector<Sprite*> Player::all(const std::string& picture) {
    return nodesWhere<Sprite>([&](Sprite& sprite) { return sprite.picture() == picture; });
}

Sprite* Player::find(const std::string& picture) {
    const auto found = nodesWhere<Sprite>([&](Sprite& sprite) {
        return sprite.picture() == picture && isShown(sprite) &&
               Rect{{}, director().visibleSize()}.contains(centreOf(sprite));
    });
    return found.empty() ? nullptr : found.back();
}

Sprite& Player::get(const std::string& picture) {
    Sprite* sprite = find(picture);
    if (!sprite) throw std::runtime_error(picture + " is not on the screen");
    return *sprite;
}

std::vector<ParticleSystem*> Player::particles(const std::string& file) {
    return nodesWhere<ParticleSystem>([&](ParticleSystem& found) { return found.file() == file; });
}

Vec2 Player::handTip() {
    return get("Indication_Hand.png").convertToWorldSpace({28, 160});
}

Image Player::screenshot() {
    // Drawn afresh, since most frames are not drawn and the pixels could be long out of date.
    engine_->draw();
    return renderer().readPixels();
}

void Player::snap(const std::string& name) {
    if (album.empty()) return;
    const auto file = album / formatted("%03d-%s.png", ++snaps_, name.c_str());
    // A true result from replaceFile means that writing failed.
    if (replaceFile(file, encodePng(screenshot()).value())) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Player::call(const std::string& method, const std::vector<std::string>& arguments) {
    std::string& line = hostCalls.emplace_back(method);
    for (const std::string& argument : arguments) line += " " + argument;
    // The reward arrives before this call returns. The line must be complete by then, because a
    // host call made by the reward may grow the vector and leave the reference dangling.
    if (method == "loadAdcolony_Reward" && grantsRewards) entry::myCppFunction();
}

}  // namespace cindrovale
