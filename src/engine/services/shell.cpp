/*
 * Passes links, files and messages to the desktop through SDL. Links are checked before they reach
 * launch(), while files go there as absolute paths. Failures end up in the log and are not
 * reported to the caller.
 */
#include "engine/services/shell.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Shell::openURL(const std::string& link) {
    if (isWebLink(link)) {
        launch(link);
    } else {
        logWarning("not a web link, so not opened: %.200s", link.c_str());
    }
}

void Shell::openFile(const std::filesystem::path& file) {
    launch(std::filesystem::absolute(file));
}

void Shell::showMessageBox(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 SDL_GetKeyboardFocus()) != 0) {
        // With no box to show, the text still reaches the log.
        logWarning("%s. %s", title.c_str(), message.c_str());
    }
}

void Shell::launch(const std::string& target) {
    if (SDL_OpenURL(target.c_str()) != 0) {
        logWarning("cannot open %.200s: %s", target.c_str(), SDL_GetError());
    }
}

bool isWebLink(const std::string& link) {
    const auto startsWith = [&](std::string_view scheme) {
        return SDL_strncasecmp(link.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return (startsWith("http://") || startsWith("https://")) &&
           std::ranges::none_of(link, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::filesystem::path userDataFolder(const std::string& name) {
    char* made = SDL_GetPrefPath(nullptr, name.c_str());
    // Without a home the game still plays, and says once that it cannot save.
    std::filesystem::path folder = made ? made : "/nonexistent/" + name;
    // The path holds its own copy by now, and SDL_free accepts null.
    SDL_free(made);
    return folder;
}

}  // namespace engine
