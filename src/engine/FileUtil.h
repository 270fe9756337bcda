#pragma once
// Small file helpers shared by the preferences and the save store.
#include <string>

namespace engine {

// Writes `data` to a temporary file beside `path`, flushes (and fsyncs when asked), renames it over `path`
// and syncs the folder, so a crash leaves either the old file or the new one. Returns false on any failure.
bool WriteFileAtomic(const std::string& path, const std::string& data, bool fsync = true);
// Moves an unreadable file aside as "<path>.unreadable-<n>" with the first free n; returns the new path or
// "".
std::string MoveAside(const std::string& path);

}  // namespace engine
