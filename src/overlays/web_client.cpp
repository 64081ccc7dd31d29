#include "overlays/web_client.h"

#include <rapidjson/document.h>

#include "app/globals.h"
#include "app/links.h"
#include "engine/core/log.h"
#include "engine/services/files.h"

namespace cindrovale {
namespace {

// No depth of nesting may overflow the stack: neither while parsing nor while letting go.
constexpr auto parseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
static_assert(!rapidjson::Document::AllocatorType::kNeedFree);

const rapidjson::Value* memberOf(const rapidjson::Value& object, const std::string& name) {
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

}  // namespace

void WebClient::requestDocument(std::function<void(const HttpResponse&)> onReply) const {
    httpClient().get(owner_, links::webService + document_.path, std::move(onReply));
}

bool WebClient::hasFailed(const HttpResponse& reply) {
    if (reply.succeeded) return false;
    logDebug("onHttpRequestCompleted - Response code: %lu", reply.status);
    logDebug("onHttpRequestCompleted - Response failed");
    logDebug("onHttpRequestCompleted - Error buffer: %s", reply.error.c_str());
    return true;
}

void WebClient::writeFileFromRequest(const HttpResponse& reply) const {
    logDebug("\n");
    const auto cacheFilePath = files().writablePath(document_.cacheFile);
    if (document_.logsPath) logDebug("Path= %s", cacheFilePath.c_str());
    files().write(document_.cacheFile, reply.body);
}

std::optional<WebEntries> WebClient::loadDataWithRapidJson(const HttpResponse& reply,
                                                           const std::string& array,
                                                           const std::vector<std::string>& keys) {
    rapidjson::Document document;
    document.Parse<parseFlags>(reply.body.data(), reply.body.size());
    const auto* elements = document.HasParseError() ? nullptr : memberOf(document, array);
    if (!elements || !elements->IsArray() || elements->Size() > mostWebEntries) return std::nullopt;

    WebEntries entries;
    for (const auto& element : elements->GetArray()) {
        WebEntry& entry = entries.emplace_back();
        for (const std::string& key : keys) {
            const auto* text = memberOf(element, key);
            if (!text || !text->IsString()) return std::nullopt;
            entry.push_back(text->Get<std::string>());
        }
    }
    return entries;
}

void WebClient::getProfilePictureFromServer(
    const std::string& url, std::function<void(const TexturePtr&)> onPicture) const {
    logDebug("%s", url.c_str());
    httpClient().getImage(owner_, url,
                          [onPicture = std::move(onPicture)](const TexturePtr& picture) {
                              if (picture) onPicture(picture);
                          });
}

}  // namespace cindrovale
