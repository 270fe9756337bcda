/*
 * Builds and runs the dividend page. Init makes one pooled row per quota and sets the container
 * height; GetRed and Show both call it first, so the rows exist whichever runs first. UpdateUI
 * repaints the page's own texts and broadcasts a refresh event for other listeners. A watch goes
 * from WatchBtnOnClick through the rewarded ad to Watched, which spends one of the day's videos,
 * broadcasts the progress step, saves and repaints.
 */
#include "xiake/features/UIBonusPanel.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/features/BonusItem.h"
#include "xiake/features/BonusItemData.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"

using namespace feature_widgets;

namespace {
constexpr float kTopPad = 11;
// Subtracted from the highest band quota ID to get the number of rows to try.
constexpr int kFirstQuota = 600;
}  // namespace

void UIBonusPanel::Awake() {
    Bind(closeBtn, this, &UIBonusPanel::Hide);
    Bind(watchBtn, this, &UIBonusPanel::WatchBtnOnClick);
    // Listeners and ad callbacks hold a handle, not `this`, so a call that comes after the page is
    // destroyed does nothing.
    engine::Handle<UIBonusPanel> self(this);
    auto rule = [self](bool on) {
        return [self, on] {
            PlayClick();
            if (UIBonusPanel* p = self.Get()) p->ShowRule(on);
        };
    };
    if (engine::Button* b = helpBtn.Get()) b->onClick.AddListener(this, rule(true));
    if (engine::Button* b = closeRule.Get()) b->onClick.AddListener(this, rule(false));
    if (engine::Button* b = understandRule.Get()) b->onClick.AddListener(this, rule(false));
}

void UIBonusPanel::ShowRule(bool on) {
    SetShown(rule, on);
}

// The flag is set before the work, so the rows are attempted once, even when some or all of them
// are skipped.
void UIBonusPanel::Init() {
    if (isInit) return;
    isInit = true;
    const StaticData& config = StaticData::Instance();
    int highest = kFirstQuota;
    for (const ShareOutDividends& band : config.GetInfoList<ShareOutDividends>())
        highest = std::max(highest, band.QuotaId());
    // Example: with bands up to quota 606, n is 6 and the loop visits DividendQuota rows 0 to 5.
    // With no band above 600, n is 0 and no row is made.
    const int n = highest - kFirstQuota;
    const auto& quotas = config.GetInfoList<DividendQuota>();
    ObjectPool* pool = ObjectPool::Instance();
    engine::GameObject* holder = layout ? layout->gameObject() : nullptr;
    for (int i = 0; i < n; ++i) {
        if (size_t(i) >= quotas.size()) {
            engine::Log::Warning("分红: 第" + std::to_string(i + 1) + "个额度没有 DividendQuota 行, 不显示");
            continue;
        }
        // The ID comes from the sheet row at position i and is not computed as 600 + i, so it has
        // to be checked against the bands on its own.
        const int id = quotas[size_t(i)].QuotaId();
        const auto& bands = config.GetInfoList<ShareOutDividends>();
        if (std::none_of(bands.begin(), bands.end(),
                         [id](const ShareOutDividends& b) { return b.QuotaId() == id; })) {
            engine::Log::Warning("分红额度 " + std::to_string(id) + " 没有进度档位, 不显示");
            continue;
        }
        engine::GameObject* go = pool ? pool->Spawn(kRow, "ui/", holder) : nullptr;
        auto* row = go ? go->GetComponent<BonusItem>() : nullptr;
        if (!row) continue;
        go->transform().SetParent(holder, false);
        go->SetName(std::string(kRow) + std::to_string(id));  // rows are kept: a name of their own each
        go->transform().SetLocalScale({1, 1, 1});
        row->Init(id);
        bList.emplace_back(row);
    }
    // Counts the rows really made, not n, so skipped quotas leave no gap. With the default
    // itemHight, six rows give 11 + 6 * 142.49 = 865.94.
    hight = kTopPad + (itemHight + kRowGap) * float(bList.size());
    if (engine::RectTransform* rt = layout.Get()) rt->sizeDelta = {kLayoutWidth, hight};
    PlayUtil::SavePlayData();
}

