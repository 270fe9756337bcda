#pragma once
// The engine's log: lines are kept in order so that tests and the runner's dump can read them. The store is
// bounded: past Capacity() lines the oldest eighth is dropped at once and counted (Dropped()), so a flood of
// lines costs bounded memory and amortised constant time per line.
//
// Text from outside the game (server bodies, host texts, file contents) goes through Clip before it is
// logged, so one long reply cannot fill the log.
#include <cstddef>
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

    // The kept lines, oldest first.
    static const std::vector<LogLine>& Lines();
    // Empties the store and the dropped count.
    static void Clear();
    // Lines dropped from the front since the last Clear.
    static size_t Dropped();
    static size_t Capacity();
    static void SetCapacity(size_t lines);  // at least 8; the default is kDefaultCapacity
    static constexpr size_t kDefaultCapacity = 20000;

    // At most `maxBytes` of `outside` (cut on a UTF-8 character boundary), followed by
    // "... (N bytes)" when it was longer.
    static std::string Clip(std::string_view outside, size_t maxBytes = kClipBytes);
    static constexpr size_t kClipBytes = 200;

    // True when some line of the given level contains `fragment` (any level when level is omitted).
    static bool Contains(std::string_view fragment);
    static bool Contains(LogLevel level, std::string_view fragment);
    static size_t Count(std::string_view fragment);
    // Echo lines to stderr as they are written (off by default; the runners turn it on).
    static void SetEcho(bool echo);
    static const char* LevelName(LogLevel level);
};

// Appends to a list that keeps at most `capacity` entries: when full, the oldest eighth (at least one) goes
// and is added to `dropped`. The log, the audio history and the toast list use it.
template <class T>
void PushBounded(std::vector<T>& list, T item, size_t capacity, size_t& dropped) {
    if (capacity == 0) {
        ++dropped;
        return;
    }
    if (list.size() >= capacity) {
        const size_t cut = list.size() - capacity + (capacity >= 8 ? capacity / 8 : 1);
        list.erase(list.begin(), list.begin() + long(cut));
        dropped += cut;
    }
    list.push_back(std::move(item));
}

}  // namespace engine
