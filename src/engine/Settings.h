#pragma once
// Settings of the build and the desktop stand-ins, read from assets/settings.json (or a file the runner
// names). Values that must not be literals in code (save password, salt, vector; server address; platform)
// live here.
#include <string>

#include "engine/Json.h"

namespace engine {

class Settings {
  public:
    // Loads the file; returns false (and logs) when it is missing or not JSON, leaving the previous values.
    static bool Load(const std::string& path);
    static void SetRoot(Json root);
    static const Json& Root();
    // Value at a dotted path ("save.password"); the default when absent or of another type.
    static std::string String(const std::string& path, const std::string& def = {});
    static double Number(const std::string& path, double def = 0);
    static bool Bool(const std::string& path, bool def = false);
    static bool Has(const std::string& path);
    // Sets the value at a dotted path, making the objects on the way (replacing a non-object there).
    static void Set(const std::string& path, Json value);
};

}  // namespace engine
