/*
 * Settles a finished level and shows the result. ShowOver opens the page, stores the outcome and
 * calls UpdateUI, which on a win changes and saves the player record without waiting for the bar,
 * so the tweens only display a result that is already settled. The next, home and replay buttons
 * hand over to the main screen, and Hide swaps the feed ad back for the banner. ShowGold closes
 * the page in its own way: coins fly, then a delayed call by name runs closeWinFun, which hides
 * the page and broadcasts NextPoint.
 */
#include "xiake/screens/WinPage.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/ObjectPool.h"
#include "xiake/framework/core/PETimeUnit.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/screens/MyMainPage.h"
#include "xiake/screens/PageButtons.h"
#include "xiake/screens/StarPre.h"

namespace {
void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
}
using page_buttons::SetShown;
std::string LevelText() {
    return std::to_string(GameData::Instance().playerInfo.Level);
}
// The player-level row of `lev`; logged when the sheet has none.
const PlayerLevelsConfig* LevelRow(int lev) {
    const auto& rows = StaticData::Instance().pLDic;
    auto it = rows.find(lev);
    // A row with a maxExp of 0 or less counts as missing, because Fill and UpdateUI divide by it.
    if (it != rows.end() && it->second.maxExp() > 0) return &it->second;
    engine::Log::Error("结果页: 没有等级" + std::to_string(lev) + "的经验配置");
    return nullptr;
}
float Fill(float exp, const PlayerLevelsConfig* row) {
    return row ? exp / row->maxExp() : 0;
}
MyMainPage* Main() {
    return GameManager::Instance().mainPage.Get();
}
}  // namespace

WinPage::WinPage() {
    type = UIType::PopUp;
    // ShowGold closes the page through Invoke with this same name, so the two strings must match.
    RegisterMethod("closeWinFun", [this] { closeWinFun(); });
}

void WinPage::Awake() {
    using page_buttons::OnClick;
    OnClick(nextBt, this, &WinPage::NextBtOnClick);
    OnClick(homeBt, this, &WinPage::HomeBtOnClick);
    OnClick(fuhuo, this, &WinPage::FuhuoOnClick);
    OnClick(chongwan, this, &WinPage::ChongwanOnClick);
}

void WinPage::ShowOver(bool isWin) {
    UIBase::Show();
    toWin = isWin;
    UpdateUI();
}

void WinPage::Hide() {
    UIBase::Hide();
    AdControl::Instance().hideMessageAd();
    AdControl::Instance().ShowBanner();
}

// Reads the record as it stands, so on a win UpdateUI calls it after adding the experience, and
// following a level up it uses the new level's row. With maxExp 100 and exp 30 it shows 70 to go.
void WinPage::ExpText() {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    const PlayerLevelsConfig* now = LevelRow(info.lev);
    if (engine::Text* t = expTF.Get())
        t->text = now ? "还差" + NumberText::General(now->maxExp() - info.exp) + "点经验升级" : "";
}

void WinPage::UpdateUI() {
    AdControl& ad = AdControl::Instance();
    ad.showMessageAdWithDP();
    ad.HideBanner();
    needRun = false;
    GameData& gd = GameData::Instance();
    PlayerInfo& info = gd.playerInfo;
    const PlayerLevelsConfig* row = LevelRow(info.lev);
    engine::Image* bar = jinImg.Get();
    if (!toWin) {
        SetShown(winBox, false);
        SetShown(loseBox, true);
        if (bar) bar->SetFillAmount(Fill(info.exp, row));
        for (const auto& s : star)
            if (StarPre* p = s.Get()) p->HideLig();
        if (engine::Text* t = levTF.Get()) t->text = std::to_string(info.lev);
        ExpText();
        gd.SaveMai("level_failp", LevelText());
        ad.UMStatistics("level_failu", LevelText());
        return;
    }

    info.dayLevel += 1;
    gd.AddFhPre(StaticData::Instance().outBonus.levels());
    // Logged before Level goes up at the end, so the event names the level just won.
    gd.SaveMai("level_win", LevelText());
    SetShown(winBox, true);
    SetShown(loseBox, false);
    for (const auto& s : star)
        if (StarPre* p = s.Get()) {
            p->HideLig();
            p->ShowLig();
        }
    // Both are taken before the gain; on a level up levTF keeps showing tarLev until the bar's
    // second tween ends.
    curExp = info.exp;
    tarLev = info.lev;
    if (row) {
        if (bar) bar->SetFillAmount(Fill(info.exp, row));
        const float a = info.exp + float(row->gainExp());
        // With exp 80, a gain of 50 and maxExp 100 the sum is 130: lev rises by one, exp becomes
        // 30 and the bar ends at 0.3. A sum of exactly 100 also levels up and leaves 0. One win
        // raises lev by one at most.
        if (a >= row->maxExp()) {
            needRun = true;
            info.lev += 1;
            info.exp = a - row->maxExp();
        } else {
            info.exp = a;
        }
        if (engine::Text* t = levTF.Get()) t->text = std::to_string(tarLev);
        ExpText();
        // The bar ends at the new experience over the old row's maxExp.
        const float end = info.exp / row->maxExp();
        if (bar && needRun) {
            engine::Handle<engine::Image> img(bar);
            engine::Handle<engine::Text> levText = levTF;
            const int newLev = info.lev;
            // The callbacks hold handles and copied numbers instead of the page, so they do not
            // depend on it still existing; if the image is gone, the second half is dropped.
            engine::UITweens::DOFillAmount(bar, 1, kBarTime).OnComplete([img, levText, end, newLev] {
                engine::Image* b = img.Get();
                if (!b) return;
                b->SetFillAmount(0);
                engine::UITweens::DOFillAmount(b, end, kBarTime).OnComplete([levText, newLev] {
                    if (engine::Text* t = levText.Get()) t->text = std::to_string(newLev);
                });
            });
        } else if (bar) {
            engine::UITweens::DOFillAmount(bar, end, kBarTime);
        }
    }
    info.Level += 1;
    gd.Save();
}

