#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/http_client.h"

namespace cindrovale {

/// One of the web service's documents, and the file that keeps its last copy.
struct WebDocument {
    const char* path;
    const char* cacheFile;
    /// Whether the debug log says where the copy goes.
    bool logsPath = true;
};

/// The texts of one element of a document's array, in the order in which they were asked for.
using WebEntry = std::vector<std::string>;
using WebEntries = std::vector<WebEntry>;

/// Fetches one document, and the pictures it names, for a node. Replies end with that node.
class WebClient {
public:
    WebClient(const engine::Node& owner, WebDocument document)
        : owner_(owner), document_(document) {}

    void requestDocument(std::function<void(const engine::HttpResponse&)> onReply) const;

    /// Whether the document failed to arrive. The log is told why.
    static bool hasFailed(const engine::HttpResponse& reply);

    void writeFileFromRequest(const engine::HttpResponse& reply) const;

    /// The document's array of that name. There is none unless it holds at most `mostWebEntries`
    /// objects, each with a text under every one of the keys.
    static std::optional<WebEntries> loadDataWithRapidJson(const engine::HttpResponse& reply,
                                                           const std::string& array,
                                                           const std::vector<std::string>& keys);

    /// `onPicture` hears nothing unless a usable picture arrives.
    void getProfilePictureFromServer(
        const std::string& url, std::function<void(const engine::TexturePtr&)> onPicture) const;

private:
    const engine::Node& owner_;
    WebDocument document_;
};

}  // namespace cindrovale
