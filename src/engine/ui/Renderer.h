#pragma once
// Base of the world renderers (sprites, skeleton meshes). Draw order: sorting layer (by the position of its
// name in the layer table, bottom first), then sortingOrder, then the order in which they were enabled. The
// layer table starts as {"Default"}; a name not in the table sorts as "Default". A disabled renderer draws
// nothing.
//
// Renderers register themselves while enabled on an active object (OnEnable to OnDisable, which destruction
// always runs first), so the scene renderer walks this list instead of searching the scene by type every
// frame; kind() tells the drawer what it holds. Subclasses that override OnEnable or OnDisable call the base.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Material.h"

namespace engine {

class Engine;

class Renderer : public Component {
  public:
    enum class Kind { Other, Sprite, Skeleton };

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> material;

    // The layer's position in the table (0 for "Default" and unknown names).
    int sortingLayerValue() const { return LayerValue(sortingLayerName); }

    ~Renderer() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual Kind kind() const { return Kind::Other; }
    // Increases with every enabling; orders renderers of the same layer and order.
    uint64_t enableSerial() const { return enableSerial_; }
    // The registered renderers of `engine`, in the order they were enabled (`out` is replaced).
    static void Registered(const Engine& engine, std::vector<Renderer*>& out);
    static size_t registeredCount();

    // Layer names bottom to top; "Default" goes first when missing.
    static void SetSortingLayers(std::vector<std::string> names);
    static const std::vector<std::string>& sortingLayers();
    static int LayerValue(std::string_view name);

  private:
    uint64_t enableSerial_ = 0;
    bool registered_ = false;
};

}  // namespace engine
