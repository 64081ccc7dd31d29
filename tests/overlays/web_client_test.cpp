/*
 * Checks how web documents are parsed and what the game does with three of them at launch. The
 * first two tests feed strings straight to the parser. The others launch the whole game, and where
 * replies matter they are served or held beforehand, and the saved files are read only once the
 * web is idle.
 */
#include "overlays/web_client.h"

#include "app/links.h"
#include "support/online_game.h"

namespace cindrovale {
namespace {

std::optional<WebEntries> parse(std::string body) {
    HttpResponse reply;
    reply.body = std::move(body);
    return WebClient::loadDataWithRapidJson(reply, "games", {"a", "b"});
}

// The first entry is there from the start and the loop adds count - 1 more, so listOf(3) has
// three, while listOf(0) still has one.
std::string listOf(int count) {
    std::string body = R"({"games": [{"a": "", "b": ""})";
    while (--count > 0) body += R"(, {"a": "", "b": ""})";
    return body + "]}";
}

std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(WebDocument, GivesItsTextsUnchangedWhateverElseItHolds) {
    // The written exponent fits a 32-bit int, whose least value is -2147483648, but the decimals
    // in front push the combined one below that.
    const std::string absurdNumber = "0.00000000000000000000000000000001e-2147483639";
    EXPECT_EQ(parse("\xef\xbb\xbf{\"deep\": " + nested(400'000) + ", \"tiny\": " + absurdNumber +
                    R"(, "games": [{"b": "caf\u00e9", "c": 1, "a": "x\/ %20"}]})"),
              (WebEntries{WebEntry{"x/ %20", "café"}}));
    EXPECT_THAT(parse(listOf(100)), testing::Optional(SizeIs(100)));
}

TEST(WebDocument, IsRefusedUnlessAllOfItIsAsExpected) {
    // Some of these lie just past accepted input: 101 entries where 100 pass, and the deep
    // brackets that pass in an ignored member but not as the games themselves.
    const std::string refused[] = {
        "",
        "[]",
        "{ }",
        "null",
        "<html></html>",
        listOf(1).substr(0, 20),
        listOf(1) + "}",
        listOf(101),
        R"({"games": {"a": "", "b": ""}})",
        R"({"games": ["a"]})",
        R"({"games": [{"a": ""}]})",
        R"({"games": [{"a": "", "b": ""}, {"a": "", "b": 7}]})",
        "{\"games\": [{\"a\": \"\xff\", \"b\": \"\"}]}",
        std::string(1'000'000, '['),
        R"({"games": )" + nested(400'000) + "}",
    };
    for (const std::string& body : refused) EXPECT_FALSE(parse(body)) << body.substr(0, 60);
}

class WebDocuments : public OnlineGame {
protected:
    struct Document {
        const char* path;
        const char* file;
    };
    static constexpr Document documents[] = {{WebService::posterList, "bannerFile.json"},
                                             {WebService::gameList, "moregame.json"},
                                             {WebService::featuredGame, "singlegame.json"}};
};

TEST_F(WebDocuments, BadOnesShowNothingAndLeaveTheTitlePlayable) {
    const std::pair<int, std::string> cases[] = {
        {500, "Sorry"},
        {200, ""},
        {200, R"({"banner1": [1], "moregame": [{}], "singlegame": "none"})"},
        {200, R"({"banner1": [], "moregame": [], "singlegame": []})"},
    };
    const std::string oldCopy = "the last good copy";
    for (const auto& [status, body] : cases) {
        SCOPED_TRACE(body);
        for (const Document& document : documents) service.serve(document.path, body, status);
        launch();
        // Written after the launch, which starts on a new folder, and before settle() takes the
        // replies.
        for (const Document& document : documents) files().write(document.file, oldCopy);
        int failuresLogged = 0;
        player->onLog = [&](const std::string& line) {
            failuresLogged += line == "onHttpRequestCompleted - Response code: 500";
        };
        settle();
        // The lambda refers to a counter that dies with this round, while the player lives on
        // until the next launch.
        player->onLog = {};
        // Status 500 is logged once for each document and leaves its old copy alone; a 200 reply
        // is saved even when its body is unusable.
        EXPECT_EQ(failuresLogged, status == 200 ? 0 : 3);
        for (const Document& document : documents) {
            EXPECT_EQ(files().read(document.file), status == 200 ? body : oldCopy);
        }
        EXPECT_FALSE(player->sees("web_close.png") || player->sees("web_New_Game_Frame.png"));
        player->tap("BT_Level_MoreApps.png");
        EXPECT_THAT(storePages(), ElementsAre(links::makersGames));
    }
}

TEST_F(WebDocuments, RepliesAfterTheTitleHasGoneAreDroppedUnsaved) {
    for (const Document& document : documents) service.hold(document.path);
    launch();
    player->open(ScreenManager::onLevelSelect);
    for (const Document& document : documents) service.release(document.path);
    player->waitForWeb();
    for (const Document& document : documents) EXPECT_FALSE(files().read(document.file));
}

TEST_F(WebDocuments, NoneIsAskedForOffline) {
    // Goes offline before the game starts, so that its first question about the connection is
    // already answered with no.
    player.emplace(tabletScreen, [&](Player& launching) {
        service.online()(launching);
        launching.online = false;
    });
    EXPECT_TRUE(httpClient().isIdle());
    EXPECT_THAT(player->messageBoxes, IsEmpty());
}

}  // namespace
}  // namespace cindrovale
