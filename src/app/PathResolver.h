#pragma once
// Finds the object a script names. A path is an object name, or names joined by "/" where each may be any
// descendant of the one before ("newHBPage/kaiBt"). Only active, non-hidden objects count; when several
// match, the first in scene order (depth first, children in order) wins, trying every match of a name
// before giving up on the rest of the path.
#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class PathResolver {
  public:
    // The object, or null with `error` saying why: a bad path, no object of that name (under the one
    // before), or an object that exists but is not active or is hidden.
    static engine::GameObject* Resolve(engine::Engine& engine, std::string_view path, std::string& error);
};

}  // namespace app
