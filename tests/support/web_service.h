#pragma once

#include <memory>

#include "support/player.h"

namespace cindrovale {

/// The web service, as a real server on the loopback interface. Until told otherwise it serves
/// five posters, a featured game and sixteen more games.
class WebService {
public:
    static constexpr auto posterList = "/webservice/api/banner/34";
    static constexpr auto gameList = "/webservice/api/moregames/34";
    static constexpr auto featuredGame = "/webservice/api/singlegame/34";
    static constexpr auto widePoster = "/posters/wide.png";
    static constexpr auto uprightPoster = "/posters/upright.png";

    static constexpr auto featuredLink = "https://store.example/featured";
    static std::string posterLink(int turn);
    static std::string gameLink(int index);
    static std::string iconPath(int index);

    enum class Scheme { Http, SelfSignedHttps };

    explicit WebService(Scheme scheme = Scheme::Http);
    ~WebService();

    /// Puts the player online with this service. To launch so: `Player(screen, service.online())`.
    std::function<void(Player&)> online();

    std::string url(const std::string& path) const;
    /// A more-games document with that many games.
    std::string gamesDocument(int count) const;

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string target);
    /// Sends a body that never ends.
    void flood(const std::string& path);
    /// Keeps requests for the path waiting until `release`.
    void hold(const std::string& path);
    void release(const std::string& path);

    /// How often the path has been asked for.
    int requestsFor(const std::string& path) const;

private:
    struct Server;

    void serveGoodDocuments();

    std::unique_ptr<Server> server_;
};

}  // namespace cindrovale
