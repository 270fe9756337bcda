#include "engine/ui/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void Renderer::SetSortingLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& Renderer::sortingLayers() {
    return Layers();
}

int Renderer::LayerValue(std::string_view name) {
    const auto& l = Layers();
    const auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) return LayerValue("Default");
    return int(it - l.begin());
}

}  // namespace engine
