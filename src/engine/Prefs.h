#pragma once
// Key-value preferences in one JSON file in the save folder, rewritten whole (atomically) on every change.
#include <string>

namespace engine {

class PlayerPrefs {
  public:
    // Points the preferences at a file and loads it; an unreadable file is moved aside and logged.
    static void Open(const std::string& filePath);
    static void Close();  // forget everything (tests)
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
