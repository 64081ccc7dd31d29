/*
 * Runs a small web server on the loopback interface, in a thread of its own, to stand in for the
 * online promotions. The constructor binds a port, registers a good set of documents that link to
 * each other, and starts listening; tests may then replace, redirect, flood or hold single paths.
 * Requests go through one handler that looks the path up in a table, which the test thread and the
 * server's threads share under one mutex. The function from `online` points the game at this
 * server and tells the server where the pictures are, so it has to run before pictures are asked
 * for.
 */
#include "support/web_service.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <httplib.h>

#include "app/links.h"

namespace cindrovale {
namespace {

constexpr auto loopback = "127.0.0.1";

/// In the order of the desserts that are their icons.
constexpr std::array gameNames{
    "Cupcake Party",  "Ice Cream Stand", "Doughnut Dash",   "Birthday Bakery",
    "Pudding Palace", "Wobbly Jelly",    "Cookie Friends",  "Macaron Tower",
    "Waffle Wagon",   "Pancake Morning", "Granny's Pies",   "Brownie Blocks",
    "Rainbow Lolly",  "Sundae Funday",   "Roly-Poly Cakes", "Fruit Tart Garden"};

constexpr std::array tileColours{Pixel{255, 226, 138, 255}, Pixel{165, 222, 255, 255},
                                 Pixel{178, 236, 196, 255}, Pixel{255, 204, 214, 255},
                                 Pixel{214, 196, 255, 255}};

// Scales alpha along with the colour, so the result is premultiplied. Fractions are cut off: {255,
// 226, 138, 255} at a share of 0.5 becomes {127, 113, 69, 127}.
Pixel faded(Pixel pixel, float share) {
    const auto part = [&](int channel) { return static_cast<std::uint8_t>(channel * share); };
    return {part(pixel.r), part(pixel.g), part(pixel.b), part(pixel.a)};
}

// Both pixels have to be premultiplied, since the top is added as it stands. A top alpha of 255
// leaves nothing of the bottom, and an alpha of 0 with no colour leaves the bottom as it was.
// Rounding the rest down keeps the sums within a byte.
Pixel over(Pixel top, Pixel bottom) {
    const Pixel rest = faded(bottom, 1 - top.a / 255.0f);
    const auto sum = [](int a, int b) { return static_cast<std::uint8_t>(a + b); };
    return {sum(top.r, rest.r), sum(top.g, rest.g), sum(top.b, rest.b), sum(top.a, rest.a)};
}

/// A picture in the middle of a rounded tile.
Image onTile(const Image& picture, Pixel colour) {
    constexpr float half = 82, corner = 28;
    Image icon(PixelSize{Vec2{2 * half}});
    // The picture may not be larger than the tile of 164 by 164, or the margin turns negative and
    // the second loop leaves the icon.
    const PixelSize margin = (icon.size - picture.size) / 2;
    for (int y = 0; y < icon.size.y; ++y) {
        for (int x = 0; x < icon.size.x; ++x) {
            // Distance to a rounded square, with the pixel's middle measured from the tile's
            // centre. At (0, 0) both parts are 81.5 - 54 = 27.5, whose length of 38.9 lies 10.9
            // beyond the radius of 28, so the pixel is clear. At the centre the parts are negative
            // and count as 0, which gives -28 and full colour. In between, the share falls from 1
            // to 0 across one pixel and smooths the edge.
            const Vec2 inCorner = glm::abs(Vec2{x, y} + 0.5f - half) - (half - corner);
            const float outside = glm::length(glm::max(inCorner, 0.0f)) - corner;
            icon.at(x, y) = faded(colour, glm::clamp(0.5f - outside, 0.0f, 1.0f));
        }
    }
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            Pixel& pixel = icon.at(margin.x + x, margin.y + y);
            pixel = over(picture.at(x, y), pixel);
        }
    }
    return icon;
}

std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
    // Issuer and subject are the same, which makes the certificate self-signed. The name has to be
    // complete by now, as it is copied here.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago, so it already holds when the first client connects, until an hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// `guard` protects the fields declared after it. `http` and `root` are set before the listener
// starts and stay as they are.
struct WebService::Server {
    using Answer = std::function<void(httplib::Response&)>;

    void set(const std::string& path, Answer answer) {
        const std::lock_guard lock(guard);
        answers[path] = std::move(answer);
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(guard);
        // Counted before the wait, so a test can see that a held request has arrived.
        ++requests[request.path];
        // Waiting gives the lock up, so other requests and the test can go on meanwhile.
        released.wait(lock, [&] { return closing || !held.contains(request.path); });
        if (const auto answer = answers.find(request.path); answer != answers.end()) {
            // The answer runs with the lock held. It may read `assets`, but calling `set` or
            // another method that locks `guard` would deadlock.
            return answer->second(response);
        }
        response.status = 404;
    }

    std::string asset(const std::string& name) const { return readFile(assets / name).value(); }

    std::unique_ptr<httplib::Server> http;
    std::string root;
    std::thread listener;

    std::mutex guard;
    std::condition_variable released;
    std::filesystem::path assets;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requests;
    std::set<std::string> held;
    bool closing = false;
};

