/*
 * Drives the tutorial mask and a looping finger. ToNextGuide raises guiIndex and points the mask
 * at that step's target; ShowWithHand reads the same index for the finger, so it has to come
 * after. The finger animations go through BeginFinger, which raises the shared isGui flag and
 * stops the previous tween. The hint guide keeps its action in ruoCall, so the finger can be
 * hidden and placed again for as long as isGui stays true.
 */
#include "xiake/framework/ui/UIGuidePanel.h"

#include <string>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/GuideFingerHook.h"
#include "xiake/framework/ui/GuideView.h"

namespace {
// Gives null both for an index outside the list and for an empty entry, so callers need one test.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].Get() : nullptr;
}
}  // namespace

void UIGuidePanel::Awake() {
    if (!guideView) guideView = gameObject()->GetComponentInChildren<GuideView>(true);
    // The hooks sit in a shared object that can outlive this panel, so they hold a handle and do
    // nothing once the panel is gone.
    engine::Handle<UIGuidePanel> self(this);
    GuideFingerHook& hook = GuideFingerHook::Instance();
    hook.hideCall = [self] {
        if (UIGuidePanel* g = self.Get()) g->HideCall();
    };
    hook.showCall = [self] {
        if (UIGuidePanel* g = self.Get()) g->ShowCall();
    };
}

GuideView* UIGuidePanel::View() {
    return guideView.Get();
}

void UIGuidePanel::InitIndex() {
    const auto& flags = GameData::Instance().playerInfo.guiBList;
    // A clear or missing flag leaves guiIndex as it is. After a reset to 0 the next ToNextGuide
    // goes to entry 1, since it raises the index first.
    if (!flags.empty() && flags[0]) guiIndex = 0;
}

void UIGuidePanel::ToNextGuide() {
    GameManager::Instance().isGui = true;
    guiIndex += 1;
    GameData::Instance().SaveOneMai("FirstEnterGuide", std::to_string(guiIndex));
    if (!At(guiList, guiIndex)) {
        EndGuide();
        return;
    }
    // The lists can differ in length: with the three default flags, index 3 ends the guide even if
    // guiList has a fourth target.
    if (guiIndex >= int(isUiList.size())) {
        engine::Log::Warning("引导步骤 " + std::to_string(guiIndex) + " 没有 isUiList 项, 引导结束");
        EndGuide();
        return;
    }
    ShowGuideWithPar("", isUiList[size_t(guiIndex)]);
}

void UIGuidePanel::EndGuide() {
    GameManager::Instance().isGui = false;
    CloseGuideView();
    CloseFingerAnim();
}

void UIGuidePanel::ShowGuideWithPar(const std::string& p, bool isUi) {
    UIBase::Show();
    GuideView* view = View();
    if (!view) return;
    view->gameObject()->SetActive(true);
    engine::RectTransform* target = At(guiList, guiIndex);
    if (isUi)
        view->SetTargetRect(target);
    else
        view->SetTargetRectWorld(target);
    if (engine::Text* t = tipTF.Get()) t->text = p;
}

void UIGuidePanel::ShowWithHand(bool isUi, engine::RectTransform* start, engine::RectTransform* end) {
    if (!isUi) {
        StartFingerAnimHuaDong(start, end);
        return;
    }
    if (engine::RectTransform* target = At(handList, guiIndex)) {
        StartFingerAnim(target, {});
        return;
    }
    // When ToNextGuide has just ended the guide, isGui is already false and a finger request that
    // follows ends quietly; the warning is for a guide still running.
    if (GameManager::Instance().isGui)
        engine::Log::Warning("引导步骤 " + std::to_string(guiIndex) + " 没有手指目标, 引导结束");
    EndGuide();
}

void UIGuidePanel::ShowGuideView(engine::RectTransform* rect, const std::string& p) {
    if (GuideView* view = View()) {
        view->gameObject()->SetActive(true);
        view->SetTargetRect(rect);
    }
    if (engine::Text* t = tipTF.Get()) t->text = p;
}

void UIGuidePanel::ShowGuideViewLeftUp(engine::RectTransform* rect) {
    UIBase::Show();
    if (GuideView* view = View()) {
        view->gameObject()->SetActive(true);
        view->SetTargetRectLeftUp(rect);
    }
}

void UIGuidePanel::CloseGuideView() {
    if (GuideView* view = View()) view->gameObject()->SetActive(false);
}

