/*
 * Finds the packaged assets from the place of the loaded library, and reads and writes whole
 * files. A save goes to a draft beside its target, is forced to disk and is then renamed over the
 * target, so an interrupted one leaves the old file in place. The free functions report failure to
 * their caller, and the `Files` methods add the logging.
 */
#include "engine/services/files.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr std::uintmax_t largestFile = 64 << 20;

/// Beside the library in a build tree; in the game's own data folder once installed.
fs::path packagedAssets() {
    // The loader is asked which library holds `readFile`, because the working directory says
    // nothing about where that library is.
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&readFile), &library);
    const fs::path folder = fs::absolute(library.dli_fname).parent_path();
    const fs::path built = folder / "assets";
    // Folds steps upward: `/opt/game/lib/../share` becomes `/opt/game/share`.
    return fs::is_directory(built) ? built : (folder / ENGINE_INSTALLED_ASSETS).lexically_normal();
}

std::error_code writeDurably(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return {errno, std::generic_category()};
    // The bytes are written as one item, so any result but 1 is a short write; zero bytes would
    // give 0, hence the separate case. `fsync` puts the contents on disk before the caller renames
    // the file.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // `errno` is read before `fclose`, which may change it.
    const std::error_code error{written ? 0 : errno, std::generic_category()};
    std::fclose(file);
    return error;
}

}  // namespace

Files::Files(fs::path writable) : assets_(packagedAssets()), writable_(std::move(writable)) {
    if (!fs::is_directory(assets_)) {
        throw std::runtime_error("the assets folder is missing: " + assets_.string() +
                                 "; installing the game again brings it back");
    }
}

std::optional<std::string> Files::readAsset(const std::string& name) const {
    auto bytes = readFile(assetPath(name));
    if (!bytes) logMissingAsset(name);
    return bytes;
}

std::optional<std::string> Files::read(const std::string& name) const {
    return readFile(writablePath(name));
}

bool Files::write(const std::string& name, std::string_view bytes) {
    const fs::path path = writablePath(name);
    const std::error_code error = replaceFile(path, bytes);
    if (!error) return true;
    // The first failure is a warning and later ones are debug messages, so repeated saves to a
    // full disk do not flood the log.
    const auto log = warned_ ? logDebug : logWarning;
    log("cannot save %s: %s", path.c_str(), error.message().c_str());
    warned_ = true;
    return false;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largestFile) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails unless all `size` bytes arrive, so a file that shrank since it was measured counts as
    // unreadable.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
    // The process id keeps two running games off the same draft. It lies in the target's folder
    // because a rename replaces in one step only within a file system.
    const fs::path draft = formatted("%s.%d.part", path.c_str(), getpid());
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = writeDurably(draft, bytes);
    if (!error) fs::rename(draft, path, error);
    // A second code, so that the clean-up does not overwrite the error to be returned.
    if (std::error_code ignored; error) fs::remove(draft, ignored);
    return error;
}

}  // namespace engine
