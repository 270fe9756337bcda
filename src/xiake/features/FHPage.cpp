/*
 * Turns the dividend times drawn for today and the totals in PlayerInfo into the page's figures.
 * UpdateUI counts the drawn times that have passed on the game clock and derives the paid numbers
 * from that count, without changing the record. Show runs it at each opening; between calls an
 * open page keeps the figures it last wrote.
 */
#include "xiake/features/FHPage.h"

#include <cmath>
#include <tuple>

#include "engine/Application.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/ExplainPage.h"
#include "xiake/framework/ui/UIManager.h"

using namespace feature_widgets;

namespace {
void Explain(int t) {
    if (ExplainPage* page = UIManager::GetBase<ExplainPage>()) page->ShowPa(t);
}
void ShiftDown(engine::RectTransform* rt, float by) {
    if (rt) rt->anchoredPosition.y -= by;
}
}  // namespace

void FHPage::Awake() {
    Bind(btn_Cancel, this, &FHPage::Hide);
    if (engine::Button* b = wanBt.Get()) b->onClick.AddListener(this, [] { Explain(0); });
    if (engine::Button* b = fenBt.Get()) b->onClick.AddListener(this, [] { Explain(1); });
    if (engine::Button* b = addBt.Get())
        b->onClick.AddListener(this, [] {
            GameData::Instance().SaveMai("divident_go", "");
            Explain(2);
        });
    if (engine::Button* b = weiBt.Get())
        b->onClick.AddListener(this, [] { Toast("获得分红榴莲后每日可领取分红"); });
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // A 1080x2160 screen gives 2.0 and is shifted, a 1080x1920 one gives 1.78 and is not. The
    // width test keeps the division away from zero. The shift is relative, so running it twice
    // would move the bar by 120.
    if (w > 0 && float(h) / float(w) >= 2.f) {
        ShiftDown(top.Get(), kTallShift);
        if (engine::Button* b = btn_Cancel.Get())
            ShiftDown(b->gameObject()->GetComponent<engine::RectTransform>(), kTallShift);
    }
}

void FHPage::Show() {
    UIBase::Show();
    SendPair("dividentp", "dividentu", "");
    UpdateUI();
}

void FHPage::Hide() {
    UIBase::Hide();
}

int FHPage::PaidCount(const std::vector<MyTimeType>& times, int hour, int minute, int second) {
    int n = 0;
    // The tuples compare hour first, then minute, then second. At 12:00:00 the times 9:30:00 and
    // 12:00:00 count as 1. Each entry is tested, so the list need not be sorted, and equal times
    // count separately.
    for (const MyTimeType& t : times)
        if (std::tie(t.Hour, t.Minute, t.Second) < std::tie(hour, minute, second)) ++n;
    return n;
}

void FHPage::UpdateUI() {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    const int paid = PaidCount(info.fhDic, GameClock::hour, GameClock::minute, GameClock::second);
    if (engine::Text* t = curTF.Get()) t->text = std::to_string(paid);
    // With paid 2, qwfh 50 and curfh 5 this shows 47, and the number rises by one with each drawn
    // time that passes.
    if (engine::Text* t = allTF.Get()) t->text = std::to_string(paid + info.qwfh - info.curfh);
    if (engine::Text* t = liuTF.Get()) t->text = NumberText::General(info.suifh);
    // Rounding to cents removes float noise from the product: 0.35 times 3 is shown as 1.05.
    if (engine::Text* t = fhTF.Get())
        t->text = NumberText::General(std::nearbyint(info.suifh * paid * 100.0) / 100.0);
    if (engine::Text* t = jinTF.Get()) t->text = "榴莲进度:" + NumberText::Fixed2(info.fhPre) + "%";
    if (engine::Image* img = jinPre.Get()) img->SetFillAmount(info.fhPre / 100.f);
}
