#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

/// Where the packaged files are, and the one folder that may be written to.
class Files : public Service<Files> {
public:
    /// Throws if the assets that came with the library are not there.
    explicit Files(std::filesystem::path writable);

    std::filesystem::path assetPath(const std::string& name) const { return assets_ / name; }
    std::filesystem::path writablePath(const std::string& name) const { return writable_ / name; }

    /// A packaged file's bytes; a missing one is logged.
    std::optional<std::string> readAsset(const std::string& name) const;

    /// The bytes of a file in the writable directory.
    std::optional<std::string> read(const std::string& name) const;

    /// Replaces a file in the writable directory. On failure the old one is untouched.
    bool write(const std::string& name, std::string_view bytes);

private:
    std::filesystem::path assets_;
    std::filesystem::path writable_;
    bool warned_ = false;
};

inline Files& files() {
    return Files::current();
}

/// A whole file, unless it cannot be read or is absurdly large.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a file so that at every moment it is either the old one or the whole new one.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