WebService::WebService(Scheme scheme) : server_(std::make_unique<Server>()) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", loopback, 1);
    const bool secure = scheme == Scheme::SelfSignedHttps;
    server_->http = secure ? selfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& http = *server_->http;
    // An idle connection would hold up the end of the test.
    http.set_keep_alive_max_count(1);
    http.Get(".*", std::bind_front(&Server::handle, server_.get()));
    const int port = http.bind_to_any_port(loopback);
    if (port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    // The system has picked the port, and the documents contain full addresses, so `root` has to
    // be known before they are built.
    server_->root = formatted("%s://%s:%d", secure ? "https" : "http", loopback, port);
    serveGoodDocuments();
    server_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

WebService::~WebService() {
    std::unique_lock lock(server_->guard);
    // Set under the lock, so that a handler between its check and its wait cannot miss it. Without
    // `closing`, a request still held would keep its handler waiting and the server could not
    // finish. The join has to come last, before the server's data goes.
    server_->closing = true;
    lock.unlock();
    server_->released.notify_all();
    server_->http->stop();
    server_->listener.join();
}

std::string WebService::posterLink(int turn) {
    return formatted("https://store.example/poster?turn=%d", turn);
}

std::string WebService::gameLink(int index) {
    return formatted("https://store.example/game?number=%d", index);
}

std::string WebService::iconPath(int index) {
    return formatted("/icons/%d.png", index);
}

std::function<void(Player&)> WebService::online() {
    // The returned function keeps a pointer to this service, which therefore has to outlive it.
    return [this](Player& player) {
        player.online = true;
        links::webService = server_->root;
        // The server may already be answering in its own thread, so the folder is changed under
        // the lock.
        const std::lock_guard lock(server_->guard);
        server_->assets = files().assetPath("");
    };
}

std::string WebService::url(const std::string& path) const {
    return server_->root + path;
}

std::string WebService::gamesDocument(int count) const {
    std::string games;
    for (int index = 0; index < count; ++index) {
        // Names repeat after 16 games, so index 16 is called "Cupcake Party" again. Icons are
        // served for indices 0 to 15 only; a longer list links to icons that get a 404 unless a
        // test serves them.
        games += formatted(R"(%s{"icon": "%s", "ituneslink": "%s", "appname": "%s"})",
                           index ? "," : "", url(iconPath(index)).c_str(), gameLink(index).c_str(),
                           gameNames[index % gameNames.size()]);
    }
    return R"({"moregame": [)" + games + "]}";
}

void WebService::serveGoodDocuments() {
    std::string posters;
    for (int turn = 1; turn <= 5; ++turn) {
        // The five posters share their two pictures and differ only in the link, which tells the
        // turns apart.
        posters += formatted(
            R"(%s"banner%d": [{"bannerlandscape": "%s", "bannerportrait": "%s", "ituneslink": "%s"}])",
            turn > 1 ? "," : "", turn, url(widePoster).c_str(), url(uprightPoster).c_str(),
            posterLink(turn).c_str());
    }
    serve(posterList, "{" + posters + "}");
    serve(gameList, gamesDocument(gameNames.size()));
    serve(featuredGame, formatted(R"({"singlegame": [{"icon": "%s", "ituneslink": "%s"}]})",
                                  url(iconPath(1)).c_str(), featuredLink));

    Server& server = *server_;
    server.set(widePoster, [&](auto& reply) { reply.body = server.asset("web_poster1.png"); });
    server.set(uprightPoster,
               [&](auto& reply) { reply.body = server.asset("web_posterPortrait.png"); });
    for (int index = 0; index < std::ssize(gameNames); ++index) {
        // `index` is captured by value because the answer outlives the loop. The icon is read and
        // drawn anew for each request, when the picture folder is known, and the dessert pictures
        // are numbered from 1.
        server.set(iconPath(index), [&server, index](httplib::Response& reply) {
            const auto dessert =
                decodeImage(server.asset(formatted("dessert_thumb%d.png", index + 1)));
            reply.body = *encodePng(onTile(*dessert, tileColours[index % tileColours.size()]));
        });
    }
}

void WebService::serve(const std::string& path, std::string body, int status) {
    // Replaces an earlier answer for the path, which is how a test overrides one of the good
    // documents.
    server_->set(path, [body = std::move(body), status](httplib::Response& reply) {
        reply.status = status;
        reply.body = body;
    });
}

void WebService::redirect(const std::string& path, std::string target) {
    server_->set(path, [target = std::move(target)](auto& reply) { reply.set_redirect(target); });
}

void WebService::flood(const std::string& path) {
    server_->set(path, [](httplib::Response& reply) {
        // Never reports an end, so spaces keep coming in chunks of 65536 bytes until a write
        // fails, for instance because the client has hung up. This runs after `handle` has
        // returned and so without the lock.
        reply.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(1 << 16, ' ');
            return sink.write(chunk.data(), chunk.size());
        });
    });
}

void WebService::hold(const std::string& path) {
    const std::lock_guard lock(server_->guard);
    server_->held.insert(path);
}

void WebService::release(const std::string& path) {
    const std::lock_guard lock(server_->guard);
    server_->held.erase(path);
    // Held requests share one condition, so they are all woken; those whose own path is still held
    // go back to waiting.
    server_->released.notify_all();
}

int WebService::requestsFor(const std::string& path) const {
    const std::lock_guard lock(server_->guard);
    // A path that was never asked for gets an entry of 0. Requests that are held or end in a 404
    // count too.
    return server_->requests[path];
}

}  // namespace cindrovale
