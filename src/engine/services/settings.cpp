/*
 * Keeps named values in memory and mirrors them in a JSON file. The constructor loads that file if
 * it is there, and a file that fails to parse is renamed so that its content survives. Later calls
 * to set() only mark a change, and save() turns the whole map into text when that mark is up.
 * FlatObject is the parser's handler: a key it receives is remembered until the next one, and a
 * callback that returns false ends the parse.
 */
#include "engine/services/settings.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <utility>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {
namespace {

constexpr auto fileName = "settings.json";

/// Accepts one object of flags, whole numbers and texts. It converts the numbers itself, because
/// the parser's own conversion can crash on an absurd exponent.
struct FlatObject : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, FlatObject> {
    std::map<std::string, Settings::Value> values;
    std::optional<std::string> key;

    static bool Default() { return false; }
    // Once a key has been seen, a further opening brace must be a nested object, which is refused.
    bool StartObject() const { return !key; }
    static bool EndObject(unsigned /*count*/) { return true; }
    bool Key(const char* text, unsigned length, bool /*copy*/) {
        key.emplace(text, length);
        return true;
    }
    bool Bool(bool flag) { return store(flag); }
    bool String(const char* text, unsigned length, bool /*copy*/) {
        return store(std::string(text, length));
    }
    bool RawNumber(const char* text, unsigned length, bool /*copy*/) {
        int number = 0;
        // The number must use up the whole text: for "1.5" the conversion stops at the dot, so the
        // file is refused.
        return std::from_chars(text, text + length, number).ptr == text + length && store(number);
    }

    bool store(Settings::Value value) {
        // A value without a key is a bare one at the top level, which is refused. A repeated key
        // keeps its last value.
        if (key) values[*key] = std::move(value);
        return key.has_value();
    }
};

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
    // Variants of different types are unequal, so replacing true by 1 counts as a change. The
    // comparison has to come before the move below.
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::save() {
    // The mark is cleared even when writing is barred, which it is while a damaged file still sits
    // under the real name.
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
    constexpr unsigned flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const std::string text = files().read(fileName).value_or("");
    rapidjson::StringStream stream(text.c_str());
    FlatObject object;
    if (!rapidjson::Reader().Parse<flags>(stream, object)) return false;
    // Assigned only after a complete parse, so a file that breaks off halfway leaves no partial
    // settings.
    values_ = std::move(object.values);
    return true;
}

void Settings::setDamagedFileAside() {
    std::string aside;
    // The empty name forces a first pass. If "settings.json.damaged-1" exists, the next pass tries
    // "-2", so earlier copies are not overwritten.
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
