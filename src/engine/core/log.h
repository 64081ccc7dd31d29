#pragma once

#include <functional>
#include <string>

namespace engine {

/// Fills in a printf format.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Writes a line for developers; it is dropped unless a sink asks for it.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

/// Writes a line about something that went wrong.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

/// Warns that a packaged file is absent or unusable.
void logMissingAsset(const std::string& name);

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// A sink that prints lines of level `least` and above to the standard error stream.
LogSink consoleLog(LogLevel least);

/// Sends the log elsewhere. At first, warnings go to the console.
void setLogSink(LogSink sink);

}  // namespace engine
