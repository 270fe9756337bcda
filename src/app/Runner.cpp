#include "app/Runner.h"

#include <cstdio>
#include <iostream>

#include "app/Dump.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/Window.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"

namespace app {

int RunMain(const std::vector<std::string>& args) {
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::cerr << "xiake: " << error << "\n" << UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << UsageText();
        return 0;
    }
    engine::Log::SetEcho(!options->headless);
    Game game(*options);
    if (!game.Boot(error)) {
        std::cerr << "xiake: start-up failed: " << error << "\n";
        if (!options->dump.empty()) Dump::Write(game, options->dump, error);
        return 1;
    }
    int status = 0;
    if (options->headless) {
        if (!options->script.empty()) {
            Script script(game);
            status = script.RunFile(options->script, error);
            if (status != 0) std::cerr << "xiake: " << options->script << ": " << error << "\n";
        } else {
            // Without a script, show that the game runs: two seconds of frames.
            for (int i = 0; i < 120; ++i) game.Frame();
        }
    } else {
        status = RunWindow(game, error);
        if (status != 0) std::cerr << "xiake: " << error << "\n";
    }
    // Quitting writes what is queued; records that still cannot be written are reported by the status.
    if (!engine::SaveStore::Flush()) {
        std::string ids;
        for (const std::string& id : engine::SaveStore::PendingIds()) ids += (ids.empty() ? "" : ", ") + id;
        std::cerr << "xiake: unsaved records: " << ids << "\n";
        if (status == 0) status = kUnsavedStatus;
    }
    if (!options->dump.empty()) {
        std::string dumpError;
        if (!Dump::Write(game, options->dump, dumpError)) {
            std::cerr << "xiake: " << dumpError << "\n";
            if (status == 0) status = 1;
        }
    } else if (options->headless && options->script.empty()) {
        std::cout << Dump::Build(game).dump(2) << "\n";
    }
    return status;
}

}  // namespace app
