/*
 * Runs the money god's draw. RandomProgress checks the video count, fixes the amount, hides the
 * digit texts and puts a pooled reel over each. Stopping reels report through MoneyGodNumEvent to
 * OnReelStopped, which counts them and, at the last one, shows the digits and hands the amount to
 * MoneyGodData; Paid then resets the display. The members count, nowProgress and temp carry the
 * draw across these calls.
 */
#include "xiake/features/UIMoneyGodPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/features/MoneyGodData.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/NumberAnimation.h"
#include "xiake/framework/ui/widgets/HuxiScript2.h"

using namespace feature_widgets;

// The exact opposite of the test that makes RandomProgress refuse, so the dot is on just when a
// draw would be accepted.
bool UIMoneyGodPanel::GetRed() const {
    return MoneyGodData::GetWatchTimes() >= MoneyGodData::GetLimitWatchTimes();
}

void UIMoneyGodPanel::Awake() {
    Bind(addBtn, this, &UIMoneyGodPanel::RandomProgress);
    Bind(closeBtn, this, &UIMoneyGodPanel::Hide);
    // The payload is ignored: each broadcast of this event counts as one stopped reel, whoever
    // sends it.
    EventSystem::Register(Const::MoneyGodNumEvent, EventHandler(this, &UIMoneyGodPanel::OnReelStopped));
}

void UIMoneyGodPanel::Show() {
    UIBase::Show();
    AdControl& ads = AdControl::Instance();
    ads.HideBanner();
    ads.ShowBanner();
    SendPair("god_iconp", "god_iconu", "");
    if (engine::Button* b = addBtn.Get()) b->SetInteractable(true);
    UpdateUI();
    if (HuxiScript2* figure = draImg.Get()) figure->StartRig();
    if (MyMainPage* main = MainPage()) main->ShowEffect();
}

void UIMoneyGodPanel::Hide() {
    if (MyMainPage* main = MainPage()) main->HideEffect();
    PlayClick();
    const GameManager& gm = GameManager::Instance();
    if (AndroidHelper::IsDue(gm.yinStart, gm.yinLi, PlayUtil::Instance().play.FightLevel))
        AdControl::Instance().ShowIntAd(
            "ycs_int", [] {}, [] {});
    UIBase::Hide();
    // Reels go back to the pool here and not when they stop. The list is then cleared, so a later
    // Hide does not return the same reels twice.
    if (ObjectPool* pool = ObjectPool::Instance())
        for (const auto& h : temp)
            if (engine::GameObject* reel = h.Get()) pool->Unspawn(reel);
    temp.clear();
    AdControl::Instance().HideBanner();
    EventSystem::Broadcast(Const::MainEvent);
}

void UIMoneyGodPanel::UpdateUI() {
    const int n = MoneyGodData::GetWatchTimes();
    const int limit = MoneyGodData::GetLimitWatchTimes();
    if (engine::Image* img = progressImg.Get()) img->SetFillAmount(float(n) / float(limit));
    if (engine::Text* t = progressText.Get()) t->text = std::to_string(n) + " /" + std::to_string(limit);
}

// Splits p into tens, ones, tenths and hundredths. Example: 12.34 gives tens 1, ones trunc(12.34 -
// 10) = 2, tenths trunc(3.4) = 3, and hundredths trunc((0.34 - 0.3) * 100) = 4.
std::array<int, 4> UIMoneyGodPanel::Digits(float p) {
    // Float on purpose: the shown digits may fall one short of the decimal ones (0.45 shows 0 0 4 4); the
    // popup pays p itself.
    const float whole = std::trunc(p);
    const float tens = p >= 10 ? std::trunc(p / 10) : 0.f;
    const float ones = p >= 10 ? std::trunc(p - tens * 10) : std::trunc(p);
    const float tenths = std::trunc((p - whole) * 10);
    const float hundredths = std::trunc(((p - whole) - tenths / 10) * 100);
    // A reel only stops on 0 to 9: a draw of 100 or more (or below 0) would leave the page waiting for ever.
    auto digit = [](float v) { return std::clamp(int(v), 0, 9); };
    return {digit(tens), digit(ones), digit(tenths), digit(hundredths)};
}

