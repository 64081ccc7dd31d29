/*
 * Turns printf-style messages into text and passes them to one shared sink. That sink starts as a
 * console log that drops whatever is below a warning, and `setLogSink` replaces it for all later
 * messages.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

LogSink currentSink = consoleLog(LogLevel::Warning);

[[gnu::format(printf, 1, 0)]] std::string filledIn(const char* format, va_list values) {
    va_list again;
    // Measuring uses up a `va_list`, so the first pass works on a copy.
    va_copy(again, values);
    // A formatting error gives a negative length, which becomes an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, again)), '\0');
    va_end(again);
    // The extra 1 is for the closing null: "abc" measures 3 and writes 4 bytes, the last over the
    // string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    return text;
}

}  // namespace

std::string formatted(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text = filledIn(format, values);
    va_end(values);
    return text;
}

void logDebug(const char* format, ...) {
    va_list values;
    va_start(values, format);
    currentSink(LogLevel::Debug, filledIn(format, values));
    va_end(values);
}

void logWarning(const char* format, ...) {
    va_list values;
    va_start(values, format);
    currentSink(LogLevel::Warning, filledIn(format, values));
    va_end(values);
}

void logMissingAsset(const std::string& name) {
    logWarning("missing asset: %s", name.c_str());
}

LogSink consoleLog(LogLevel least) {
    return [least](LogLevel level, std::string line) {
        // The level is checked here, after formatting, so a dropped message still costs its
        // formatting.
        if (level < least) return;
        // Lines quote the web service, which must not get to steer the terminal.
        std::ranges::replace_if(
            line, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
        std::fprintf(stderr, "%s\n", line.c_str());
    };
}

void setLogSink(LogSink sink) {
    currentSink = std::move(sink);
}

}  // namespace engine
