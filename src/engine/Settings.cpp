/*
 * Keeps one JSON object for the whole process and answers typed reads from it by dotted path. Load
 * and SetRoot replace the whole object, Set changes one value in place, and the typed readers go
 * through Lookup, giving the caller's default on a missing key or another type.
 */
#include "engine/Settings.h"

#include <sstream>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {
Json& RootRef() {
    static Json root = Json::object();
    return root;
}

// For "save.password" it steps from the root to "save", then to "password"; an array or a scalar
// on the way ends the walk with null. The pointer leads into the shared root, so it must not be
// kept across Load, SetRoot or Set.
const Json* Lookup(const std::string& path) {
    const Json* node = &RootRef();
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '.')) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}
}  // namespace

bool Settings::Load(const std::string& path) {
    auto text = Assets::ReadFile(path);
    if (!text) {
        Log::Error("settings file missing: " + path);
        return false;
    }
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("settings file is not a JSON object: " + path);
        return false;
    }
    RootRef() = std::move(parsed);
    return true;
}

void Settings::SetRoot(Json root) {
    RootRef() = std::move(root);
}
const Json& Settings::Root() {
    return RootRef();
}

std::string Settings::String(const std::string& path, const std::string& def) {
    const Json* n = Lookup(path);
    return n && n->is_string() ? n->get<std::string>() : def;
}

double Settings::Number(const std::string& path, double def) {
    const Json* n = Lookup(path);
    return n && n->is_number() ? n->get<double>() : def;
}

bool Settings::Bool(const std::string& path, bool def) {
    const Json* n = Lookup(path);
    return n && n->is_boolean() ? n->get<bool>() : def;
}

bool Settings::Has(const std::string& path) {
    return Lookup(path) != nullptr;
}

void Settings::Set(const std::string& path, Json value) {
    Json* node = &RootRef();
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '.')) {
        // A key that operator[] has just added is null, so the next pass makes it an object here.
        if (!node->is_object()) *node = Json::object();
        node = &(*node)[part];
    }
    *node = std::move(value);
}

}  // namespace engine
