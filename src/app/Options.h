#pragma once
// Command-line options of the xiake runner.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string script;            // --script FILE (headless)
    std::string dump;              // --dump FILE: final state as JSON
    uint64_t seed = 1;             // --seed N
    std::string saveDir;           // --save-dir DIR (default $XDG_DATA_HOME/xiake or ~/.local/share/xiake)
    std::string assetDir;          // --assets DIR (default: the source tree's assets/)
    std::string resources;         // --resources DIR: overrides files of assets/Resources
    std::string server;            // --server URL: an external game server
    std::string serverTime;        // --server-time "YYYY-MM-DD HH:MM:SS"
    std::string platform;          // --platform android|iphone|editor|other (default: the setting)
    std::string host = "desktop";  // --host desktop|scripted
    int screenW = 720, screenH = 1280;  // --screen WxH (what the game sees)
    int windowW = 720, windowH = 1280;  // --size WxH (the window)
    bool spriteNames = false;           // --sprite-names: drawn stand-ins also show their sprite's name
    // Hidden, for trying the window out: --window-frames N ends the window run after N frames (default:
    // run until closed; 60 with a screenshot), --window-screenshot FILE saves its last frame as PNG.
    std::string windowScreenshot;
    int windowFrames = 0;
    // --setting PATH=VALUE (repeatable): replaces a value of settings.json; VALUE is read as JSON, or as a
    // text when it is not JSON ("http.timeoutSeconds=2", "save.password=abcde").
    std::vector<std::pair<std::string, std::string>> settings;
    bool showFps = false;     // --show-fps: the frame-rate overlay at the top left
    std::string serverReply;  // --server-reply normal|endless|huge: how the embedded server answers
    bool help = false;
};

// Parses argv; on error returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
std::string DefaultSaveDir();

}  // namespace app
