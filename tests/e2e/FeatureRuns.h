#pragma once
// Helpers of the feature runs: several launches on one save folder, each with its own server time, and the
// parts of a dump that they check.
#include <filesystem>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace e2e {

// One launch: the script with the embedded server starting at `serverTime` ("YYYY-MM-DD HH:MM:SS").
inline Run Launch(const std::filesystem::path& dir, const std::string& script, const std::string& serverTime,
                  const std::string& extra = {}) {
    return RunScript(dir, script, "--server-time '" + serverTime + "' " + extra);
}

// "id param" of every analytics event sent to the host, in order.
inline std::vector<std::string> EventsOf(const engine::Json& dump) {
    std::vector<std::string> out;
    for (const engine::Json& e : dump["host"]) {
        if (!e.contains("call") || e["call"] != "umengOnEvent") continue;
        std::string s = e["args"][0].get<std::string>();
        if (e["args"].size() > 1) s += " " + e["args"][1].get<std::string>();
        out.push_back(s);
    }
    return out;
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

// The prize of the red-envelope popup as it logs it ("num=12.5 ...").
inline float PopupNum(const std::string& line) {
    const auto at = line.find("num=");
    return at == std::string::npos ? -1.f : std::stof(line.substr(at + 4));
}

}  // namespace e2e
