/*
 * Runs text scripts against a live game, one line at a time. RunFile reads a whole file and hands
 * it to RunText, which splits each line with ParseLine, finds the command in a table shared by the
 * whole process, checks the argument count and calls the handler. Handlers advance the game
 * themselves by calling Game::Frame. A non-empty text from a handler means failure, and RunText
 * puts the line number before it and returns 2. Constructing a Script defines the built-in
 * commands again, so it replaces entries of the same name.
 */
#include "app/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/Dump.h"
#include "app/Game.h"
#include "engine/Application.h"
#include "engine/Time.h"

namespace app {
namespace {
// The whole text has to be a number: "1.5x" is refused because stod uses 3 of its 4 characters.
// The finite check is needed because stod accepts "inf" and "nan". Text without a number, or out
// of range, throws and gives false; `out` may have changed even when the result is false.
bool ParseNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
// A day of game time, and a day of frames at 60 a second: a line of a script always ends.
constexpr double kMaxWaitSeconds = 86400;
// 5,184,000 frames, the limit for both "wait" and "frames".
constexpr long long kMaxFrames = 86400LL * 60;

// A stream prints a scale of 0.5 as "0.5", where std::to_string would give "0.500000".
std::string TimeScaleText() {
    std::ostringstream out;
    out << engine::Time::timeScale();
    return out.str();
}

// Refuses "2.5", since stoll stops at the point after one of three characters. Negative numbers
// pass, so the caller checks the range.
bool ParseCount(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

Script::Script(Game& game) : game_(game) {
    DefineBuiltins();
}

// The table is built on the first call, so Define works however early it is called.
std::map<std::string, Script::Command>& Script::Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

void Script::Define(const std::string& name, size_t minArgs, size_t maxArgs, Handler handler) {
    Commands()[name] = Command{minArgs, maxArgs, std::move(handler)};
}

void Script::DefineBuiltins() {
    Define("wait", 1, 1, [](Game& g, const ScriptLine& l) -> std::string {
        double s = 0;
        if (!ParseNumber(l.args[0], s) || s < 0 || s > kMaxWaitSeconds)
            return "wait needs seconds from 0 to " + std::to_string(int(kMaxWaitSeconds));
        // Zero seconds is let through, because a wait of 0 needs no frame at any time scale.
        if (s > 0 && engine::Time::timeScale() <= 0) return "wait cannot pass game time at time scale 0";
        // Estimates the frames needed at the present scale, so a hopeless wait fails at once and
        // not after millions of frames. For "wait 0" at scale 0 the division is 0/0, a NaN that
        // compares false, and the loop below then ends without a frame.
        if (s / (double(engine::Time::timeScale()) * Game::kFrame) > double(kMaxFrames))
            return "wait " + l.args[0] + " needs more than " + std::to_string(kMaxFrames) +
                   " frames at time scale " + TimeScaleText();
        // The target is in game time, so a scale of 2 halves the frames needed. The 1e-9 in the
        // loop condition absorbs rounding in the summed frame steps, which could otherwise cost
        // one frame more.
        const double target = engine::Time::time() + s;
        // The game may slow or stop time while the script waits; a wait still ends.
        for (long long n = 0; engine::Time::time() < target - 1e-9 && !engine::Application::quitRequested();
             ++n) {
            if (engine::Time::timeScale() <= 0)
                return "the game stopped time (time scale 0) during this wait";
            // The estimate above held only for the scale at the start; this catches a game that
            // slows down during the wait.
            if (n == kMaxFrames)
                return "wait " + l.args[0] + " did not pass within " + std::to_string(kMaxFrames) +
                       " frames (time scale " + TimeScaleText() + ")";
            g.Frame();
        }
        return {};
    });
    Define("frames", 1, 1, [](Game& g, const ScriptLine& l) -> std::string {
        long long n = 0;
        if (!ParseCount(l.args[0], n) || n < 0 || n > kMaxFrames)
            return "frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
        for (long long i = 0; i < n && !engine::Application::quitRequested(); ++i) g.Frame();
        return {};
    });
    Define("timescale", 1, 1, [](Game&, const ScriptLine& l) -> std::string {
        double s = 0;
        // Checked as a double: 1e39 is finite here but infinite as a float.
        if (!ParseNumber(l.args[0], s) || s < 0 || s > double(engine::Time::kMaxTimeScale))
            return "timescale needs a number from 0 to " + std::to_string(int(engine::Time::kMaxTimeScale));
        engine::Time::SetTimeScale(float(s));
        return {};
    });
    Define("key", 1, 1, [](Game& g, const ScriptLine& l) -> std::string {
        if (l.args[0] != "back") return "unknown key " + l.args[0] + " (only: back)";
        g.engine().PressBackKey();
        g.Frame();
        return {};
    });
    Define("dump", 1, 1, [](Game& g, const ScriptLine& l) -> std::string {
        std::string err;
        if (!Dump::Write(g, l.args[0], err)) return err;
        return {};
    });
    // The handler is never reached: RunText acts on the name itself. The entry is there so that
    // the lookup and the argument check accept the word.
    Define("quit", 0, 0, [](Game&, const ScriptLine&) -> std::string { return {}; });
}

// Reads the line once, with `quote` holding the open quote character or 0. For tap "A B" # x the
// command is tap, the one argument is A B without quotes, and rest is "A B" with them. A blank or
// comment line succeeds with an empty command.
bool Script::ParseLine(const std::string& raw, int number, ScriptLine& out, std::string& error) {
    out = ScriptLine{};
    out.number = number;
    std::string line = raw;
    // getline leaves the carriage return of a CRLF file in place, and it would become part of the
    // last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::string cur;
    char quote = 0;
    // Tells a word that has begun from none, which `cur` alone cannot: "" is an empty argument,
    // not a missing one.
    bool have = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                cur += c;
        } else if (quote == '"') {
            // Other backslashes stay as typed, so "a\n" keeps both the backslash and the n.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                cur += line[++i];
            else if (c == '"')
                quote = 0;
            else
                cur += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            have = true;
        } else if (c == '#' && !have) {
            end = i;
            break;
        } else if (c == ' ' || c == '\t') {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    // Cuts the comment off before `rest` is taken from the line.
    line.resize(end);
    if (quote) {
        error = "unclosed quote";
        return false;
    }
    if (have) words.push_back(cur);
    if (words.empty()) return true;
    out.command = words[0];
    out.args.assign(words.begin() + 1, words.end());
    // `rest` comes from the typed line, not from the words, so its quotes and inner spacing
    // survive.
    const size_t start = line.find(out.command) + out.command.size();
    const size_t restStart = line.find_first_not_of(" \t", start);
    out.rest = restStart == std::string::npos ? std::string() : line.substr(restStart);
    while (!out.rest.empty() && (out.rest.back() == ' ' || out.rest.back() == '\t')) out.rest.pop_back();
    return true;
}

// Stops at the first bad line; what earlier lines did to the game stays done. `error` is written
// only when the result is 2.
int Script::RunText(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        ScriptLine line;
        std::string perr;
        if (!ParseLine(raw, number, line, perr)) {
            error = "line " + std::to_string(number) + ": " + perr;
            return 2;
        }
        // Blank lines are skipped but already counted, so messages match the line numbers of the
        // file.
        if (line.command.empty()) continue;
        auto it = Commands().find(line.command);
        if (it == Commands().end()) {
            error = "line " + std::to_string(number) + ": unknown command " + line.command;
            return 2;
        }
        const Command& cmd = it->second;
        if (line.args.size() < cmd.minArgs || line.args.size() > cmd.maxArgs) {
            error = "line " + std::to_string(number) + ": " + line.command + " takes " +
                    (cmd.minArgs == cmd.maxArgs
                         ? std::to_string(cmd.minArgs)
                         : std::to_string(cmd.minArgs) + " to " + std::to_string(cmd.maxArgs)) +
                    " argument(s), got " + std::to_string(line.args.size());
            return 2;
        }
        // Comes after the argument check, so "quit now" is an error and not a quit.
        if (line.command == "quit") {
            quit_ = true;
            return 0;
        }
        std::string err = cmd.handler(game_, line);
        if (!err.empty()) {
            error = "line " + std::to_string(number) + ": " + err;
            return 2;
        }
        // The game itself may ask to quit during a command; the remaining lines are then dropped
        // and the run counts as a success.
        if (engine::Application::quitRequested()) {
            quit_ = true;
            return 0;
        }
    }
    return 0;
}

int Script::RunFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return 2;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str(), error);
}

}  // namespace app
