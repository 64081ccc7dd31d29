#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/service.h"

namespace engine {

/// Values that outlive the process. An absent key reads false, 0 or empty.
class Settings : public Service<Settings> {
public:
    using Value = std::variant<bool, int, std::string>;

    Settings();

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }
    void set(const std::string& key, Value value);

    /// Writes the file if anything changed. The engine does so at the end of each frame.
    void save();

private:
    template <class T>
    T get(const std::string& key) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    bool load();
    void setDamagedFileAside();

    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool mayWrite_ = true;
};

inline Settings& settings() {
    return Settings::current();
}

}  // namespace engine
