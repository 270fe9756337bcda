#pragma once
// The registry of pages by class. Until the page framework registers pages, GetBase finds the scene's page of
// the class directly.
#include "engine/Engine.h"

class UIManager {
  public:
    template <class T>
    static T* GetBase() {
        return engine::Engine::Current().FindObjectOfType<T>(true);
    }
};
