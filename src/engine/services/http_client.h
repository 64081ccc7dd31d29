#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/core/service.h"
#include "engine/graphics/texture.h"

namespace engine {

class Node;

struct HttpResponse {
    /// The whole body arrived, with a status of 2xx.
    bool succeeded = false;
    long status = 0;
    std::string error;
    std::string body;
};

/// GET requests over http and https. Transfers run on another thread; each reply arrives on the
/// engine's thread, and only if the node that asked for it is still there.
class HttpClient : public Service<HttpClient> {
public:
    HttpClient();
    /// Abandons the transfers under way.
    ~HttpClient();

    /// How long one transfer may take.
    std::chrono::milliseconds timeLimit{20'000};

    /// Fetches a document of up to 1 MiB.
    void get(const Node& owner, const std::string& url,
             std::function<void(const HttpResponse&)> onReply);

    /// Fetches and decodes a PNG or JPEG file of up to 8 MiB and 2560 pixels a side.
    /// The texture is null if that fails.
    void getImage(const Node& owner, const std::string& url,
                  std::function<void(const TexturePtr&)> onReply);

    bool isIdle() const { return requests_.empty(); }

    /// Hands out the replies that have come in. The engine calls this every frame.
    void deliverReplies();

private:
    struct Transfer;
    struct Request;
    class Worker;

    void send(const Node& owner, const std::string& url, bool isImage,
              std::function<void(Transfer&)> onReply);

    std::list<Request> requests_;
    std::unique_ptr<Worker> worker_;
};

inline HttpClient& httpClient() {
    return HttpClient::current();
}

}  // namespace engine
