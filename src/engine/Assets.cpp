/*
 * Turns a relative resource path into file contents: the path is checked, searched for under the
 * override folder and then under the shipped Resources folder, and read as raw bytes. Both roots
 * are process-wide variables, so a lookup uses whatever SetRoots stored last.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {
std::string g_assetDir = "assets";
std::string g_overrideDir;
}  // namespace

void Assets::SetRoots(std::string assetDir, std::string overrideDir) {
    g_assetDir = std::move(assetDir);
    g_overrideDir = std::move(overrideDir);
}
const std::string& Assets::AssetDir() {
    return g_assetDir;
}
const std::string& Assets::OverrideDir() {
    return g_overrideDir;
}

bool Assets::IsConfined(const std::string& relPath) {
    if (relPath.empty() || relPath.front() == '/' || relPath.find('\0') != std::string::npos ||
        relPath.find('\\') != std::string::npos)
        return false;
    size_t start = 0;
    // The path is compared part by part, so "a/../b" is refused while "a..b" passes. With a
    // trailing slash the last round starts at size() and sees an empty part.
    while (start <= relPath.size()) {
        size_t end = relPath.find('/', start);
        if (end == std::string::npos) end = relPath.size();
        if (relPath.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Assets::FindResource(const std::string& relPath) {
    namespace fs = std::filesystem;
    // Paths come from sheet cells and data files: one that could leave the resources is refused.
    if (!IsConfined(relPath)) {
        Log::Error("asset path refused, it leads outside the resources: " + Log::Clip(relPath));
        return std::nullopt;
    }
    // With an error code, a lookup that fails counts as "not a file" instead of throwing.
    std::error_code ec;
    if (!g_overrideDir.empty()) {
        // The override folder mirrors the inside of Resources, so no "Resources" level is added
        // here.
        fs::path p = fs::path(g_overrideDir) / relPath;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    fs::path p = fs::path(g_assetDir) / "Resources" / relPath;
    if (fs::is_regular_file(p, ec)) return p.string();
    return std::nullopt;
}

std::optional<std::string> Assets::ReadResource(const std::string& relPath) {
    auto path = FindResource(relPath);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::string Assets::AssetPath(const std::string& relPath) {
    return (std::filesystem::path(g_assetDir) / relPath).string();
}

std::optional<std::string> Assets::ReadFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file is not a read error: it comes back as an empty string, distinct from nullopt.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace engine