void WinPage::NextBtOnClick() {
    Click();
    engine::Handle<WinPage> self(this);
    // The main screen moves on even if the page no longer exists; only Hide needs the page.
    auto next = [self] {
        if (MyMainPage* main = Main()) main->BgClickOnClick(false, true);
        if (WinPage* p = self.Get()) p->Hide();
    };
    const GameManager& gm = GameManager::Instance();
    // After a win UpdateUI has already raised Level, so the pacing test sees the next number:
    // having won level 4, it tests 5. With isOpenRed set no ad is asked for.
    if (!gm.isOpenRed && AndroidHelper::IsDue(gm.winStart, gm.winLi, GameData::Instance().playerInfo.Level)) {
        AdControl::Instance().ShowIntAd("level_up", next, next);
        return;
    }
    next();
}

void WinPage::HomeBtOnClick() {
    Click();
    if (MyMainPage* main = Main()) main->ToHome();
    Hide();
}

void WinPage::FuhuoOnClick() {
    Click();
    engine::Handle<WinPage> self(this);
    AdControl::Instance().ShowRwAd("fh_video", [self] {
        AdControl::Instance().UMStatistics("fail_to_revive", LevelText());
        if (WinPage* p = self.Get()) p->Hide();
    });
}

void WinPage::ChongwanOnClick() {
    Click();
    engine::Handle<WinPage> self(this);
    auto replay = [self] {
        // Set inside the callback, so a replay that waits for an ad leaves isRet alone until the
        // ad has answered.
        GameManager::Instance().isRet = true;
        AdControl::Instance().UMStatistics("fail_to_restart", LevelText());
        if (MyMainPage* main = Main()) main->BgClickOnClick(false, true);
        if (WinPage* p = self.Get()) p->Hide();
    };
    const GameManager& gm = GameManager::Instance();
    if (AndroidHelper::IsDue(gm.failStart, gm.failLi, GameData::Instance().playerInfo.Level)) {
        AdControl::Instance().ShowIntAd("level_fail", replay, replay);
        return;
    }
    replay();
}

void WinPage::adBtOnClick() {
    AdControl::Instance().ShowRwAd("gold_video", [] {});
    Click();
}

void WinPage::noBtOnClick() {
    Hide();
    Click();
}

void WinPage::getBtOnClick() {
    Click();
}

void WinPage::ShowGold(int count, engine::GameObject* parent, engine::Vector2 start, engine::Vector2 target) {
    ObjectPool* pool = ObjectPool::Instance();
    engine::Handle<WinPage> self(this);
    // Without a pool no coin flies, yet the steps after the loop still run and the page still
    // closes.
    for (int i = 0; i < count && pool; ++i) {
        engine::GameObject* coin = pool->Spawn(kCoin, "", parent);
        auto* rt = coin ? coin->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        coin->transform().SetParent(parent, false);
        const engine::Vector2 offset{float(engine::Random::Range(-kSpread, kSpread)),
                                     float(engine::Random::Range(-kSpread, kSpread))};
        rt->anchoredPosition = start + offset;
        coin->transform().SetLocalScale({1, 1, 1});
        engine::Handle<engine::GameObject> c(coin);
        engine::UITweens::DOAnchorPos(rt, target, kCoinTime).OnComplete([self, c] {
            WinPage* p = self.Get();
            if (engine::GameObject* g = c.Get(); p && g) p->GoldAnimEnd(g);
        });
    }
    // Armed once per batch: the first coin to land takes the sparkle and GoldAnimEnd clears the
    // flag, so ten coins give one sparkle.
    isShowEffect = true;
    TimerSystem::Instance()->AddTimeTask([] { EventSystem::Broadcast(Const::MoneyChange); }, kMoneyDelay, 1,
                                         false, PETimeUnit::Second, engine::Handle<engine::Object>(this));
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_GOLD);
    // The 1 s delay is longer than both the 0.5 s flight and the 0.5 s wait for MoneyChange, so
    // the page hides after them.
    Invoke("closeWinFun", kCloseDelay);
}

void WinPage::GoldAnimEnd(engine::GameObject* coin) {
    ObjectPool* pool = ObjectPool::Instance();
    if (isShowEffect && pool) {
        // Done before the coin goes back to the pool, since the sparkle takes its parent and local
        // position from the coin.
        if (engine::GameObject* fx = pool->Spawn(kSparkle, kSparkleFolder, coin->parent()))
            fx->transform().SetLocalPosition(coin->transform().localPosition());
        isShowEffect = false;
    }
    if (pool) pool->Unspawn(coin);
}

void WinPage::closeWinFun() {
    Hide();
    EventSystem::Broadcast(Const::NextPoint);
}
