#include "xiake/framework/ui/UIGuidePanel.h"

#include <string>

#include "engine/Log.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/GuideFingerHook.h"

void UIGuidePanel::Awake() {
    engine::Handle<UIGuidePanel> self(this);
    GuideFingerHook& hook = GuideFingerHook::Instance();
    hook.hideCall = [self] {
        if (UIGuidePanel* g = self.Get()) g->HideCall();
    };
    hook.showCall = [self] {
        if (UIGuidePanel* g = self.Get()) g->ShowCall();
    };
}

void UIGuidePanel::InitIndex() {
    const auto& flags = GameData::Instance().playerInfo.guiBList;
    if (!flags.empty() && flags[0]) guiIndex = 0;
}

void UIGuidePanel::ToNextGuide() {
    GameManager& gm = GameManager::Instance();
    gm.isGui = true;
    guiIndex += 1;
    GameData::Instance().SaveOneMai("FirstEnterGuide", std::to_string(guiIndex));
    if (guiIndex >= 0 && size_t(guiIndex) < guiList.size() && guiList[size_t(guiIndex)]) {
        LogTarget("引导步骤", guiList[size_t(guiIndex)].Get());
        return;
    }
    gm.isGui = false;
    engine::Log::Info("引导结束");
}

void UIGuidePanel::ShowWithHand(bool isUi, engine::RectTransform* start, engine::RectTransform* end) {
    if (isUi) {
        const size_t i = size_t(guiIndex);
        StartFingerAnim(guiIndex >= 0 && i < handList.size() ? handList[i].Get() : nullptr);
    } else {
        StartFingerAnimHuaDong(start, end);
    }
}

void UIGuidePanel::StartFingerAnim(engine::RectTransform* target) {
    GameManager::Instance().isGui = true;
    LogTarget("引导点击", target);
}

void UIGuidePanel::StartFingerAnimHuaDong(engine::RectTransform* fir, engine::RectTransform* tar) {
    GameManager::Instance().isGui = true;
    LogTarget("引导滑动", fir);
    if (tar) LogTarget("引导滑动到", tar);
}

void UIGuidePanel::CloseFingerAnim() {
    GameManager::Instance().isGui = false;
}

void UIGuidePanel::DealShowCall(std::function<void()> c) {
    GameManager::Instance().isGui = true;
    ruoCall = std::move(c);
    if (ruoCall) ruoCall();
}

void UIGuidePanel::DealHideCall() {
    GameManager::Instance().isGui = false;
    ruoCall = {};
}

void UIGuidePanel::HideCall() {}

void UIGuidePanel::ShowCall() {
    if (GameManager::Instance().isGui && ruoCall) ruoCall();
}

void UIGuidePanel::LogTarget(const char* what, const engine::RectTransform* target) {
    engine::Log::Info(std::string(what) + ": " + (target ? target->gameObject()->Path() : std::string("无")));
}
