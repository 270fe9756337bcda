/*
 * Keeps log lines in one process-wide store that is filled through Write. Searches and counts scan
 * only the lines still kept, so dropped ones are not found. Nothing here takes a lock, so calls
 * from several threads would need outside ordering.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
struct Store {
    std::vector<LogLine> lines;
    size_t dropped = 0;
    size_t capacity = Log::kDefaultCapacity;
};
Store& S() {
    static Store s;
    return s;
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
    Store& s = S();
    // At the default capacity, a write to a full store of 20000 removes 2500 lines and leaves
    // 17501. References into Lines() do not survive this.
    PushBounded(s.lines, LogLine{level, std::string(text)}, s.capacity, s.dropped);
    if (g_echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
}

const std::vector<LogLine>& Log::Lines() {
    return S().lines;
}
void Log::Clear() {
    S().lines.clear();
    S().dropped = 0;
}
size_t Log::Dropped() {
    return S().dropped;
}
size_t Log::Capacity() {
    return S().capacity;
}
void Log::SetCapacity(size_t lines) {
    // Lowering the capacity trims nothing until the next write: 1000 lines under a new limit of
    // 800 lose 300 then.
    S().capacity = std::max<size_t>(lines, 8);
}

std::string Log::Clip(std::string_view outside, size_t maxBytes) {
    if (outside.size() <= maxBytes) return std::string(outside);
    // With maxBytes 4, "abcéf" (6 bytes) would be cut inside the é, so cut moves back to 3 and the
    // result is "abc... (6 bytes)".
    size_t cut = maxBytes;
    // Back off continuation bytes (10xxxxxx) so a character is never split.
    while (cut > 0 && (static_cast<unsigned char>(outside[cut]) & 0xC0) == 0x80) --cut;
    return std::string(outside.substr(0, cut)) + "... (" + std::to_string(outside.size()) + " bytes)";
}

bool Log::Contains(std::string_view fragment) {
    for (const auto& l : S().lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const auto& l : S().lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences within a line.
size_t Log::Count(std::string_view fragment) {
    size_t n = 0;
    for (const auto& l : S().lines)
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
