#pragma once
// Base of the world renderers (sprites, skeleton meshes). Draw order: sorting layer (by the position of its
// name in the layer table, bottom first), then sortingOrder, then scene order. The layer table starts as
// {"Default"}; a name not in the table sorts as "Default". A disabled renderer draws nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Material.h"

namespace engine {

class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> material;

    // The layer's position in the table (0 for "Default" and unknown names).
    int sortingLayerValue() const { return LayerValue(sortingLayerName); }

    // Layer names bottom to top; "Default" goes first when missing.
    static void SetSortingLayers(std::vector<std::string> names);
    static const std::vector<std::string>& sortingLayers();
    static int LayerValue(std::string_view name);
};

}  // namespace engine
