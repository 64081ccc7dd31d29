#pragma once

#include <CLI/CLI.hpp>

#include <charconv>

#include "engine/core/geometry.h"

namespace cindrovale {

/// Reads "1024x768". Throws a command-line error unless both sides make sense for a window.
inline engine::PixelSize parseSize(const std::string& text) {
    engine::PixelSize size{};
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    const bool whole = *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    if (!whole || std::min(size.x, size.y) < 200 || std::max(size.x, size.y) > 8192) {
        throw CLI::ValidationError("--size", "wants WxH, such as 1280x720, each from 200 to 8192");
    }
    return size;
}

/// Adds "--size WxH" to a command line.
template <class Size>
void addSizeOption(CLI::App& commandLine, Size& size, const std::string& help) {
    commandLine
        .add_option_function<std::string>(
            "--size", [&size](const std::string& text) { size = parseSize(text); }, help)
        ->type_name("WxH");
}

}  // namespace cindrovale