void UIMoneyGodPanel::SetDigits(const std::array<int, 4>& digits) {
    for (size_t i = 0; i < numTexts.size() && i < digits.size(); ++i)
        if (engine::Text* t = numTexts[i].Get()) t->text = std::to_string(digits[i]);
}

void UIMoneyGodPanel::RandomProgress() {
    PlayClick();
    Play& play = PlayUtil::Instance().play;
    // Counted and saved before the video check, so refused presses count too, and the number
    // reported for a draw includes them.
    play.moneyGodBtnClickTimes += 1;
    PlayUtil::SavePlayData();
    const int seen = MoneyGodData::GetWatchTimes();
    const int limit = MoneyGodData::GetLimitWatchTimes();
    if (seen < limit) {
        Toast("还需观看" + std::to_string(limit - seen) + "个视频才可抽取");
        return;
    }
    AdControl::Instance().UMStatistics("godhb", std::to_string(play.moneyGodBtnClickTimes));
    if (engine::Button* b = addBtn.Get()) b->SetInteractable(false);
    // Keeps the page open while reels run; the last stopped reel turns the button on again.
    if (engine::Button* b = closeBtn.Get()) b->SetInteractable(false);
    // Reset before the loop below, because a missing reel reports itself as stopped from inside
    // that loop.
    count = 0;
    nowProgress = MoneyGodData::GetProgress();
    const std::array<int, 4> digits = Digits(nowProgress);
    // Written while the texts are about to be hidden, so OnReelStopped only has to enable them to
    // reveal the result.
    SetDigits(digits);

    ObjectPool* pool = ObjectPool::Instance();
    const size_t reels = std::min(numTexts.size(), digits.size());
    // Has to happen before any reel is set up: if none can be spawned, the last pass of the next
    // loop already enables the texts again.
    for (size_t i = 0; i < numTexts.size(); ++i)
        if (engine::Text* t = numTexts[i].Get()) t->SetEnabled(false);
    for (size_t i = 0; i < reels; ++i) {
        engine::Text* t = numTexts[i].Get();
        engine::GameObject* go =
            t && pool ? pool->Spawn(NumberAnimation::kTemplate, NumberAnimation::kFolder, t->gameObject())
                      : nullptr;
        auto* reel = go ? go->GetComponent<NumberAnimation>() : nullptr;
        if (!reel) {
            // Counted as stopped, or the draw would never be paid.
            engine::Log::Error("财神: 第" + std::to_string(i + 1) + "个数字没有滚动条");
            OnReelStopped({});
            continue;
        }
        // A reel from the pool keeps the parent it had.
        go->transform().SetParent(t->gameObject(), false);
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        temp.emplace_back(go);
        // The wait falls from left to right: with four texts, index 0 gets 4 and index 3 gets 1.
        reel->Show(digits[i], float(numTexts.size() - i), 1);
    }
    AudioManager::Instance().Play(Const::Sound_turn);
}

void UIMoneyGodPanel::OnReelStopped(const std::any&) {
    count += 1;
    // Tested for equality so that a draw is paid once: with four texts, the fourth report pays and
    // a fifth makes count 5, which returns here.
    if (count != int(numTexts.size())) return;
    for (const auto& h : numTexts)
        if (engine::Text* t = h.Get()) t->SetEnabled(true);
    EventSystem::Broadcast(Const::AinHideEvent);
    engine::Handle<UIMoneyGodPanel> self(this);
    // Pays the drawn float itself, not the truncated digits. Paid runs from the callback, and only
    // if the page still exists then.
    MoneyGodData::AddProgress(nowProgress, [self] {
        if (UIMoneyGodPanel* p = self.Get()) p->Paid();
    });
    if (engine::Button* b = closeBtn.Get()) b->SetInteractable(true);
    AudioManager::Instance().StopSound(Const::Sound_turn);
}

// Clears the finished draw and reads the video count again. The draw button is left as it is.
void UIMoneyGodPanel::Paid() {
    count = 0;
    SetDigits({0, 0, 0, 0});
    UpdateUI();
}