bool UIBonusPanel::GetRed() {
    Init();
    // The limit lies just under 100, so a progress that float arithmetic leaves at 99.9995 still
    // counts as full.
    for (const auto& h : bList)
        if (const BonusItem* row = h.Get())
            if (const BonusItemData* d = row->data(); d && d->progress >= 99.999f) return true;
    return false;
}

void UIBonusPanel::Show() {
    // Must come before UpdateUI, which places the container by the height computed here.
    Init();
    AdControl::Instance().UMStatistics("divident_showu", "");
    GameData::Instance().SaveMai("divident_showp", "");
    PlayClick();
    ShowRule(false);
    UpdateUI();
    UIBase::Show();
}

void UIBonusPanel::Hide() {
    PlayClick();
    UIBase::Hide();
    const GameManager& gm = GameManager::Instance();
    if (AndroidHelper::IsDue(gm.fhStart, gm.fhLi, PlayUtil::Instance().play.FightLevel))
        AdControl::Instance().ShowIntAd(
            "mrjl_int", [] {}, [] {});
}

void UIBonusPanel::UpdateUI() {
    const Play& play = PlayUtil::Instance().play;
    listHight = mask ? mask->rect().height : 0;
    // With centred anchors and pivot this puts the container's top edge on the mask's top edge:
    // mask 800 and content 865.94 give y = -32.97, and -32.97 + 432.97 = 400, half the mask. Each
    // refresh sets it again, so the list returns to its top after a watched video.
    if (engine::RectTransform* rt = layout.Get()) rt->anchoredPosition = {0, listHight / 2 - hight / 2};
    if (engine::Text* t = watchText.Get())
        t->text = "今日剩余：(" + std::to_string(play.bonusTimes) + "/" + std::to_string(kDailyVideos) + ")";
    // Enabled again once the day change has restored the videos.
    if (engine::Button* b = watchBtn.Get()) b->SetInteractable(play.bonusTimes > 0);
    if (engine::Text* t = finalNumText.Get()) t->text = NumberText::General(play.bonusMoney) + "元";
    if (engine::Text* t = finalLevelText.Get()) t->text = "已达到" + std::to_string(play.Level) + "级";
    if (engine::Image* img = progress.Get()) img->SetFillAmount(float(play.Level) / bonusLevel);
    EventSystem::Broadcast(Const::BonusReflashEvent);
}

void UIBonusPanel::WatchBtnOnClick() {
    PlayClick();
    const Play& play = PlayUtil::Instance().play;
    if (play.bonusTimes <= 0) return;
    // Reports the videos finished before this click: 0 for the first of the day. Watched reports
    // after its decrement, so the same video counts as 1 there.
    AdControl::Instance().UMStatistics("divident_video_click",
                                       std::to_string(kDailyVideos - play.bonusTimes));
    engine::Handle<UIBonusPanel> self(this);
    AdControl::Instance().ShowRwAd(kVideo, [self] {
        if (UIBonusPanel* p = self.Get()) p->Watched();
    });
}

void UIBonusPanel::Watched() {
    Play& play = PlayUtil::Instance().play;
    if (play.bonusTimes <= 0) return;  // a late answer after the day's last video
    play.bonusTimes -= 1;
    AdControl::Instance().UMStatistics("divident_video", std::to_string(kDailyVideos - play.bonusTimes));
    // Sent before the save, so whatever listeners change in the play data during the broadcast is
    // written along with the reduced count.
    EventSystem::Broadcast(Const::BonusAddProgressEvent);
    PlayUtil::SavePlayData();
    UpdateUI();
    WeChatContral::Instance().PushHbSpeed();
}
