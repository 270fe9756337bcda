#pragma once
// Where data assets live: the shipped asset folder, with an optional override folder searched first.
// Paths given to these functions are relative to the "Resources" folder unless noted.
#include <optional>
#include <string>

namespace engine {

class Assets {
  public:
    // assetDir holds Resources/ and settings.json; overrideDir (may be empty) replaces files of Resources/.
    static void SetRoots(std::string assetDir, std::string overrideDir = {});
    static const std::string& AssetDir();
    static const std::string& OverrideDir();

    // Full path of Resources/<relPath>, looked up in the override folder first; nullopt when absent. A path
    // that is absolute or has a ".." part (it could lead outside the folders) is refused with an error line.
    static std::optional<std::string> FindResource(const std::string& relPath);
    // A relative path without ".." parts (and without NUL or backslash): it stays inside the folder.
    static bool IsConfined(const std::string& relPath);
    // Whole file contents of Resources/<relPath>; nullopt when absent or unreadable.
    static std::optional<std::string> ReadResource(const std::string& relPath);
    // Path of a file directly under the asset folder (settings.json, fonts).
    static std::string AssetPath(const std::string& relPath);
    static std::optional<std::string> ReadFile(const std::string& fullPath);
};

}  // namespace engine
