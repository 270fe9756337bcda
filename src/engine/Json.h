#pragma once
// The engine's JSON service. Game code reaches nlohmann-json only through this header.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
}  // namespace engine
