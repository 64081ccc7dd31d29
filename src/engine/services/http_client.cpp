/*
 * Fetches documents and images on one background thread and replies on the thread that calls
 * `deliverReplies`. `send` records the request and gives its transfer to the worker, which is
 * started on first use. The worker drives libcurl, judges the result, decodes images and sets
 * `finished`. `deliverReplies` has to be called again and again, as it is where handlers run and
 * where requests with a dead owner are dropped.
 */
#include "engine/services/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/scene/node.h"
#include "engine/services/shell.h"

namespace engine {
namespace {

constexpr std::size_t largestDocument = 1 << 20;
constexpr std::size_t largestImageFile = 8 << 20;
constexpr int longestImageSide = 2560;
constexpr long mostRedirects = 5;

}  // namespace

/// The worker owns everything but the two flags until it sets `finished`.
struct HttpClient::Transfer {
    Transfer(const std::string& url, bool wantsImage, std::chrono::milliseconds timeLimit)
        : isImage(wantsImage) {
        CURL* easy = handle.get();
        curl_easy_setopt(easy, CURLOPT_URL, isWebLink(url) ? url.c_str() : "");
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have a list of their own, so a web address cannot lead on to a `file:` one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        // libcurl must not use signals for its time limits in a program with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abandoned transfer waits for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // libcurl keeps this address, so a transfer has to stay where it was made.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.response.body;
        // Taking fewer bytes than offered makes libcurl stop with `CURLE_WRITE_ERROR`, which
        // `finish` turns into the error for too large a file. The test comes before the append, so
        // a body stays within 1 MiB, or 8 MiB for an image.
        if (body.size() + count > (transfer.isImage ? largestImageFile : largestDocument)) return 0;
        body.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
        // To libcurl a 404 is a success, since its bytes arrived. Here 404 / 100 is 4 and becomes
        // an error, while 204 / 100 is 2 and passes.
        if (result == CURLE_OK && response.status / 100 != 2) result = CURLE_HTTP_RETURNED_ERROR;
        if (result == CURLE_WRITE_ERROR) result = CURLE_FILESIZE_EXCEEDED;
        response.succeeded = result == CURLE_OK;
        if (!response.succeeded) response.error = curl_easy_strerror(result);
        if (response.succeeded && isImage) image = decodeImage(response.body, longestImageSide);
        // Has to come last: once it is set, the other thread reads the response and the image
        // without a lock.
        finished = true;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    bool isImage;
    HttpResponse response;
    std::optional<Image> image;
    std::atomic<bool> finished = false;
    std::atomic<bool> abandoned = false;
};

struct HttpClient::Request {
    std::weak_ptr<Node> owner;
    std::shared_ptr<Transfer> transfer;
    std::function<void(Transfer&)> onReply;
};

class HttpClient::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because `run` uses the other members at once.
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    ~Worker() {
        thread_.request_stop();
        // Cuts short a poll that could otherwise hold up the join for five seconds.
        curl_multi_wakeup(multi_);
        thread_.join();
        // These transfers may be the last owners of their easy handles, which must be freed before
        // the global clean-up.
        waiting_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void start(std::shared_ptr<Transfer> transfer) {
        const std::lock_guard lock(guard_);
        waiting_.push_back(std::move(transfer));
        // Without this, a new transfer could wait until the poll runs out. libcurl allows this
        // call from another thread.
        curl_multi_wakeup(multi_);
    }

private:
    void run(const std::stop_token& stop) {
        constexpr int longestNapMs = 5000;
        while (!stop.stop_requested()) {
            admitWaiting();
            int unused = 0;
            curl_multi_perform(multi_, &unused);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &unused)) {
                // Copied first, because removing the handle makes the message invalid.
                const CURLcode result = message->data.result;
                detach(message->easy_handle)->finish(result);
            }
            for (auto entry = active_.begin(); entry != active_.end();) {
                // The iterator moves on before `detach` erases the entry it pointed to.
                const auto& [handle, transfer] = *entry++;
                if (transfer->abandoned) detach(handle);
            }
            curl_multi_poll(multi_, nullptr, 0, longestNapMs, nullptr);
        }
        while (!active_.empty()) detach(active_.begin()->first);
    }

    void admitWaiting() {
        const std::lock_guard lock(guard_);
        for (const auto& transfer : std::exchange(waiting_, {})) {
            curl_multi_add_handle(multi_, transfer->handle.get());
            // Keeps the transfer alive while libcurl holds its handle, even after its request is
            // gone.
            active_[transfer->handle.get()] = transfer;
        }
    }

    std::shared_ptr<Transfer> detach(CURL* handle) {
        curl_multi_remove_handle(multi_, handle);
        return active_.extract(handle).mapped();
    }

    CURLM* multi_;
    std::mutex guard_;
    std::vector<std::shared_ptr<Transfer>> waiting_;
    std::map<CURL*, std::shared_ptr<Transfer>> active_;
    std::jthread thread_;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Requests share the transfers. Dropping them first leaves the worker as the last owner, so
    // the easy handles are freed before libcurl is shut down.
    requests_.clear();
}

void HttpClient::get(const Node& owner, const std::string& url,
                     std::function<void(const HttpResponse&)> onReply) {
    send(owner, url, false,
         [onReply = std::move(onReply)](Transfer& transfer) { onReply(transfer.response); });
}

void HttpClient::getImage(const Node& owner, const std::string& url,
                          std::function<void(const TexturePtr&)> onReply) {
    send(owner, url, true, [onReply = std::move(onReply)](Transfer& transfer) {
        // The texture is made here, not on the worker's thread, which does no more than decode. A
        // failed transfer gives null.
        onReply(transfer.image ? std::make_shared<Texture>(std::move(*transfer.image)) : nullptr);
    });
}

void HttpClient::send(const Node& owner, const std::string& url, bool isImage,
                      std::function<void(Transfer&)> onReply) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    auto transfer = std::make_shared<Transfer>(url, isImage, timeLimit);
    requests_.push_back({owner.lifeline(), transfer, std::move(onReply)});
    worker_->start(std::move(transfer));
}

void HttpClient::deliverReplies() {
    // Requests that the handlers send wait for the next frame.
    auto request = requests_.begin();
    // The count is fixed beforehand. A handler may add to `requests_` while this iterator is held,
    // so the container has to be one whose iterators survive that.
    for (std::size_t left = requests_.size(); left > 0; --left) {
        const bool abandoned = request->owner.expired();
        // Read once: if the worker set it between the two uses below, the request would be erased
        // without its reply.
        const bool finished = request->transfer->finished;
        // The request of a dead owner is erased below at once, but the worker still holds the
        // transfer; this flag tells it to let go.
        request->transfer->abandoned = abandoned;
        if (finished && !abandoned) request->onReply(*request->transfer);
        request = finished || abandoned ? requests_.erase(request) : std::next(request);
    }
}

}  // namespace engine
