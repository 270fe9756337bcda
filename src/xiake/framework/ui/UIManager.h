#pragma once
// The registry of pages by class name: the one place that finds and opens pages. Made on first use; UIRoot
// fills it when it starts.
//
// Show<T> opens the page registered under T's class name: a Normal page first hides the current Normal page
// (even when that is this same page) and becomes current; then the page gets Show and Refresh. GetBase<T>
// only finds it (pages that open themselves, such as the dialog, are reached this way). An unregistered
// class is logged: class name + "  此UI不存在，请仔细查看。"; Show then does nothing and GetBase gives null.
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "xiake/framework/core/CSingleton.h"
#include "xiake/framework/core/MonoSingleton.h"
#include "xiake/framework/ui/UIBase.h"

namespace engine {
class Camera;
}

class UIManager : public CSingleton<UIManager> {
  public:
    // Pages by class name.
    std::map<std::string, engine::Handle<UIBase>> m_AllUIs;
    // The Normal page shown last.
    engine::Handle<UIBase> currentNormalUI;
    // Parents of pages made from templates (the path form of Show); nothing sets them, so such pages go to
    // the top of the scene.
    engine::Handle<engine::GameObject> root, fixedRoot, normalRoot, popupRoot;
    engine::Handle<engine::Camera> uiCamera;

    template <class T>
    static std::string ClassName() {
        return DemangledTypeName(typeid(T).name());
    }
    // The class name a page is registered under: that of its most derived class.
    static std::string ClassNameOf(const UIBase& page);

    // Registers `page` under its class name. A class registered already keeps its first page; the duplicate
    // is logged and skipped (false).
    bool Register(UIBase* page);
    // The live page registered under `className`, or null (no log).
    UIBase* Find(const std::string& className) const;

    template <class T>
    static void Show() {
        Instance().ShowRegistered(ClassName<T>());
    }
    template <class T>
    static T* GetBase() {
        return dynamic_cast<T*>(Instance().Lookup(ClassName<T>()));
    }
    // The page's Refresh; nothing when not registered.
    template <class T>
    static void Refresh() {
        if (UIBase* p = Instance().Find(ClassName<T>())) p->Refresh();
    }
    // Removes the page from the registry and destroys its object; nothing when not registered.
    template <class T>
    static void Destroy() {
        Instance().DestroyRegistered(ClassName<T>());
    }
    // Shows the registered page, or else one made from the template at `path` under the root of its kind
    // (registered then); then Show and Refresh, without the Normal replacement. Null when neither exists.
    template <class T>
    static T* Show(const std::string& path, UIType kind) {
        return dynamic_cast<T*>(Instance().ShowFromPath(
            ClassName<T>(), path, kind,
            [](engine::GameObject* go) { return static_cast<UIBase*>(go->GetComponent<T>()); }));
    }

    // Object names of the active pages, bottom to top (the order they are drawn in).
    static std::vector<std::string> ActivePageNames();

    // Non-template parts of the operations above.
    void ShowRegistered(const std::string& className);
    UIBase* Lookup(const std::string& className) const;
    void DestroyRegistered(const std::string& className);
    UIBase* ShowFromPath(const std::string& className, const std::string& path, UIType kind,
                         UIBase* (*pageOf)(engine::GameObject*));
};
