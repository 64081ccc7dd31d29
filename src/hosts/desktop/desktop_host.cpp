/*
 * Answers the game's requests by method name, either by calling straight back into an `entry`
 * function or through the desktop's shell. Sharing copies the saved photo into the pictures folder
 * under an unused name and opens that copy. A name that is not known is ignored by `call` and gets
 * no answer from `ask`.
 */
#include "hosts/desktop/desktop_host.h"

#include <ctime>
#include <fstream>

#include "app/constants.h"
#include "app/entry_points.h"
#include "app/links.h"
#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/shell.h"

namespace fs = std::filesystem;

namespace cindrovale {
namespace {

// A variable that is set but empty counts as absent.
std::string environment(const char* name, const std::string& absent) {
    const char* value = std::getenv(name);
    return value && *value ? value : absent;
}

/// The folder that the desktop's user-dirs.dirs names, or else ~/Pictures.
fs::path picturesFolder() {
    const fs::path home = environment("HOME", files().writablePath(""));
    std::ifstream config(fs::path(environment("XDG_CONFIG_HOME", home / ".config")) /
                         "user-dirs.dirs");
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view inHome = "$HOME/";
    for (std::string line; std::getline(config, line);) {
        if (!line.starts_with(key)) continue;
        // From `XDG_PICTURES_DIR="$HOME/Photos"` this takes the 12 characters between the quotes,
        // `$HOME/Photos`; the next line drops `$HOME/` and gives `Photos` under home. An absolute
        // folder replaces `home` altogether, as `/` does for paths.
        const std::string folder = line.substr(key.size(), line.rfind('"') - key.size());
        return home / (folder.starts_with(inHome) ? folder.substr(inHome.size()) : folder);
    }
    return home / "Pictures";
}

fs::path unusedPhotoPath() {
    const std::time_t now = std::time(nullptr);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d-%H%M%S", std::localtime(&now));
    const fs::path folder = picturesFolder();
    fs::path path = folder / formatted("Cindrovale-%s.jpg", stamp.data());
    std::error_code ignored;
    // A second photo within one second gets `-2`, a third `-3`. If the check itself fails,
    // `exists` returns false and the loop ends.
    for (int copy = 2; fs::exists(path, ignored); ++copy) {
        path = folder / formatted("Cindrovale-%s-%d.jpg", stamp.data(), copy);
    }
    return path;
}

void sharePhoto() {
    const auto photo = files().read(photoFile);
    if (!photo) return logWarning("there is no photo to share");
    const fs::path copy = unusedPhotoPath();
    if (const std::error_code error = replaceFile(copy, *photo)) {
        return logWarning("cannot save %s: %s", copy.c_str(), error.message().c_str());
    }
    shell().openFile(copy);
}

}  // namespace

void DesktopHost::call(const std::string& method, const std::vector<std::string>& arguments) {
    if (method == "showAd") entry::HideBannerAd();
    if (method == "isAvailAd") entry::NotAvailAd();
    if (method == "loadAdcolony_Reward") entry::myCppFunction();
    if (method == "showMoreApps") shell().openURL(arguments.at(0));
    if (method == "ShareImageJNI") sharePhoto();
}

std::optional<bool> DesktopHost::ask(const std::string& method) {
    if (method != "isConnected") return std::nullopt;
    // The game counts as connected once `--web-service` has set a server.
    return !links::webService.empty();
}

}  // namespace cindrovale
