#pragma once
// Base of scene components of which the scene holds one. The first instance that wakes registers itself; a
// later duplicate destroys its own object. Asked for before any has woken, Instance takes the scene's active
// component of the class, or, when the scene has none, makes one on a hidden object kept for the whole run.
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

std::string DemangledTypeName(const char* mangled);

template <class T>
class MonoSingleton : public engine::Component {
  public:
    static T* Instance() {
        if (T* t = Slot().Get(); t && !Doomed(t)) return t;
        for (T* found : engine::Engine::Current().FindObjectsOfType<T>()) {
            if (Doomed(found)) continue;  // its object (or an ancestor) goes at the end of this frame
            Slot() = found;
            return found;
        }
        engine::GameObject* go = engine::GameObject::Create(DemangledTypeName(typeid(T).name()));
        go->SetHidden(true);
        go->SetPersistent(true);
        T* made = go->AddComponent<T>();
        Slot() = made;  // also when callbacks are held and Awake has not run yet
        return made;
    }
    static bool HasInstance() { return Slot().Get() != nullptr; }

    // Subclasses that override this call the base first.
    void Awake() override {
        T* registered = Slot().Get();
        if (!registered || Doomed(registered)) {
            Slot() = static_cast<T*>(this);
        } else if (registered != this) {
            engine::Destroy(gameObject());
        }
    }

  private:
    // Destroy marks only the object it is given, so an instance under a destroyed ancestor goes too.
    static bool Doomed(const engine::Component* c) {
        for (const engine::GameObject* g = c->gameObject(); g; g = g->parent())
            if (g->pendingDestroy()) return true;
        return false;
    }
    static engine::Handle<T>& Slot() {
        static engine::Handle<T> instance;
        return instance;
    }
};
