/*
 * Fetches a document and pictures over HTTP, saves the document's raw text, and turns its JSON
 * into plain lists of strings. Parsing is all or nothing: malformed text leaves a null document,
 * `memberOf` then finds no array in it, and the caller gets `nullopt` without a separate error
 * path. Requests are made in the name of `owner_`.
 */
#include "overlays/web_client.h"

#include <rapidjson/document.h>

#include "app/globals.h"
#include "app/links.h"
#include "engine/core/log.h"
#include "engine/services/files.h"

namespace cindrovale {
namespace {

/// JSON from outside: null if it is malformed.
class UntrustedJson : public rapidjson::Document {
public:
    explicit UntrustedJson(const std::string& text) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        // The handler is `*this` and not the `Document&` that `Populate` passes in, because
        // `RawNumber` is not virtual and would be missed through the base type. When this returns
        // false, `Populate` takes over no value and the document stays null.
        auto parse = [&](auto&) {
            return !rapidjson::Reader().Parse<flags>(stream, *this).IsError();
        };
        Populate(parse);
    }

    /// Numbers read as null: none is needed, and RapidJSON 1.1 crashes on converting some.
    bool RawNumber(const char* /*digits*/, rapidjson::SizeType /*length*/, bool /*copy*/) {
        return Null();
    }

private:
    // No depth of nesting may overflow the stack, neither while parsing nor in the destructor.
    static_assert(!AllocatorType::kNeedFree);
    // The last flag is what sends numbers to `RawNumber`; the middle one turns invalid UTF-8 into
    // a parse error.
    static constexpr unsigned flags = rapidjson::kParseIterativeFlag |
                                      rapidjson::kParseValidateEncodingFlag |
                                      rapidjson::kParseNumbersAsStringsFlag;
};

// The type check comes first because `FindMember` may be called on objects alone. The pointer
// leads into the document and is valid no longer than it.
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

// One element without a text under one of the keys discards the whole list, so callers can index
// entries by key position. An empty array is no failure: it gives an empty list, not `nullopt`.
std::optional<WebEntries> WebClient::loadDataWithRapidJson(const HttpResponse& reply,
                                                           const std::string& array,
                                                           const std::vector<std::string>& keys) {
    const UntrustedJson document(reply.body);
    const auto* elements = memberOf(document, array);
    if (!elements || !elements->IsArray() || elements->Size() > mostWebEntries) return std::nullopt;

    WebEntries entries;
    for (const auto& element : elements->GetArray()) {
        WebEntry& entry = entries.emplace_back();
        for (const std::string& key : keys) {
            const auto* text = memberOf(element, key);
            if (!text || !text->IsString()) return std::nullopt;
            // A copy, since `document` ends with this function.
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
