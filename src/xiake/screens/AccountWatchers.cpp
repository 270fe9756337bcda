#include "xiake/screens/AccountWatchers.h"

#include <filesystem>

#include "engine/SaveStore.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MyMainPage.h"

namespace {
// Drawn pictures are files: the avatar's sits beside the records.
std::string AvatarFolder() {
    const std::string& saves = engine::SaveStore::Folder();
    if (!saves.empty()) return saves + "/avatar";
    return (std::filesystem::temp_directory_path() / "xiake-avatar").string();
}
}  // namespace

void AccountWatchers::Add(const engine::Object* owner) {
    WeChatContral& wc = WeChatContral::Instance();
    wc.UserUrl_sprite.Subscribe(owner, "touXiang", [](const std::optional<engine::Picture>& picture) {
        if (!picture) return;
        MyMainPage* page = GameManager::Instance().mainPage.Get();
        engine::Image* img = page ? page->touXiang.Get() : nullptr;
        if (!img) return;
        const std::string key = picture->RegisterSprite(AvatarFolder());
        if (!key.empty()) img->sprite = key;
    });
    wc.UseId.Subscribe(owner, "idTF", [](const std::string& id) {
        if (id.empty()) return;
        UIRedPanel* red = UIManager::Instance().Find(UIManager::ClassName<UIRedPanel>())
                              ? UIManager::GetBase<UIRedPanel>()
                              : nullptr;
        if (engine::Text* t = red ? red->idTF.Get() : nullptr) t->text = "id:" + id;
    });
}
