#pragma once
// One running game: the engine with its services set up from the options, and the scene built and woken.
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/Engine.h"

namespace host {
class Host;
class GameServer;
}  // namespace host

namespace app {

class Game {
  public:
    explicit Game(Options options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Sets up the services, builds the scene and wakes it. False (with `error`) when start-up cannot go on.
    bool Boot(std::string& error);
    // One frame of the fixed headless step (exactly 1/60 s) or of the given real duration.
    void Frame(double dt = kFrame);
    engine::Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }
    host::Host* host() { return host_.get(); }
    host::GameServer* server() { return server_.get(); }
    // Set by ConfigureServices.
    void SetHost(std::unique_ptr<host::Host> h);
    void SetServer(std::unique_ptr<host::GameServer> s);

    static constexpr double kFrame = 1.0 / 60.0;

  private:
    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<host::Host> host_;
    std::unique_ptr<host::GameServer> server_;
};

}  // namespace app
