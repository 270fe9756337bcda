#pragma once
// Scene objects. A GameObject has a name, an active flag, a parent and ordered children, and owns its
// components. Root objects are owned by the Engine's scene; children by their parent.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Transform.h"

namespace engine {

class Component;
class Engine;

class GameObject : public Object {
  public:
    // Creates an object under `parent` (a root of the current engine's scene when null), as its last child.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Finds an active, non-hidden object by name anywhere, or by a path of names from a root ("a/b/c").
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Position, rotation and scale (see engine/ui/Transform.h); every object has one.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves the object under a new parent (null: a root) at `index` (-1: last). Ownership moves with it.
    void SetParent(GameObject* newParent, int index = -1);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return children_[i].get(); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path of direct children ("a/b"), like a transform lookup.
    GameObject* FindChild(std::string_view path) const;
    // Any descendant (depth first, in child order) with this name, active or not.
    GameObject* FindDescendant(std::string_view name) const;
    // "root/child/.../this".
    std::string Path() const;
    bool IsDescendantOf(const GameObject* ancestor) const;

    // Hidden objects are skipped by Find, dumps and the renderer; persistent ones survive everything (the one
    // scene is never unloaded, so this is a flag the runner reports).
    bool hidden() const { return hidden_; }
    void SetHidden(bool h) { hidden_ = h; }
    bool persistent() const { return persistent_; }
    void SetPersistent(bool p) { persistent_ = p; }
    bool pendingDestroy() const { return pendingDestroy_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t componentCount() const { return components_.size(); }
    Component* component(size_t i) const { return components_[i].get(); }

    Engine& engine() const { return *engine_; }

  private:
    friend class Engine;
    friend class Component;
    GameObject(Engine& engine, std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    std::unique_ptr<GameObject> DetachFromParent();

    Engine* engine_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool hidden_ = false;
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{this};
};

}  // namespace engine
