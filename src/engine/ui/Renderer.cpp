/*
 * Holds the list of enabled renderers, shared by all engines, and the sorting layer table.
 * OnEnable appends a renderer and stamps it from a shared counter, OnDisable or destruction
 * removes it, and Registered picks out one engine's entries in list order.
 */
#include "engine/ui/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {
// Registered renderers of every engine, in enabling order.
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t g_serial = 0;

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

Renderer::~Renderer() {
    // The list holds raw pointers, so an entry left behind would dangle.
    if (registered_) std::erase(List(), this);
}

void Renderer::OnEnable() {
    // A repeated call would otherwise list the renderer twice and change its serial.
    if (registered_) return;
    registered_ = true;
    enableSerial_ = ++g_serial;
    List().push_back(this);
}

void Renderer::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(List(), this);
}

void Renderer::Registered(const Engine& engine, std::vector<Renderer*>& out) {
    out.clear();
    for (Renderer* r : List())
        if (&r->engine() == &engine) out.push_back(r);
}

size_t Renderer::registeredCount() {
    return List().size();
}

// "Default" has to stay in the table: LayerValue falls back to it by calling itself and would
// recurse without end if it were missing.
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
