#pragma once

#include <filesystem>
#include <string>

#include "engine/core/service.h"

namespace engine {

/// The user's desktop around the game: browser, picture viewer and message boxes.
class Shell : public Service<Shell> {
public:
    virtual ~Shell() = default;

    /// Opens an http or https link in the browser; anything else is refused.
    void openURL(const std::string& link);

    /// Opens a file in the program that the user has for its kind.
    void openFile(const std::filesystem::path& file);

    virtual void showMessageBox(const std::string& title, const std::string& message);

protected:
    virtual void launch(const std::string& target);
};

inline Shell& shell() {
    return Shell::current();
}

/// Whether the text is an http or https link, free of control characters.
bool isWebLink(const std::string& link);

/// The folder in which the desktop lets the application `name` keep its data.
std::filesystem::path userDataFolder(const std::string& name);

}  // namespace engine
