/*
 * Compares the squad's size with the fighter count in the stored level row and keeps the button's
 * texts, emblem and canAdd flag in line with it. InitFight reads that row and has to come first,
 * because UpdataFight and the press handler reuse it without loading it again. A press launches a
 * battle only while canAdd is false. The tweens outlast the calls that start them, so their
 * callbacks hold handles and do nothing once the object is gone.
 */
#include "xiake/battle/FightScript.h"

#include <string>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/FightManager.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/screens/MyMainPage.h"

namespace {
void ScaleNow(engine::Component* c, float s) {
    if (c) c->gameObject()->transform().SetLocalScale({s, s, s});
}
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void FightScript::Start() {
    if (engine::Button* b = fightBt.Get()) b->onClick.AddListener(this, [this] { FightBtOnClick(); });
    if (engine::GameObject* g = startImg.Get()) g->SetActive(false);
}

int FightScript::SquadCount() const {
    return int(PlayUtil::Instance().play.nowPlaters.size());
}

void FightScript::SetInteractable(bool on) {
    if (engine::Button* b = fightBt.Get()) b->SetInteractable(on);
}

// The scale goes back to 1 only after the shrink, together with the hiding, so a hidden text waits
// at full size for its next use.
void FightScript::ShrinkTexts() {
    for (engine::Text* t : {needTF.Get(), numTF.Get()}) {
        if (!t) continue;
        engine::Handle<engine::Text> h(t);
        engine::UITweens::DOScale(t->gameObject(), 0.f, 0.5f).OnComplete([h] {
            if (engine::Text* tf = h.Get()) {
                ScaleNow(tf, 1);
                SetShown(tf, false);
            }
        });
    }
}

// The button stays disabled for the 1.5 seconds of growth; without an emblem it is left alone,
// since no tween would enable it again.
void FightScript::GrowEmblem() {
    engine::GameObject* f = fly.Get();
    if (!f) return;
    SetInteractable(false);
    engine::Handle<FightScript> self(this);
    engine::UITweens::DOScale(f, 1.f, 1.5f).OnComplete([self] {
        if (FightScript* s = self.Get()) s->SetInteractable(true);
    });
}

void FightScript::InitFight() {
    const int level = PlayUtil::Instance().play.FightLevel;
    // Without a row, l keeps its earlier content and the counts below go by that.
    if (const LevelConfig* row =
            StaticData::Instance().GetInfo<LevelConfig>(FightManager::LevelRowId(level))) {
        l = *row;
    } else {
        engine::Log::Error("找不到关卡配置: " + std::to_string(level));
    }
    ScaleNow(needTF.Get(), 1);
    ScaleNow(numTF.Get(), 1);
    SetShown(needTF.Get(), true);
    canAdd = true;
    if (engine::Text* t = needTF.Get())
        t->text = "本场战役需要" + std::to_string(l.EnemyNum()) + "名侠客参战";
    SetShown(numTF.Get(), false);
    const int count = SquadCount();
    if (count < l.EnemyNum()) {
        SetShown(numTF.Get(), true);
        if (engine::Text* t = numTF.Get())
            t->text = std::to_string(count) + "/" + std::to_string(l.EnemyNum());
        // The emblem waits at zero so that UpdataFight can grow it later; with 3 fighters of 5 the
        // text reads "3/5".
        if (engine::GameObject* f = fly.Get()) f->transform().SetLocalScale({0, 0, 0});
        return;
    }
    canAdd = false;
    ShrinkTexts();
    GrowEmblem();
}

void FightScript::UpdataFight() {
    canAdd = true;
    ScaleNow(needTF.Get(), 1);
    ScaleNow(numTF.Get(), 1);
    SetShown(needTF.Get(), true);
    SetShown(numTF.Get(), false);
    if (engine::GameObject* g = startImg.Get()) g->SetActive(false);
    const int count = SquadCount();
    if (count < l.EnemyNum()) {
        SetShown(numTF.Get(), true);
        if (engine::Text* t = numTF.Get())
            t->text = std::to_string(count) + "/" + std::to_string(l.EnemyNum());
        return;
    }
    canAdd = false;
    ShrinkTexts();
    // A squad above the need, say 6 for 5, also counts as complete and loses its texts, but the
    // emblem and badge run only at the exact count.
    if (count != l.EnemyNum()) return;
    GrowEmblem();
    engine::GameObject* badge = startImg.Get();
    if (!badge) return;
    badge->SetActive(true);
    badge->transform().SetLocalScale({0, 0, 0});
    engine::Handle<engine::GameObject> b(badge);
    // The badge pops up in 0.5 s, holds for 0.5 s and shrinks in 0.5 s, so the callback comes
    // after 1.5 s, the length of the emblem's growth.
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::UITweens::DOScale(badge, 1.5f, 0.5f).SetEase(engine::Ease::OutBack));
    seq.AppendInterval(0.5f);
    seq.Append(engine::UITweens::DOScale(badge, 0.217f, 0.5f));
    seq.AppendCallback([b] {
        if (engine::GameObject* g = b.Get()) g->SetActive(false);
        // Only battle levels up to 5 get the finger guide; the level is read when the sequence
        // ends, not when it starts.
        if (PlayUtil::Instance().play.FightLevel > 5) return;
        UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>();
        if (!guide) return;
        engine::Handle<UIGuidePanel> gh(guide);
        guide->DealShowCall([gh] {
            if (UIGuidePanel* p = gh.Get()) p->StartFingerAnimHuaDong(p->fight.Get());
        });
        if (GameManager::Instance().winShowTime > 0) guide->HideCall();
    });
    seq.SetTarget(badge);
}

void FightScript::FightBtOnClick() {
    AudioManager::Instance().Play("click");
    // A press while a battle runs would start a second one over it.
    if (GameManager::Instance().isFight) return;
    // This is the flag of the last refresh, not a fresh count, so a squad change shows here only
    // after InitFight or UpdataFight.
    if (canAdd) {
        if (MyMainPage* page = GameManager::Instance().mainPage.Get())
            page->ShowTip("本场战役需要" + std::to_string(l.EnemyNum()) + "名兵种参战");
        return;
    }
    // The level text is taken once, before the launch, so the events below all carry the same
    // level.
    const std::string lv = std::to_string(PlayUtil::Instance().play.FightLevel);
    GameData& gd = GameData::Instance();
    gd.SaveOneMai("level_startp", lv);
    AdControl::Instance().UMStatistics("level_startu", lv);
    AdControl::Instance().UMStatistics("level_figth", lv + "_" + PlayUtil::Instance().GetHightLevelAndType());
    gd.SaveOneMai("new_level_figth", lv);
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->FightBtOnClick();
    if (GameManager::Instance().isGui)
        if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) guide->DealHideCall();
    if (engine::GameObject* f = fly.Get()) {
        SetInteractable(false);
        engine::Handle<FightScript> self(this);
        engine::UITweens::DOScale(f, 0.f, 1.5f).OnComplete([self] {
            if (FightScript* s = self.Get()) s->SetInteractable(true);
        });
    }
}
