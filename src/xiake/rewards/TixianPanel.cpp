/*
 * Fills the coin cash-out list, keeps it in step with the player record and runs the first-visit
 * guide. Show and ChangeList both go through UpdateRows, which makes the records and row objects
 * on first use and re-initialises the same objects later. On a first visit scrolling is off until
 * a row is tried or Const::TixianEvent arrives. guideShown_ and isGui together tell Back whether a
 * guide has to be closed.
 */
#include "xiake/rewards/TixianPanel.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"
#include "xiake/rewards/TixianItem.h"
#include "xiake/screens/PageButtons.h"

namespace {
const std::vector<TixianConfig>& Rows() {
    // Static, so the reference returned stays valid when the config has no group 2.
    static const std::vector<TixianConfig> none;
    const auto& dic = StaticData::Instance().tixianDic;
    auto it = dic.find(2);
    return it == dic.end() ? none : it->second;
}
void MoveDown(engine::RectTransform* rt, float by) {
    if (rt) rt->anchoredPosition.y -= by;
}
}  // namespace

void TixianPanel::Start() {
    page_buttons::OnClick(backBtn, this, &TixianPanel::Back);
    if (CameraAuto::isDown) {
        MoveDown(top.Get(), kTallShift);
        if (engine::Button* b = backBtn.Get())
            MoveDown(b->gameObject()->GetComponent<engine::RectTransform>(), kTallShift);
    }
    EventSystem::Register(Const::TixianEvent, EventHandler(this, &TixianPanel::ChangeList));
}

void TixianPanel::SetScroll(bool vertical) {
    engine::GameObject* c = cont.Get();
    engine::GameObject* view = c ? c->parent() : nullptr;
    if (auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr) scroll->vertical = vertical;
}

void TixianPanel::UpdateRows() {
    const auto& rows = Rows();
    auto& records = GameData::Instance().playerInfo.txDic;
    // Only an empty list is filled here; a row that lacks a record later gets one from
    // TixianItem::tiData.
    if (records.empty())
        for (const TixianConfig& row : rows) records.emplace_back(row.Id());
    engine::GameObject* parent = cont.Get();
    if (!parent) return;
    if (parent->childCount() == 0) {
        ObjectPool* pool = ObjectPool::Instance();
        for (const TixianConfig& row : rows) {
            engine::GameObject* go = pool ? pool->Spawn(kRowTemplate, kRowFolder, parent) : nullptr;
            TixianItem* item = go ? go->GetComponent<TixianItem>() : nullptr;
            if (!item) continue;
            go->SetName(std::string(kRowTemplate) + std::to_string(row.Id()));  // a name of its own each
            item->InitItem(row);
        }
    } else {
        // Existing children are matched to rows by position, not by id, so the child order under
        // cont has to follow the order of Rows().
        for (size_t i = 0; i < parent->childCount() && i < rows.size(); ++i)
            if (TixianItem* item = parent->child(i)->GetComponent<TixianItem>()) item->InitItem(rows[i]);
    }
    const float hb = GameData::Instance().playerInfo.Hb;
    if (engine::Text* t = balanceText.Get()) t->text = NumberText::General(hb);
    // Integer division drops everything below a cent: 12399 coins become 123, then 1.23 yuan, so
    // the text does not round up.
    if (engine::Text* t = monTF.Get())
        t->text = "≈" + NumberText::Fixed2(double(int64_t(hb) / 100) / 100.0) + "元";
}

void TixianPanel::Show() {
    UIBase::Show();
    guideShown_ = false;
    UpdateRows();
    if (GameData::Instance().playerInfo.getGui) return;
    if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) {
        guide->ShowGuideView(g1.Get(), "点击提现，红包很快就到账啦!");
        guide->StartFingerAnim(g2.Get());
        guideShown_ = true;
    }
    // Keeps the first row under the guide's spotlight; ChangeList and GuideTried turn scrolling on
    // again.
    SetScroll(false);
}

void TixianPanel::Hide() {
    // callB stays set after it has run, so later hides run it again until initCall replaces it.
    if (callB) callB();
    UIBase::Hide();
}

void TixianPanel::initCall(std::function<void()> call) {
    Show();
    callB = std::move(call);
}

void TixianPanel::ChangeList(const std::any& payload) {
    SetScroll(true);
    UpdateRows();
    // The pointer form of any_cast gives null instead of throwing when the payload is no bool, as
    // with the broadcast after a sign, which passes none.
    const bool* first = std::any_cast<bool>(&payload);
    if (!first || !*first) return;
    // Not reset in this class: from here on GuideTried leaves the guide alone and Back closes it.
    isGui = true;
    if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) {
        engine::RectTransform* back =
            backBtn ? backBtn->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        guide->ShowGuideView(back, "现在返回游戏继续赚钱吧!");
        guide->StartFingerAnim(back);
        guideShown_ = true;
    }
}

void TixianPanel::Back() {
    // The first visit's guide is closed too: left up, its mask would keep the main screen from every touch.
    if (isGui || guideShown_)
        if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) guide->CloseOnlyGuideView();
    guideShown_ = false;
    AudioManager::Instance().Play(Const::Sound_click);
    Hide();
}

void TixianPanel::GuideTried() {
    // Only the first-visit guide is taken down by a tap on a row that cannot pay; one pointing at
    // the back button stays until Back.
    if (!guideShown_ || isGui) return;
    if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) guide->CloseOnlyGuideView();
    guideShown_ = false;
    SetScroll(true);
}

void TixianPanel::MoneyFly(int) {
    // One success sets isc and ends further requests from this panel. After a failure another can
    // start, once the bridge no longer reports 3000 as pending.
    if (isc) return;
    AudioManager::Instance().Play(Const::Sound_click);
    if (WeChatContral::Instance().IsWithdrawing("3000")) return;
    GameData::Instance().SaveMai("zero_three", std::to_string(GameData::Instance().playerInfo.Level));
    WeChatContral& wc = WeChatContral::Instance();
    wc.PushCoins(3000, TixianItem::kMaxLv, [](bool ok) {
        if (ok) engine::Log::Info("提交红包比成功");
    });
    engine::Handle<TixianPanel> self(this);
    wc.Withdraw("3000", [self](bool ok) {
        engine::Log::Info(std::string("提现结果：") + (ok ? "True" : "False"));
        if (TixianPanel* p = self.Get(); p && ok) p->isc = true;
    });
}
