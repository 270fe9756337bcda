/*
 * Connects the account bridge's picture, name and id to the widgets that display them. Each
 * watcher looks its pages up when a value arrives, so it captures no page pointer and copes with
 * pages that are absent at that moment. Empty values are dropped, which leaves the widgets as they
 * were.
 */
#include "xiake/screens/AccountWatchers.h"

#include <filesystem>

#include "engine/SaveStore.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MyMainPage.h"
#include "xiake/screens/SetPage.h"

namespace {
// Drawn pictures are files: the avatar's sits beside the records.
std::string AvatarFolder() {
    const std::string& saves = engine::SaveStore::Folder();
    // Without a save folder the pictures go to the system's temporary directory.
    if (!saves.empty()) return saves + "/avatar";
    return (std::filesystem::temp_directory_path() / "xiake-avatar").string();
}

// A page of the scene, or null when the scene has none (looked up without the missing-page log).
template <class T>
T* Registered() {
    // The cast also gives null when the page found under that name is of another type.
    return dynamic_cast<T*>(UIManager::Instance().Find(UIManager::ClassName<T>()));
}
}  // namespace

void AccountWatchers::Add(const engine::Object* owner) {
    WeChatContral& wc = WeChatContral::Instance();
    wc.UserUrl_sprite.Subscribe(owner, "touXiang", [](const std::optional<engine::Picture>& picture) {
        if (!picture) return;
        MyMainPage* page = GameManager::Instance().mainPage.Get();
        engine::Image* main = page ? page->touXiang.Get() : nullptr;
        SetPage* set = Registered<SetPage>();
        engine::Image* setImg = set ? set->touImg.Get() : nullptr;
        // Tested before the picture is registered, so no work goes into a sprite that nothing
        // would display.
        if (!main && !setImg) return;
        const std::string key = picture->RegisterSprite(AvatarFolder());
        // An empty key means there is no sprite to use; both images then keep their present one.
        if (key.empty()) return;
        if (main) main->sprite = key;
        if (setImg) setImg->sprite = key;
    });
    wc.UserName.Subscribe(owner, "nameTF", [](const std::string& name) {
        if (name.empty()) return;
        SetPage* set = Registered<SetPage>();
        if (engine::Text* t = set ? set->nameTF.Get() : nullptr) t->text = name;
    });
    wc.UseId.Subscribe(owner, "idTF", [](const std::string& id) {
        if (id.empty()) return;
        SetPage* set = Registered<SetPage>();
        if (engine::Text* t = set ? set->idTF.Get() : nullptr) t->text = id;
        // The settings page and the withdraw page are looked up separately, so one still gets the
        // id when the other is missing.
        UIRedPanel* red = Registered<UIRedPanel>();
        if (engine::Text* t = red ? red->idTF.Get() : nullptr) t->text = "id:" + id;
    });
}
