#pragma once
// The headless script language: one command a line, '#' starts a comment. A command that cannot be carried
// out stops the run with "line N: message" and exit status 2.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

class Game;

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;  // words; quoted words may hold spaces (see ParseLine)
    std::string rest;               // the raw text after the command word
};

class Script {
  public:
    // Returns an error text, or "" when the command was carried out.
    using Handler = std::function<std::string(Game&, const ScriptLine&)>;
    struct Command {
        size_t minArgs;
        size_t maxArgs;
        Handler handler;
    };

    explicit Script(Game& game);
    // Adds or replaces a command; later layers add theirs (tap, drag, screenshot, ...).
    static void Define(const std::string& name, size_t minArgs, size_t maxArgs, Handler handler);

    // Runs the file. 0: ran to its end or quit; 2: a bad line (message in `error`).
    int RunFile(const std::string& path, std::string& error);
    int RunText(const std::string& text, std::string& error);
    bool quit() const { return quit_; }

    // Splits a line into words at spaces and tabs. 'single quotes' take everything up to the next single
    // quote as it stands (a host text with double quotes, such as JSON); "double quotes" take spaces too,
    // with a backslash before a double quote or a backslash. A '#' that starts a word outside quotes starts a
    // comment; inside a word it is text ("2#3"). False, with `error`, for an unclosed quote.
    static bool ParseLine(const std::string& raw, int number, ScriptLine& out, std::string& error);

  private:
    static std::map<std::string, Command>& Commands();
    static void DefineBuiltins();
    Game& game_;
    bool quit_ = false;
};

}  // namespace app
