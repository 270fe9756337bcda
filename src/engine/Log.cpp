#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
std::vector<LogLine>& Store() {
    static std::vector<LogLine> lines;
    return lines;
}
bool g_echo = false;
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    Store().push_back({level, std::string(text)});
    if (g_echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
}

const std::vector<LogLine>& Log::Lines() {
    return Store();
}
void Log::Clear() {
    Store().clear();
}

bool Log::Contains(std::string_view fragment) {
    for (const auto& l : Store())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const auto& l : Store())
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t Log::Count(std::string_view fragment) {
    size_t n = 0;
    for (const auto& l : Store())
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::SetEcho(bool echo) {
    g_echo = echo;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace engine
