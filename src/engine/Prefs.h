#pragma once
// Key-value preferences in one JSON file in the save folder. Changes are read back at once; the file is
// rewritten whole (atomically, synced) once at the end of a frame that changed it (Flush, which the engine
// calls with the frame's saves, on pause, and Open and Close call too). A write that fails is logged once
// and tried again after every frame.
#include <string>

namespace engine {

class PlayerPrefs {
  public:
    // Points the preferences at a file and loads it; an unreadable file is moved aside and logged.
    static void Open(const std::string& filePath);
    static void Close();  // writes what changed, then forgets everything
    // Writes the file if anything changed since the last write; false when that write failed.
    static bool Flush();
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float def = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& def = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // All keys and values, for the runner's dump.
    static std::string DumpJson();
};

}  // namespace engine
