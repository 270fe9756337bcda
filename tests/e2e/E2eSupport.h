#pragma once
// Runs the built xiake headless with a script and reads back its dump.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace e2e {

// A new player's first minutes, after which the main screen takes every touch: the guided merge of box1 and
// box2 (the guide's mask takes every other touch) and its "new" envelope, opened and collected.
inline const std::string kNewPlayer =
    "wait 2\ndrag box1 box2\nwait 1\ntap newHBPage/adHbBt\ntap newHBPage/zhiBt1\nwait 2\n";

struct Run {
    int status = -1;
    std::string stderrText;
    engine::Json dump;
};

inline std::filesystem::path TempDir(const std::string& tag) {
    auto dir =
        std::filesystem::temp_directory_path() / ("xiake-e2e-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs `<exe> --headless --script <script> --dump <dir>/dump.json --save-dir <dir>/save <extra>`, with the
// environment assignments `env` ("A=1 B=2") in front. status is -1 when the run was killed by a signal.
inline Run RunScriptWith(const std::string& exe, const std::filesystem::path& dir,
                         const std::string& scriptText, const std::string& extra = {},
                         const std::string& env = {}) {
    const auto script = dir / "script.txt";
    std::ofstream(script) << scriptText;
    const auto dumpFile = dir / "dump.json";
    const auto errFile = dir / "stderr.txt";
    std::filesystem::remove(dumpFile);
    std::string cmd = env + (env.empty() ? "" : " ") + "'" + exe + "' --headless --script '" +
                      script.string() + "' --dump '" + dumpFile.string() + "' --save-dir '" +
                      (dir / "save").string() + "' " + extra + " 2>'" + errFile.string() + "'";
    Run r;
    int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    std::stringstream es;
    es << err.rdbuf();
    r.stderrText = es.str();
    std::ifstream in(dumpFile);
    if (in) r.dump = engine::Json::parse(in, nullptr, false);
    return r;
}

// Runs `xiake --headless --script <script> --dump <dir>/dump.json --save-dir <dir>/save <extra>`.
inline Run RunScript(const std::filesystem::path& dir, const std::string& scriptText,
                     const std::string& extra = {}, const std::string& env = {}) {
    return RunScriptWith(XIAKE_EXE, dir, scriptText, extra, env);
}

// A shipped sheet's CSV text with the row whose key is the start of `row` (its text up to the first comma)
// replaced by `row`.
inline std::string ShippedSheetWithRow(const std::string& sheet, const std::string& row) {
    std::ifstream in(std::filesystem::path(XIAKE_E2E_DIR) / "../../assets/Resources" / (sheet + ".csv"));
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    const size_t start = text.find("\n" + row.substr(0, row.find(',') + 1)) + 1;
    text.replace(start, text.find('\n', start) - start, row);
    return text;
}

// "id param" of every analytics event sent to the host ("umengOnEvent"), in order.
inline std::vector<std::string> Events(const engine::Json& dump) {
    std::vector<std::string> out;
    for (const engine::Json& e : dump["host"]) {
        if (!e.contains("call") || e["call"] != "umengOnEvent") continue;
        std::string s = e["args"][0].get<std::string>();
        if (e["args"].size() > 1) s += " " + e["args"][1].get<std::string>();
        out.push_back(s);
    }
    return out;
}

// Index of the first log line containing `fragment`, or -1.
inline int LogIndex(const engine::Json& dump, const std::string& fragment) {
    const auto& log = dump["log"];
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i]["text"].get<std::string>().find(fragment) != std::string::npos) return int(i);
    return -1;
}

}  // namespace e2e
