#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

/// What the benchmark and its floor both measure with.
namespace measure {

/// Milliseconds on a clock that all processes share.
inline double now() {
    const auto time = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(time).count();
}

inline double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

/// A figure of this process in megabytes: "VmRSS:" is its memory now, "VmHWM:" the peak.
inline double memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Hands a figure to the benchmark that started this process.
inline void report(const std::string& name, double value) {
    std::printf("%s %f\n", name.c_str(), value);
}

}  // namespace measure
