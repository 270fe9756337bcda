/*
 * Keeps one lookup function for the whole program and answers sprite queries through it.
 */
#include "engine/ui/SpriteCatalog.h"

namespace engine {
namespace {
SpriteCatalog::Lookup& Current() {
    // Built on first use, so it is ready even for calls made during static initialization.
    static SpriteCatalog::Lookup lookup;
    return lookup;
}
}  // namespace

void SpriteCatalog::SetLookup(Lookup lookup) {
    Current() = std::move(lookup);
}

std::optional<SpriteInfo> SpriteCatalog::Find(const std::string& name) {
    if (name.empty() || !Current()) return std::nullopt;
    return Current()(name);
}

}  // namespace engine
