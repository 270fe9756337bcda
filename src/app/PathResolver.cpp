/*
 * Looks up a scene object by its path and, when that fails, works out the reason. Split cuts the
 * path into names, and Find tries each root in turn with Match and Below, which call each other to
 * walk the tree. A strict search passes over inactive and hidden objects. Resolve runs it first,
 * and repeats the search without that limit only to explain a failure.
 */
#include "app/PathResolver.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace app {
namespace {

using engine::GameObject;

// The names are views into the path, so they are valid only while its text lives. Empty names are
// refused, whether from an empty path, a leading or trailing slash, or two slashes in a row.
bool Split(std::string_view path, std::vector<std::string_view>& names) {
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view name =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (name.empty()) return false;
        names.push_back(name);
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool Visible(const GameObject* go, bool strict) {
    return !strict || (go->activeSelf() && !go->hidden());
}

GameObject* Below(GameObject* go, const std::vector<std::string_view>& names, size_t k, bool strict);

// The first object named names[k] at or below `go` (depth first) from which the rest of the path resolves.
GameObject* Match(GameObject* go, const std::vector<std::string_view>& names, size_t k, bool strict) {
    if (!Visible(go, strict)) return nullptr;  // nothing below an inactive or hidden object counts either
    if (go->name() == names[k]) {
        if (k + 1 == names.size()) return go;
        // A match whose remaining names fail is not the end: the search goes on below for the same
        // name, so a deeper object of that name gets its turn.
        if (GameObject* found = Below(go, names, k + 1, strict)) return found;
    }
    return Below(go, names, k, strict);
}

GameObject* Below(GameObject* go, const std::vector<std::string_view>& names, size_t k, bool strict) {
    for (size_t i = 0; i < go->childCount(); ++i)
        if (GameObject* found = Match(go->child(i), names, k, strict)) return found;
    return nullptr;
}

// Uses only the first count names, which lets the caller test shorter and shorter beginnings of a
// path.
GameObject* Find(engine::Engine& engine, const std::vector<std::string_view>& names, size_t count,
                 bool strict) {
    const std::vector<std::string_view> prefix(names.begin(), names.begin() + long(count));
    for (size_t i = 0; i < engine.rootCount(); ++i)
        if (GameObject* found = Match(engine.root(i), prefix, 0, strict)) return found;
    return nullptr;
}

}  // namespace

GameObject* PathResolver::Resolve(engine::Engine& engine, std::string_view path, std::string& error) {
    std::vector<std::string_view> names;
    if (!Split(path, names)) {
        error = path.empty() ? "an empty path" : "bad path " + std::string(path) + ": an empty name";
        return nullptr;
    }
    if (GameObject* found = Find(engine, names, names.size(), true)) return found;

    // Say why: the object is there but switched off or hidden, or which name has no match.
    if (GameObject* any = Find(engine, names, names.size(), false)) {
        // A hidden parent hides its children, so the whole chain is searched. If none is hidden,
        // an inactive object must have stopped the strict search.
        for (const GameObject* g = any; g; g = g->parent())
            if (g->hidden()) {
                error = std::string(path) + ": " + any->Path() + " is hidden";
                return nullptr;
            }
        error = std::string(path) + ": " + any->Path() + " is not active";
        return nullptr;
    }
    // Finds the longest beginning that exists. If a/b/c fails and a/b is found, known is 2 and the
    // message names c under the object found for a/b. At 0 even the first name is missing.
    size_t known = names.size() - 1;
    while (known > 0 && !Find(engine, names, known, false)) --known;
    if (known == 0) {
        error = "no object named " + std::string(names[0]);
    } else {
        GameObject* parent = Find(engine, names, known, false);
        error = "no object named " + std::string(names[known]) + " under " + parent->Path();
    }
    if (names.size() > 1) error += " (path " + std::string(path) + ")";
    return nullptr;
}

}  // namespace app
