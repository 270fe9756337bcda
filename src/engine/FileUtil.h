#pragma once
// File helpers shared by the preferences and the save store.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class ReadResult { Ok, Absent, Failed };
// Reads the regular file `path` whole into `out`. Absent when there is no such file; Failed, with the reason
// in `why`, when it cannot be read or holds more than maxBytes ("file too large", checked before and while
// reading, so a file that grows meanwhile is refused too).
ReadResult ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out, std::string& why);

// Replaces `path` atomically: writes "<path>.tmp" in the same folder (a fixed name, so a temp left by a crash
// is simply truncated by the next write), syncs it when asked, renames it over `path` and syncs the folder,
// so a crash leaves either the old file or the new one. On failure returns false with the reason in `why`.
bool WriteFileAtomic(const std::string& path, std::string_view data, bool fsync, std::string& why);
// Writes a new file "<base>-<n>" with the first free n (never replacing one), through a temp file so that a
// crash leaves no half-written copy; returns the new path, or "" with the reason in `why`.
std::string WriteFileNumbered(const std::string& base, std::string_view data, bool fsync, std::string& why);
// Moves an unreadable file aside as "<path>.unreadable-<n>" with the first free n (never replacing an earlier
// one); returns the new path, or "" with the reason in `why`.
std::string MoveAside(const std::string& path, std::string& why);

}  // namespace engine
