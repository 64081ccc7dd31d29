/*
 * Sends real requests to a local web service and checks what reaches the callbacks. The fixture's
 * helpers start a request, let the player run until the web is quiet and hand back the reply.
 * Requests belong to a node, and removing that node or restarting the player must end them without
 * a callback.
 */
#include "engine/services/http_client.h"

#include <thread>

#include "support/matchers.h"
#include "support/web_service.h"

namespace cindrovale {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public testing::Test {
protected:
    HttpResponse get(const std::string& url) {
        std::optional<HttpResponse> reply;
        httpClient().get(owner, url, [&](const HttpResponse& response) { reply = response; });
        player.waitForWeb();
        // value() throws if no callback came, so a lost reply fails the case instead of passing as
        // an empty one.
        return reply.value();
    }

    TexturePtr getImage(std::string body) {
        service.serve("/image", std::move(body));
        // The outer optional tells whether the callback came at all; a null texture inside it
        // means that the picture was refused.
        std::optional<TexturePtr> reply;
        httpClient().getImage(owner, service.url("/image"), [&](auto picture) { reply = picture; });
        player.waitForWeb();
        return reply.value();
    }

    // Members are destroyed in reverse order: the owner goes first, then the player, and the
    // server outlasts both.
    WebService service;
    Player player;
    Node owner;
};

TEST_F(HttpClientTest, FollowsRedirectsAndDeliversEveryByteOnTheEnginesThread) {
    // The explicit length keeps the zero byte and what follows it in the string.
    const std::string body("a\0b\xff", 4);
    service.serve("/new", body);
    service.redirect("/old", "/new");
    std::thread::id deliveredOn;
    httpClient().get(owner, service.url("/old"), [&](const HttpResponse& reply) {
        deliveredOn = std::this_thread::get_id();
        EXPECT_TRUE(reply.succeeded);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, body);
    });
    player.waitForWeb();
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, EveryKindOfBadServerIsAFailureWithItsReason) {
    const WebService impostor(WebService::Scheme::SelfSignedHttps);
    // This service is destroyed at the end of the statement, so nothing listens at its address any
    // more.
    const std::string gone = WebService().url("/");
    const std::string localFile = "file://" + files().assetPath("fire.plist").string();
    service.serve("/broken", "{}", 500);
    // This is 1,048,577 bytes, one more than 1 MiB.
    service.serve("/oversized", std::string((1 << 20) + 1, ' '));
    service.flood("/endless");
    service.redirect("/circle", "/circle");
    service.redirect("/to-file", localFile);

    const std::pair<std::string, std::string> cases[] = {
        {gone, "connect"},
        {impostor.url(WebService::gameList), "certificate"},
        {service.url("/broken"), "HTTP response code"},
        {service.url("/oversized"), "size exceeded"},
        {service.url("/endless"), "size exceeded"},
        {service.url("/circle"), "redirects"},
        {service.url("/to-file"), "protocol"},
        {localFile, "URL"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse reply = get(url);
        EXPECT_FALSE(reply.succeeded) << url;
        EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
    }
    // The certificate is refused before any request is sent, so no data reaches the impostor.
    EXPECT_EQ(impostor.requestsFor(WebService::gameList), 0);

    service.hold("/silent");
    // The limit is shortened only now, so that the cases above fail for their own reasons and not
    // for lack of time.
    httpClient().timeLimit = 50ms;
    EXPECT_THAT(get(service.url("/silent")).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, OnlyWholePicturesOfASaneSizeBecomeTextures) {
    const std::string png = *encodePng(Image({30, 20}));
    for (const std::string& good : {png, *encodeJpeg(Image({30, 20}))}) {
        const TexturePtr picture = getImage(good);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), PixelSize(30, 20));
    }
    EXPECT_FALSE(getImage(""));
    EXPECT_FALSE(getImage("<html>Not found</html>"));
    EXPECT_FALSE(getImage(png.substr(0, 40)));
    // In a PNG, bytes 16 to 23 hold the width and height. Both now claim 2,147,483,647 pixels,
    // which must not lead to an allocation of that size.
    EXPECT_FALSE(getImage(std::string(png).replace(16, 8, "\x7f\xff\xff\xff\x7f\xff\xff\xff")));
    // The area is tiny, so the limit has to apply to each side on its own.
    EXPECT_FALSE(getImage(*encodePng(Image({2561, 1}))));
    EXPECT_FALSE(getImage(*encodeJpeg(Image({1, 2561}))));
}

TEST_F(HttpClientTest, ASilentServerHoldsUpNeitherOtherRepliesNorFramesNorQuitting) {
    // With a day's limit, no timeout can end the silent request and hide a wait.
    httpClient().timeLimit = 24h;
    service.hold("/silent");
    const auto never = [](const HttpResponse&) { ADD_FAILURE(); };
    Node* asker = Player::screen<Layer>().add(std::make_unique<Node>());
    httpClient().get(*asker, service.url("/silent"), never);
    bool answered = false;
    httpClient().get(owner, service.url("/other"), [&](const HttpResponse&) { answered = true; });
    while (!answered) player.step();

    asker->removeFromParent();
    player.step();
    // Removing the asking node drops its request, although the server never answered.
    EXPECT_TRUE(httpClient().isIdle());

    httpClient().get(owner, service.url("/silent"), never);
    // The restart has to return while this request is still open.
    player.restart();
}

}  // namespace
}  // namespace cindrovale
