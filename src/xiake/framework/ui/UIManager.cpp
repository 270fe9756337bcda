/*
 * Keeps one live page per class name and opens, finds or destroys pages by that name. The
 * templates in the header turn a type into its name and pass it to the functions here. Showing by
 * name swaps the current Normal page, while showing from a path builds a missing page and leaves
 * currentNormalUI alone.
 */
#include "xiake/framework/ui/UIManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"

std::string UIManager::ClassNameOf(const UIBase& page) {
    return DemangledTypeName(typeid(page).name());
}

bool UIManager::Register(UIBase* page) {
    if (!page) return false;
    const std::string name = ClassNameOf(*page);
    // The same page may register again, and an entry whose page is gone does not count as taken,
    // so a new page can replace it.
    if (UIBase* existing = Find(name); existing && existing != page) {
        engine::Log::Error("UI重复注册,已跳过: " + name + " (" + page->gameObject()->name() + ")");
        return false;
    }
    m_AllUIs[name] = page;
    return true;
}

UIBase* UIManager::Find(const std::string& className) const {
    auto it = m_AllUIs.find(className);
    return it == m_AllUIs.end() ? nullptr : it->second.Get();
}

UIBase* UIManager::Lookup(const std::string& className) const {
    UIBase* page = Find(className);
    if (!page) engine::Log::Error(className + "  此UI不存在，请仔细查看。");
    return page;
}

void UIManager::ShowRegistered(const std::string& className) {
    UIBase* page = Lookup(className);
    if (!page) return;
    if (page->type == UIType::Normal) {
        // Hide has to come before Show: a page that is already current is then closed and reopened
        // rather than left hidden. Other kinds do not touch currentNormalUI.
        if (UIBase* current = currentNormalUI.Get()) current->Hide();
        currentNormalUI = page;
    }
    page->Show();
    page->Refresh();
}

void UIManager::DestroyRegistered(const std::string& className) {
    auto it = m_AllUIs.find(className);
    if (it == m_AllUIs.end()) return;
    // The pointer is read first because erase invalidates the iterator. The entry goes even when
    // its page is already gone.
    UIBase* page = it->second.Get();
    m_AllUIs.erase(it);
    if (page) engine::Destroy(page->gameObject());
}

UIBase* UIManager::ShowFromPath(const std::string& className, const std::string& path, UIType kind,
                                UIBase* (*pageOf)(engine::GameObject*)) {
    // Uses Find, not Lookup, because a missing page is normal here and should not be logged.
    UIBase* page = Find(className);
    if (!page) {
        engine::GameObject* parent = nullptr;
        switch (kind) {
            case UIType::Normal:
                parent = normalRoot.Get();
                break;
            case UIType::Fixed:
                parent = fixedRoot.Get();
                break;
            case UIType::PopUp:
                parent = popupRoot.Get();
                break;
            case UIType::None:
                parent = root.Get();
                break;
        }
        // The template's own anchored position, size and scale are kept: it is built under its parent.
        engine::GameObject* go = engine::Resources::Instantiate(path, parent);
        if (!go) {
            engine::Log::Error(className + "  此UI不存在，请仔细查看。");
            return nullptr;
        }
        page = pageOf(go);
        if (!page) {
            engine::Log::Error(className + "  此UI不存在，请仔细查看。");
            // Without the wanted component the new object would stay in the scene with nothing
            // registered to reach it.
            engine::Destroy(go);
            return nullptr;
        }
        Register(page);
    }
    page->Show();
    page->Refresh();
    return page;
}

namespace {
void CollectActivePages(engine::GameObject* go, std::vector<std::string>& out) {
    // An inactive or hidden object cuts off its whole subtree. A page is added before its
    // children, which are drawn over it.
    if (!go->activeInHierarchy() || go->hidden()) return;
    if (go->GetComponent<UIBase>()) out.push_back(go->name());
    for (size_t i = 0; i < go->childCount(); ++i) CollectActivePages(go->child(i), out);
}
}  // namespace

std::vector<std::string> UIManager::ActivePageNames() {
    std::vector<std::string> out;
    if (!engine::Engine::HasCurrent()) return out;
    // Root canvases draw by sorting order (ties in scene order), each tree in hierarchy order.
    std::vector<engine::GameObject*> roots = engine::Engine::Current().Roots();
    std::stable_sort(roots.begin(), roots.end(), [](engine::GameObject* a, engine::GameObject* b) {
        const auto* ca = a->GetComponent<engine::Canvas>();
        const auto* cb = b->GetComponent<engine::Canvas>();
        // A root without a Canvas sorts as 0, so roots with orders 0, 10, 0 come out as first,
        // third, second.
        return (ca ? ca->sortingOrder : 0) < (cb ? cb->sortingOrder : 0);
    });
    for (engine::GameObject* r : roots) CollectActivePages(r, out);
    return out;
}
