/*
 * Keeps the tree of objects and the active state that decides which components get callbacks. Each
 * object is owned by its parent's child list, or by the engine's root list when it has no parent,
 * and moves between lists as a unique_ptr. A change of active state or parent ends in
 * RefreshActive, which updates the pass lists, wakes or disables the components and then descends.
 * Callbacks can change the state midway, so it is checked again after them.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameCode.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, each in reverse order of creation.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& e = parent ? parent->engine() : Engine::Current();
    std::unique_ptr<GameObject> go(new GameObject(e, std::move(name)));
    GameObject* raw = go.get();
    if (parent) {
        raw->parent_ = parent;
        // Set directly, not through RefreshActive: a new object has no components to notify, but
        // must start inactive under an inactive parent.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(go));
    } else {
        e.rootList().push_back(std::move(go));
    }
    return raw;
}

namespace {
GameObject* FindByName(GameObject* go, std::string_view name) {
    // An inactive, hidden or dying object takes its whole subtree out of the search.
    if (!go->activeInHierarchy() || go->hidden() || go->pendingDestroy()) return nullptr;
    if (go->name() == name) return go;
    for (size_t i = 0; i < go->childCount(); ++i)
        if (GameObject* f = FindByName(go->child(i), name)) return f;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine& e = Engine::Current();
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (size_t i = 0; i < e.rootCount(); ++i)
            if (GameObject* f = FindByName(e.root(i), nameOrPath)) return f;
        return nullptr;
    }
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    // Several roots may share a name: for "A/B/C", if B/C is not found under one A, the next A is
    // tried.
    for (size_t i = 0; i < e.rootCount(); ++i) {
        GameObject* r = e.root(i);
        if (r->name() != first || r->hidden() || !r->activeInHierarchy()) continue;
        GameObject* f = r->FindChild(rest);
        if (f && f->activeInHierarchy()) return f;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : components_) engine_->RefreshPasses(c.get());
    const bool held = engine_->callbacksHeld();
    if (now) {
        // Indexed, since a callback may add a component and reallocate the vector, which would
        // break an iterator.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // While callbacks are held, only flags and pass lists change; awoken_ stays false, so
            // Awake is still due.
            if (held) break;
            if (!c->awoken_) {
                c->awoken_ = true;
                Guard("Awake", c, [c] { c->Awake(); });
            }
            if (!activeInHierarchy_) return;  // a callback deactivated us again
            if (c->enabled_ && !c->enableCalled_) engine_->OnComponentEnabled(c);
            if (!activeInHierarchy_) return;
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->enableCalled_) {
                // Cleared before the call, so a nested deactivation does not run OnDisable twice.
                c->enableCalled_ = false;
                Guard("OnDisable", c, [c] { c->OnDisable(); });
            }
            engine_->OnComponentLeftActive(c);
            if (activeInHierarchy_) return;  // a callback activated us again
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActive(activeInHierarchy_);
        // A callback further down switched this object again; that nested call has walked the
        // children itself, so this walk is out of date.
        if (activeInHierarchy_ != now) return;
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    transform_.OnComponentAttached(raw);
    engine_->RegisterComponent(raw);
    if (activeInHierarchy_ && !engine_->callbacksHeld()) {
        raw->awoken_ = true;
        Guard("Awake", raw, [raw] { raw->Awake(); });
        // Awake may have disabled, deactivated or destroyed the component, so each is checked
        // before it is enabled.
        if (raw->enabled_ && !raw->enableCalled_ && raw->gameObject_->activeInHierarchy_ &&
            !raw->pendingDestroy_)
            engine_->OnComponentEnabled(raw);
    }
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : engine_->rootList();
    // From the back: teardown and pooled objects leave from the end, so this is constant time for them.
    auto rit = std::find_if(list.rbegin(), list.rend(), [this](auto& p) { return p.get() == this; });
    if (rit == list.rend()) return nullptr;
    // base() of a reverse iterator points one past its element, so one more step gives the element
    // itself: for the last of 3, begin + 2.
    auto it = std::next(rit).base();
    // The caller becomes the owner, and dropping the result destroys the object. parent_ still
    // names the old parent.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* newParent, int index) {
    // An object moved under itself or its own descendant would form a loop of owners cut off from
    // the roots.
    if (newParent == this || (newParent && newParent->IsDescendantOf(this))) return;
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;
    parent_ = newParent;
    auto& list = newParent ? newParent->children_ : engine_->rootList();
    if (index < 0 || size_t(index) > list.size()) index = int(list.size());
    list.insert(list.begin() + index, std::move(self));
    // Runs last, so callbacks see the object in its new place. A move between two active parents
    // fires none.
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->rootList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_->rootList();
    int cur = siblingIndex();
    if (cur < 0) return;
    std::unique_ptr<GameObject> self = std::move(list[size_t(cur)]);
    list.erase(list.begin() + cur);
    // The index applies to the list without this object: moving A in [A, B, C] to 2 gives [B, C,
    // A]. A negative or too large index means the end.
    if (index < 0 || size_t(index) > list.size()) index = int(list.size());
    list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    // An empty path yields this object. Each level settles on the first live child of that name,
    // with no return to a later twin.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->pendingDestroy_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    // Depth first: a match deep under the first child wins over a direct second child.
    for (auto& ch : children_) {
        if (ch->name_ == name && !ch->pendingDestroy_) return ch.get();
        if (GameObject* f = ch->FindDescendant(name)) return f;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

}  // namespace engine
