#pragma once

#include <thread>

#include "app/screen_manager.h"
#include "engine/services/files.h"
#include "support/matchers.h"
#include "support/web_service.h"

namespace cindrovale {

/// Base of tests that prepare the web service and then launch the game against it.
class OnlineGame : public testing::Test {
protected:
    static constexpr float introSeconds = 14;

    /// Launches a fresh installation. No reply has arrived yet.
    void launch(PixelSize screen = tabletScreen) {
        player.reset();
        player.emplace(screen, service.online());
        player->framesPerDraw = 600;
    }

    /// Takes every reply, and sits out the intro.
    void settle() {
        player->waitForWeb();
        player->wait(introSeconds);
        player->hostCalls.clear();
    }

    /// Takes replies until something comes true, for when a held request keeps the web busy.
    void takeRepliesUntil(const std::function<bool()>& done) {
        for (int ms = 0; ms < 60'000 && !done(); ++ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            httpClient().deliverReplies();
        }
        ASSERT_TRUE(done());
    }

    void closeOverlay() {
        player->tap("web_close.png");
        player->wait(1.1f);
    }

    /// The links handed to the host since `hostCalls` was cleared.
    std::vector<std::string> storePages() const {
        constexpr std::string_view method = "showMoreApps ";
        std::vector<std::string> links;
        for (const std::string& call : player->hostCalls) {
            if (call.starts_with(method)) links.push_back(call.substr(method.size()));
        }
        return links;
    }

    static bool isInputOn() { return Player::screen().isInputOn(); }

    static std::string plainPicture(Pixel colour) {
        Image image({8, 8});
        std::ranges::fill(image.pixels, colour);
        return *encodePng(image);
    }

    Pixel colourAt(Vec2 point) { return pixelAt(player->screenshot(), point); }

    static constexpr Pixel red{255, 0, 0, 255};
    static constexpr Pixel blue{0, 0, 255, 255};

    WebService service;
    std::optional<Player> player;
};

}  // namespace cindrovale
