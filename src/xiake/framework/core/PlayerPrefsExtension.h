#pragma once
// Thin wrappers over the engine's key-value preferences; a missing key gives the default.
#include <string>

class PlayerPrefsExtension {
  public:
    static int GetPlayerPrefsInt(const std::string& key, int def = 0);
    static void SetPlayerPrefsInt(const std::string& key, int value);
    static std::string GetPlayerPrefsString(const std::string& key, const std::string& def = {});
    static void SetPlayerPrefsString(const std::string& key, const std::string& value);
    static float GetPlayerPrefsFloat(const std::string& key, float def = 0);
    static void SetPlayerPrefsFloat(const std::string& key, float value);
    static void DelateKey(const std::string& key);
};
