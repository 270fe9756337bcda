#pragma once
// The engine's log: every line is kept in order so that tests and the runner's dump can read it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    static void Clear();
    // True when some line of the given level contains `fragment` (any level when level is omitted).
    static bool Contains(std::string_view fragment);
    static bool Contains(LogLevel level, std::string_view fragment);
    static size_t Count(std::string_view fragment);
    // Echo lines to stderr as they are written (off by default; the runners turn it on).
    static void SetEcho(bool echo);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
