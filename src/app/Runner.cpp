/*
 * Runs the program from its arguments to its exit status: parse, boot, run a script, a fixed
 * number of frames or the window, then drain the saves and write the dump. Errors go to the
 * standard error stream. The first failure decides the status, and later ones are printed without
 * replacing it.
 */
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
#include "engine/render/SceneRenderer.h"

namespace app {

std::string HeadlessSummary(Game& game) {
    // The lookups below rely on Build setting these keys every time: reading a missing key from a
    // constant JSON object is undefined. Pages must be strings, or get throws.
    const engine::OrderedJson d = Dump::Build(game);
    std::string pages;
    for (const auto& p : d["pages"]) pages += (pages.empty() ? "" : ", ") + p.get<std::string>();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", d["time"].get<double>());
    return "xiake ran " + std::string(seconds) + " s headless (" + std::to_string(d["frame"].get<int64_t>()) +
           " frames).\n" + "  pages on screen: " + (pages.empty() ? "none" : pages) + "\n" +
           "  game clock: " +
           (d["clock"].is_string() ? d["clock"].get<std::string>() : "not set (no server time yet)") + "\n" +
           "  save folder: " + game.options().saveDir + "\n" +
           "The whole state as JSON: --dump FILE. A window without a display: xvfb-run -a ./run.sh\n";
}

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
    // The log is echoed only in window runs.
    engine::Log::SetEcho(!options->headless);
    engine::SceneRenderer::SetShowSpriteNames(options->spriteNames);
    // The game copies the options, so the local ones stay usable. Its destructor runs on each
    // return from here on.
    Game game(*options);
    if (!game.Boot(error)) {
        std::cerr << "xiake: start-up failed: " << error << "\n";
        // The engine exists even after a failed boot, so the state reached so far can still be
        // dumped.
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
    if (!engine::SaveStore::Drain()) {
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
        std::cout << HeadlessSummary(game);
    }
    return status;
}

}  // namespace app
