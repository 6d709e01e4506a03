/*
 * Hands each line to the sink, or to standard error when none is set, then stores it until Take
 * empties the list.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace pf {

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the three levels.
    return "info";
}

void Log::Write(LogLevel level, std::string text) {
    Line line{level, std::move(text)};
    if (sink)
        sink(line);
    else
        std::fprintf(stderr, "[%s] %s\n", LevelName(line.level), line.text.c_str());
    if (lines_.size() >= keep) lines_.erase(lines_.begin());
    lines_.push_back(std::move(line));
}

std::vector<Log::Line> Log::Take() { return std::exchange(lines_, {}); }

} // namespace pf
