#pragma once
// Fixture for the main screen and its board: the whole scene as the game builds it (start-up, the page canvas
// with the main screen, its pages and the dialog), on the shipped configuration with a scripted host and a
// fixed game clock (DataFixture), run until the start page has handed over to the main screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SaveStore.h"
#include "engine/Time.h"
#include "engine/ui/UIInput.h"
#include "scene/SceneBuilder.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/board/OneRole.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/DataTestSupport.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/screens/MyMainPage.h"

namespace main_test {

class MainScreenFixture : public data_test::DataFixture {
  protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        DataFixture::TearDown();
    }

    // Builds the scene and runs the start page until the main screen is shown (the clock is already set, so
    // the anonymous entry opens it 1 s later). `before` runs after start-up loaded the records, before the
    // main screen's first showing.
    void StartGame(const std::function<void()>& before = {}) {
        Build();
        if (before) before();
        StepSeconds(1.1);
        page = GameManager::Instance().mainPage.Get();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->gameObject()->activeSelf()) << "the main screen was not shown";
    }

    // StartGame for a player past the first-merge guide (its mask takes every touch but box1's and box2's)
    // and its envelope.
    void StartPastGuide(const std::function<void()>& before = {}) {
        StartGame([before] {
            info().guiBList = {true, true, true};
            info().isGiveNew = true;
            if (before) before();
        });
    }

    // Builds the scene and runs its first frame (the start page shows).
    void Build() {
        engine().BeginLoading();
        scene::BuildScene();
        engine().FinishLoading();
        Step();
    }

    // No red-envelope or gift boxes appear after merges (their chances are drawn at random).
    void NoBoardPickups() {
        OverrideSheet("配置表_RedConfig_Sheet",
                      "Type,Coefficient,LevelDif,RedUp,RedAd,RedMax,PeoMax\n2,2,,0|100,3|9,0,0\n3,1,,,,0,0\n"
                      "4,0.4,,,,0,0\n5,,2|3,,,0,0\n");
    }

    static Play& play() { return PlayUtil::Instance().play; }
    static PlayerInfo& info() { return GameData::Instance().playerInfo; }
    static TypeRoles& Board(RoleType r = RoleType::Car) { return play().solDic.at(r); }
    static OneRoleData& Record(int cell, RoleType r = RoleType::Car) {
        return Board(r).boxItem.at(TypeRoles::BoxKey(cell));
    }
    static OneRole* Cell(int cell) { return MyMainPage::View(cell); }
    static const ArmsConfig& Row(int kind, int level) {
        return *StaticData::Instance().FindArms(kind, level);
    }

    // Empties the board of `r` and puts fighters of the given levels (0: empty) into cells 1, 2, ...; the
    // views show it when r is on screen.
    void SetBoard(const std::vector<int>& levels, RoleType r = RoleType::Car) {
        TypeRoles& roles = Board(r);
        for (int i = 1; i <= TypeRoles::kCells; ++i) {
            const int lv = size_t(i - 1) < levels.size() ? levels[size_t(i - 1)] : 0;
            roles.boxItem[TypeRoles::BoxKey(i)] =
                lv > 0 ? OneRoleData(BoxState::SOLDIER, Row(int(r), lv)) : OneRoleData();
        }
        if (page && page->curType == r) page->ShowSolItem(r);
    }
    // Fighter levels of the board of `r` (0 empty, -1 red box, -2 gift box).
    static std::vector<int> Levels(const TypeRoles& roles) {
        std::vector<int> out;
        for (int i = 1; i <= TypeRoles::kCells; ++i) {
            const OneRoleData& d = roles.boxItem.at(TypeRoles::BoxKey(i));
            switch (d.state) {
                case BoxState::SOLDIER:
                    out.push_back(d.arnm.Level());
                    break;
                case BoxState::RED:
                    out.push_back(-1);
                    break;
                case BoxState::PEO:
                    out.push_back(-2);
                    break;
                case BoxState::NULL_:
                    out.push_back(0);
                    break;
            }
        }
        return out;
    }
    static std::vector<int> Levels(RoleType r = RoleType::Car) { return Levels(Board(r)); }

    // The play record and the player record as a restart would read them.
    static Play SavedPlay() {
        Play saved;
        EXPECT_EQ(engine::SaveStore::Load(PlayUtil::kRecordId, saved), engine::LoadStatus::Ok);
        return saved;
    }
    static PlayerInfo SavedInfo() {
        PlayerInfo saved;
        EXPECT_EQ(engine::SaveStore::Load("PlayConfig.dat", saved), engine::LoadStatus::Ok);
        return saved;
    }

    // Drags the fighter of one object onto another through the pointer path.
    void Drag(engine::GameObject* from, engine::GameObject* to) {
        ASSERT_EQ(engine::UIInput::Get().Drag(from, to), "");
        Step(engine::UIInput::Get().framesToDrain());
    }
    void Drag(int fromCell, int toCell) { Drag(Cell(fromCell)->gameObject(), Cell(toCell)->gameObject()); }
    void Tap(engine::GameObject* go) {
        ASSERT_EQ(engine::UIInput::Get().Tap(go), "") << go->name();
        Step(engine::UIInput::Get().framesToDrain());
    }
    void Confirm() { Tap(UIManager::GetBase<DialogPage>()->btn_OK->gameObject()); }
    // Takes the free recruits of the open unlock (or turntable) offer.
    void ClaimOffer() { Tap(UIManager::GetBase<GetPeoPage>()->freeBt->gameObject()); }
    void Cancel() { Tap(UIManager::GetBase<DialogPage>()->btn_Cancel->gameObject()); }
    // The host's answer to a rewarded video: completed.
    void CompleteVideo() {
        host_->Answer("AndroidHelper", "AdCompleteCallback");
        Step();
    }

    // The red-envelope popup and whether a showing of it is up.
    static NewHBPage* Envelope() { return UIManager::GetBase<NewHBPage>(); }
    static bool EnvelopeShown() { return Envelope()->gameObject()->activeSelf(); }
    // What its caller asked of the popup's showing: "num=10.000000 adNum=0.000000 sign=sign needOpenn=0
    // needDou=0" (num and adNum as passed, before an open press scales them).
    static std::string Showing() {
        const NewHBPage* p = Envelope();
        char buf[160];
        std::snprintf(buf, sizeof buf, "num=%f adNum=%f sign=%s needOpenn=%d needDou=%d", double(p->monNum),
                      double(p->adMonNum), p->toSign.c_str(), int(p->needOp), int(p->needDouble));
        return buf;
    }
    // Opens the closed envelope with its open button (the cash layout's or the plain one) and, but for the
    // free "new" envelope, the host's completed video.
    void OpenEnvelope() {
        NewHBPage* p = Envelope();
        ASSERT_TRUE(EnvelopeShown()) << "no envelope to open";
        Tap((NewHBPage::IsCashSign(p->toSign) ? p->adHbBt : p->kaiBt)->gameObject());
        if (p->toSign != "new") CompleteVideo();
        ASSERT_TRUE(p->two->activeSelf()) << "the envelope did not open";
    }
    // Collects the opened envelope with its single collect (the doubled one, after its video, where a double
    // is offered) and lets the popup scale out, so that the pages under it take touches again.
    void Collect() {
        NewHBPage* p = Envelope();
        ASSERT_TRUE(EnvelopeShown()) << "no envelope to collect";
        if (p->needDouble) {
            Tap(p->adBt->gameObject());
            CompleteVideo();
        } else {
            Tap(p->zhiBt1->gameObject());
        }
        StepSeconds(NewHBPage::kScaleTime + 0.05);
        ASSERT_FALSE(EnvelopeShown());
    }
    // The popup as a player takes it: once popped in, opened when it is shown closed, then collected.
    void OpenAndCollectEnvelope() {
        ASSERT_TRUE(EnvelopeShown()) << "no envelope shown";
        StepSeconds(NewHBPage::kScaleTime + 0.05);
        if (Envelope()->needOp) OpenEnvelope();
        Collect();
    }

    // Analytics ids sent to the host ("umengOnEvent"), with their parameter when there is one.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& args : TextArgs("umengOnEvent")) {
            std::string e = args.empty() ? "" : args[0];
            if (args.size() > 1) e += " " + args[1];
            out.push_back(e);
        }
        return out;
    }
    bool Sent(const std::string& event) const {
        const auto e = Events();
        return std::find(e.begin(), e.end(), event) != e.end();
    }

    BuySoldierScript* Bar(RoleType r = RoleType::Car) const { return page->GetBuyItem(r); }

    MyMainPage* page = nullptr;
};

}  // namespace main_test
