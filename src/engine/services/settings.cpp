#include "engine/services/settings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

constexpr auto fileName = "settings.json";

bool isPresent(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(files().writablePath(name), ignored);
}

}  // namespace

Settings::Settings() {
    if (isPresent(fileName) && !load()) setDamagedFileAside();
}

void Settings::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::save() {
    if (!std::exchange(changed_, false) || !mayWrite_) return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.String(key);
        if (const auto* flag = std::get_if<bool>(&value)) writer.Bool(*flag);
        if (const auto* number = std::get_if<int>(&value)) writer.Int(*number);
        if (const auto* words = std::get_if<std::string>(&value)) writer.String(*words);
    }
    writer.EndObject();
    files().write(fileName, {text.GetString(), text.GetSize()});
}

bool Settings::load() {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(files().read(fileName).value_or(""));
    if (document.HasParseError() || !document.IsObject()) return false;
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key = name.GetString();
        if (value.IsBool()) values_[key] = value.GetBool();
        if (value.IsInt()) values_[key] = value.GetInt();
        if (value.IsString()) values_[key] = value.Get<std::string>();
    }
    return true;
}

void Settings::setDamagedFileAside() {
    std::string aside;
    for (int n = 1; aside.empty() || isPresent(aside); ++n) {
        aside = formatted("%s.damaged-%d", fileName, n);
    }
    std::error_code error;
    std::filesystem::rename(files().writablePath(fileName), files().writablePath(aside), error);
    mayWrite_ = !error;
    logWarning("the settings cannot be read, so the defaults are used; the file is kept as %s",
               files().writablePath(error ? fileName : aside).c_str());
}

}  // namespace engine