void UIGuidePanel::CloseOnlyGuideView() {
    CloseGuideView();
    if (engine::Image* f = finger.Get()) f->gameObject()->SetActive(false);
}

// Raises the flag even when there is no finger. The old tween has to be killed because it loops
// without end and would fight the new one over the position; this also stops the tween that
// CloseOnlyGuideView leaves behind.
engine::Image* UIGuidePanel::BeginFinger() {
    GameManager::Instance().isGui = true;
    engine::Image* f = finger.Get();
    if (!f) return nullptr;
    f->gameObject()->SetActive(true);
    tween.Kill();
    return f;
}

engine::Vector3 UIGuidePanel::FingerLocal(const engine::RectTransform& target) const {
    // Goes through world space because target and finger can have different parents.
    const engine::Vector3 world = target.gameObject()->transform().position();
    const engine::Image* f = finger.Get();
    const engine::GameObject* parent = f ? f->gameObject()->parent() : nullptr;
    return parent ? parent->transform().InverseTransformPoint(world) : world;
}

void UIGuidePanel::StartFingerAnim(engine::RectTransform* target, engine::Vector3 offset) {
    if (!target) {
        engine::Log::Warning("引导手指没有目标");
        return;
    }
    StartFingerAnim(target->gameObject()->transform().position(), offset);
}

void UIGuidePanel::StartFingerAnim(engine::Vector3 pos, engine::Vector3 offset) {
    engine::Image* f = BeginFinger();
    if (!f) return;
    engine::GameObject* go = f->gameObject();
    // Placed in world space, then read back in local space so that kTapMove counts in the parent's
    // units: from (100, 50) the finger moves to (120, 30) and back, 1 s per round.
    go->transform().SetPosition(pos + offset);
    const engine::Vector3 from = go->transform().localPosition();
    tween = engine::UITweens::DOLocalMove(go, from + kTapMove, kTapTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void UIGuidePanel::StartFingerAnimHuaDong(engine::RectTransform* fir, engine::RectTransform* tar) {
    if (!tar) {
        StartFingerAnimHuaDong(fir);
        return;
    }
    // FingerLoop calls the function before it returns and does not keep it, so the captured
    // pointer is not used later. Restart jumps back to the first cell, so the swipe runs one way
    // only.
    FingerLoop(
        fir, [this, tar](engine::Vector3) { return FingerLocal(*tar); }, kSwipeTime,
        engine::LoopType::Restart);
}

void UIGuidePanel::StartFingerAnimHuaDong(engine::RectTransform* fir) {
    FingerLoop(
        fir, [](engine::Vector3 from) { return from + kBounceMove; }, kTapTime, engine::LoopType::Yoyo);
}

void UIGuidePanel::FingerLoop(engine::RectTransform* fir,
                              const std::function<engine::Vector3(engine::Vector3)>& to, float seconds,
                              engine::LoopType loop) {
    if (!fir) {
        engine::Log::Warning("引导手指没有目标");
        return;
    }
    engine::Image* f = BeginFinger();
    if (!f) return;
    engine::GameObject* go = f->gameObject();
    const engine::Vector3 from = FingerLocal(*fir);
    go->transform().SetLocalPosition(from);
    // The end point is worked out once here; a target that moves later is not followed.
    tween = engine::UITweens::DOLocalMove(go, to(from), seconds).SetLoops(-1, loop);
}

void UIGuidePanel::HideFinger() {
    engine::Image* f = finger.Get();
    if (!f || !f->gameObject()->activeSelf()) return;
    f->gameObject()->SetActive(false);
    tween.Kill();
}

void UIGuidePanel::CloseFingerAnim() {
    GameManager::Instance().isGui = false;
    HideFinger();
}

void UIGuidePanel::DealShowCall(std::function<void()> c) {
    GameManager::Instance().isGui = true;
    ruoCall = std::move(c);
    if (ruoCall) ruoCall();
}

void UIGuidePanel::DealHideCall() {
    GameManager::Instance().isGui = false;
    ruoCall = {};
    HideFinger();
}

// Keeps isGui and ruoCall, unlike DealHideCall, so that ShowCall can place the finger again.
void UIGuidePanel::HideCall() {
    HideFinger();
}

void UIGuidePanel::ShowCall() {
    if (GameManager::Instance().isGui && ruoCall) ruoCall();
}
