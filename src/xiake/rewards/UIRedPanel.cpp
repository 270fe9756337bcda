/*
 * Runs the withdraw page from opening to closing. Show builds the tier rows the first time,
 * UpdateList scrolls to the first open tier and tells the rows to refresh, and a timer started in
 * Show runs the tutorial step half a second later. The rows must exist before the list is placed,
 * because the scroll target and the content height come from them. Balance and tier records are
 * read from the play record, while tutorial progress sits in guiBList. The large-amount toggles
 * set icon and the condition label, which OnWD reads to choose its toast.
 */
#include "xiake/rewards/UIRedPanel.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/rewards/UIRedItem.h"
#include "xiake/screens/MyMainPage.h"

namespace {
using NumberText::Fixed2;
const engine::Color kSelected{1, 0.9f, 0.9f, 1};
const engine::Color kOther{1, 0.23f, 0.18f, 1};

void SetShown(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
void Toast(const std::string& text) {
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->ShowTip(text);
}
// The listener holds a handle instead of the bare pointer, so a press that arrives after the page
// is gone finds null and does nothing. A button the scene left unset is skipped.
template <class F>
void Bind(const engine::Handle<engine::Button>& b, UIRedPanel* page, F fn) {
    if (engine::Button* button = b.Get()) {
        engine::Handle<UIRedPanel> self(page);
        button->onClick.AddListener(page, [self, fn] {
            if (UIRedPanel* p = self.Get()) fn(*p);
        });
    }
}
template <class F>
void BindToggle(const engine::Handle<engine::Toggle>& t, UIRedPanel* page, F fn) {
    if (engine::Toggle* toggle = t.Get()) {
        engine::Handle<UIRedPanel> self(page);
        toggle->onValueChanged.AddListener(page, [self, fn](bool on) {
            if (UIRedPanel* p = self.Get()) fn(*p, on);
        });
    }
}
UIGuidePanel* Guide() {
    return UIManager::GetBase<UIGuidePanel>();
}
// An index past the end reads as false, so a short flag list counts as a tutorial step not yet
// done.
bool Flag(size_t i) {
    const auto& flags = GameData::Instance().playerInfo.guiBList;
    return i < flags.size() && flags[i];
}
}  // namespace

// The bound sits just under 100, so progress summed in floats that ends a hair short still counts
// as full: 99.9995 passes, 99.99 does not.
bool UIRedPanel::GetRed() {
    return RedItemData::GetFirstUnGetProgress(true, false) >= 99.999f;
}

void UIRedPanel::Awake() {
    Bind(closeBtn, this, [](UIRedPanel& p) { p.Hide(); });
    Bind(showRule, this, [](UIRedPanel& p) { p.ShowRule(); });
    Bind(closeRule, this, [](UIRedPanel& p) { p.HideRule(); });
    Bind(understandRule, this, [](UIRedPanel& p) { p.HideRule(); });
    Bind(btnWD, this, [](UIRedPanel& p) { p.OnWD(); });
    Bind(yinBt, this, [](UIRedPanel&) { AdControl::Instance().ToYin(); });
    Bind(userBt, this, [](UIRedPanel&) { AdControl::Instance().ToUser(); });
    BindToggle(tgl20, this, [](UIRedPanel& p, bool on) { p.OnTgl20(on); });
    BindToggle(tgl50, this, [](UIRedPanel& p, bool on) { p.OnTgl50(on); });
    BindToggle(tgl100, this, [](UIRedPanel& p, bool on) { p.OnTgl100(on); });
}

void UIRedPanel::Start() {
    // The trim is taken off the current height, so it belongs in Start, which runs once; in Show
    // it would cost another 90 units at each opening.
    if (engine::RectTransform* bg = diBg.Get(); bg && CameraAuto::isDown) bg->sizeDelta.y -= kTallScreenTrim;
}

void UIRedPanel::Show() {
    // Hide clears the flag. Without this test a second Show of an open page would send the
    // statistics again and start another guide timer.
    if (isClick) return;
    isClick = true;
    const std::string level = std::to_string(PlayUtil::Instance().play.FightLevel);
    AdControl::Instance().UMStatistics("withdraw_showu", level);
    GameData::Instance().SaveMai("withdraw_showp", level);
    UIBase::Show();
    MakeRows();
    if (engine::ScrollRect* s = list.Get()) s->vertical = true;
    SetShown(rule, false);
    UpdateList();
    engine::Handle<UIRedPanel> self(this);
    TimerSystem::Instance()->AddTimeTask(
        [self] {
            if (UIRedPanel* p = self.Get()) p->GuideStep();
        },
        kGuideDelay, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(this));
    // Switched off first, so that switching on is a change even if the toggle was left on. OnTgl20
    // ignores the off call; the on call selects 100 yuan and brings the condition text up to date.
    if (engine::Toggle* t = tgl20.Get()) {
        t->SetIsOn(false);
        t->SetIsOn(true);
    }
    if (engine::Text* t = txtIcon.Get())
        t->text = Fixed2(PlayUtil::Instance().play.hbCoin) + "<size=30>元</size>";
    if (engine::Text* t = txtRmb.Get()) t->text = "";
}

void UIRedPanel::MakeRows() {
    if (isInit) return;
    isInit = true;
    const int n = int(StaticData::Instance().GetInfoList<CashTypeConfig>().size());
    ObjectPool* pool = ObjectPool::Instance();
    for (int id = 1; id <= n; ++id) {
        engine::GameObject* go = pool ? pool->Spawn("RedItem", "ui/", layout.Get()) : nullptr;
        UIRedItem* row = go ? go->GetComponent<UIRedItem>() : nullptr;
        // A row that could not be spawned is left out, so a position in items need not match a
        // tier id; UpdateList therefore goes by row->id.
        if (!row) continue;
        go->SetName("RedItem" + std::to_string(id));  // rows are kept: a name of their own each
        row->Init(id);
        items.emplace_back(row);
    }
    // Ten tiers give 5 + (152 + 17.26) * 10 = 1697.6.
    hight = 5 + (itemHight + kRowGap) * float(n);
    if (engine::GameObject* g = layout.Get())
        if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->sizeDelta = {kContentWidth, hight};
}

void UIRedPanel::UpdateList() {
    // The rows were added in id order, so the first hit is the lowest open tier: with tiers 1 and
    // 2 withdrawn, num becomes 3. Without a hit num keeps its value.
    const auto& tiers = PlayUtil::Instance().play.redItemDatas;
    for (const auto& h : items) {
        const UIRedItem* row = h.Get();
        if (!row) continue;
        auto it = tiers.find(row->id);
        if (it != tiers.end() && it->second.state != RedItemData::RedState::AlreadyGet) {
            num = row->id;
            break;
        }
    }
    if (engine::GameObject* m = mask.Get())
        if (auto* rt = m->GetComponent<engine::RectTransform>()) listHight = rt->height();
    // The first two terms line up the top edges of content and visible area, taking both as
    // centred; each tier before num then moves the content up by one row and its gap. For a
    // visible height of 800, a content height of 1697.6 and num 3: 400 - 848.8 + 338.52 = -110.28.
    if (engine::GameObject* g = layout.Get())
        if (auto* rt = g->GetComponent<engine::RectTransform>())
            rt->anchoredPosition = {0,
                                    listHight * 0.5f - hight * 0.5f + (itemHight + kRowGap) * float(num - 1)};
    EventSystem::Broadcast(Const::RedReflashEvent);
    PlayUtil::SavePlayData();
}

void UIRedPanel::RebuildLayout() {
    if (engine::GameObject* g = layout.Get())
        if (auto* group = g->GetComponent<engine::VerticalLayoutGroup>()) group->Rebuild();
}

// Flag 1 marks the progress gift as given, and flag 2 is only read here. With flag 1 unset the
// step gives the progress and shows the hand; with only flag 1 set it shows the hand again without
// a second gift; with both set it just closes the guide view and the rule panel.
void UIRedPanel::GuideStep() {
    UIGuidePanel* guide = Guide();
    if (guide) guide->CloseOnlyGuideView();
    GameData& gd = GameData::Instance();
    if (!Flag(1)) {
        RebuildLayout();
        RedItemData::AddProgress(100, false);
        // The rows must show the new progress: the guide points at the withdraw button it enables.
        EventSystem::Broadcast(Const::RedReflashEvent);
        if (gd.playerInfo.guiBList.size() > 1) gd.playerInfo.guiBList[1] = true;
        // Saved before the guide moves on, since an unset flag 1 would make the next showing add
        // the 100 % again.
        gd.Save();
        if (guide) {
            guide->ToNextGuide();
            guide->ShowWithHand(true);
        }
    } else if (!Flag(2)) {
        RebuildLayout();
        if (guide) {
            guide->ToNextGuide();
            guide->ShowWithHand(true);
        }
    }
    HideRule();
    SetShown(mask, true);
    // A second delay, counted from this step, so scrolling locks about one second after Show. The
    // lock keeps the row under the guide's hand in place; the next Show turns scrolling back on.
    if (!Flag(2)) {
        engine::Handle<UIRedPanel> self(this);
        TimerSystem::Instance()->AddTimeTask(
            [self] {
                UIRedPanel* p = self.Get();
                if (engine::ScrollRect* s = p ? p->list.Get() : nullptr) s->vertical = false;
            },
            kGuideDelay, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(this));
    }
}

void UIRedPanel::Hide() {
    AudioManager::Instance().Play(Const::Sound_click);
    isClick = false;
    if (UIGuidePanel* guide = Guide()) guide->CloseOnlyGuideView();
    // Once the withdrawal step has run, closing the page hands the tutorial on: the guide
    // advances, the game manager's own isGui drops and the main page continues with OneLevelGui.
    if (isGui) {
        if (UIGuidePanel* guide = Guide()) guide->ToNextGuide();
        GameManager::Instance().isGui = false;
        if (MyMainPage* main = GameManager::Instance().mainPage.Get()) main->OneLevelGui();
    }
    UIBase::Hide();
}

void UIRedPanel::ShowRule() {
    SetShown(rule, true);
}
void UIRedPanel::HideRule() {
    SetShown(rule, false);
}

void UIRedPanel::Highlight(size_t index) {
    for (size_t i = 0; i < numList.size(); ++i)
        if (engine::Text* t = numList[i].Get()) t->color = i == index ? kSelected : kOther;
}

void UIRedPanel::OnTgl20(bool on) {
    if (!on) return;
    icon = 100;
    Highlight(0);
    const Play& play = PlayUtil::Instance().play;
    engine::Text* t = txtCondition.Get();
    // Below 100 yuan the label stays as it was, which does not matter to OnWD: it answers with the
    // balance toast before it looks at the label.
    if (play.hbCoin < 100 || !t) return;
    t->gameObject()->SetActive(true);
    // The first unmet goal is the one shown: 12 days give "12/30天", 30 days at level 40 give
    // "40/100级", and 30 days at level 250 give "250/1000级".
    if (play.onlineDays < 30)
        t->text = "需要连续登陆" + std::to_string(play.onlineDays) + "/30天";
    else if (play.Level < 100)
        t->text = "需要等级达到" + std::to_string(play.Level) + "/100级";
    else
        t->text = "需要等级达到" + std::to_string(play.Level) + "/1000级";
}

void UIRedPanel::OnTgl50(bool on) {
    if (!on) return;
    icon = 200;
    Highlight(1);
    if (engine::Text* t = txtCondition.Get()) t->gameObject()->SetActive(false);
}

void UIRedPanel::OnTgl100(bool on) {
    if (!on) return;
    icon = 150;
    Highlight(2);
    if (engine::Text* t = txtCondition.Get()) t->gameObject()->SetActive(false);
}

bool UIRedPanel::ConditionShown() const {
    const engine::Text* t = txtCondition.Get();
    return t && t->gameObject()->activeSelf();
}

void UIRedPanel::OnWD() {
    const float balance = PlayUtil::Instance().play.hbCoin;
    // The order decides the answer. With a balance of 120, choosing 150 or 200 reports too little
    // money, while 100 goes on to the condition test. With 300, choosing 150 or 200 asks for the
    // previous amount first. None of the branches starts a withdrawal or changes the balance.
    if (icon > balance)
        Toast("余额不足。");
    else if (icon != 100)
        Toast("请先提现上一额度。");
    else if (ConditionShown())
        Toast("请先完成提现任务。");
    else
        Toast("今日提现名额已满，请明天再来。");
}
