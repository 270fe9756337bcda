#pragma once
// The runner's dump: one JSON object describing the final state (frame, time, clock, records, memory, prefs,
// pages, texts, host, toasts, sounds, log). Sections that belong to later layers are filled by providers.
#include <functional>
#include <string>

#include "engine/Json.h"

namespace app {

class Game;

class Dump {
  public:
    using Provider = std::function<engine::Json()>;
    // Sets the provider of one key; keys without a provider dump as their empty value.
    static void SetProvider(const std::string& key, Provider provider);
    static void ClearProviders();
    static engine::OrderedJson Build(Game& game);
    static bool Write(Game& game, const std::string& path, std::string& error);
};

// Wires the engine's services (save folder, host, game server) and the dump providers for a game.
bool ConfigureServices(Game& game, std::string& error);

}  // namespace app
