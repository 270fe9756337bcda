#pragma once
// Helpers of the feature runs: several launches on one save folder, each with its own server time, and the
// parts of a dump that they check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace e2e {

// One launch: the script with the embedded server starting at `serverTime` ("YYYY-MM-DD HH:MM:SS").
inline Run Launch(const std::filesystem::path& dir, const std::string& script, const std::string& serverTime,
                  const std::string& extra = {}) {
    return RunScript(dir, script, "--server-time '" + serverTime + "' " + extra);
}

// A first launch that only takes a new player past the guided first merge and its envelope (kNewPlayer), so
// that the launches after it on the same save folder find every button free. Run it on an earlier day than
// theirs: the day change then clears what it counted (seconds online).
inline void PastGuide(const std::filesystem::path& dir, const std::string& serverTime,
                      const std::string& extra = {}) {
    const Run r = Launch(dir, kNewPlayer, serverTime, extra);
    EXPECT_EQ(r.status, 0) << r.stderrText;
}

// Writes a sheet into a --resources folder (made when absent) and returns the option naming the folder.
inline std::string WriteSheet(const std::filesystem::path& res, const std::string& sheet,
                              const std::string& csv) {
    std::filesystem::create_directories(res);
    std::ofstream(res / (sheet + ".csv")) << csv;
    return "--resources '" + res.string() + "'";
}

// The prize that the open red-envelope popup shows in percent ("+12.34%": the plain layout's biNum, the cash
// layout's addHbTF), or -1 when it is not shown.
inline float PopupPrize(const engine::Json& dump) {
    const engine::Json& t = dump["texts"];
    for (const char* path :
         {"UIRoot/newHBPage/two/moveRoot/biNum", "UIRoot/newHBPage/two/moveRoot/hbBox/addHbTF"})
        if (t.contains(path)) return std::stof(t[path].get<std::string>().substr(1));
    return -1.f;
}

inline size_t Count(const std::vector<std::string>& list, const std::string& item) {
    size_t n = 0;
    for (const auto& s : list) n += s == item;
    return n;
}

// Calls of a host method with `firstArg` as their first argument.
inline size_t CallsWith(const engine::Json& dump, const std::string& method, const std::string& firstArg) {
    size_t n = 0;
    for (const engine::Json& e : dump["host"])
        if (e.contains("call") && e["call"] == method && !e["args"].empty() && e["args"][0] == firstArg) ++n;
    return n;
}

// The text shown at `path` of the page canvas, or "(not shown)".
inline std::string Shown(const engine::Json& dump, const std::string& path) {
    const engine::Json& t = dump["texts"];
    const std::string key = "UIRoot/" + path;
    return t.contains(key) ? t[key].get<std::string>() : std::string("(not shown)");
}

// Log lines containing `fragment`.
inline std::vector<std::string> LogLines(const engine::Json& dump, const std::string& fragment) {
    std::vector<std::string> out;
    for (const engine::Json& l : dump["log"]) {
        const std::string text = l["text"].get<std::string>();
        if (text.find(fragment) != std::string::npos) out.push_back(text);
    }
    return out;
}

}  // namespace e2e
