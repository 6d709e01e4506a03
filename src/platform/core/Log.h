#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace pf {

enum class LogLevel { Info, Warning, Error };
const char* LevelName(LogLevel level);

/// The game's log: plain lines at three levels. Lines go to the sink and are kept until taken.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Write(LogLevel level, std::string text);
    void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
    template <class... Args> void Info(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> void Error(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    /// The lines written since the last call.
    std::vector<Line> Take();
    /// Where lines go as they are written; standard error unless replaced.
    std::function<void(const Line&)> sink;
    /// Lines kept at most, oldest dropped first.
    std::size_t keep = 4096;

private:
    std::vector<Line> lines_;
};

} // namespace pf
