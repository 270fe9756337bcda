/*
 * Drives one recruit bar through stock, refill, recruiting, upgrade offers and pickups, using the
 * real settings and sheets with a scripted host and a temporary save folder. MakeBar builds and
 * wires the widgets, InitBuy sets up stock and offer, and a button press or UseAdd then recruits.
 * Results are read from the shared play record, the widgets, the host's recorded calls, the log
 * and the saved file. Tests prepare the record before InitBuy, because it takes its starting stock
 * and offer from there. Dialogs are replaced through Links, whose callbacks the tests keep and run
 * themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/ScriptedHost.h"
#include "xiake/GameTestFixture.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"
#include "xiake/screens/MyMainPage.h"

namespace {

using engine::GameObject;

// One recruit bar with its widgets, as the scene would wire it.
struct Bar {
    BuySoldierScript* script = nullptr;
    engine::Text* has = nullptr;
    engine::Text* lev = nullptr;
    engine::Image* fill = nullptr;
    engine::Button* button = nullptr;
    GameObject* normal = nullptr;
    GameObject* recovery = nullptr;
};

// Settings, asset roots, save folder, clock, host and play record are process-wide, so SetUp gives
// each test its own state and TearDown puts back the asset roots and clears the host, clock and
// time scale.
class BuySoldierScriptTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        ASSERT_TRUE(engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json"));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep runs side by side out of each other's folder;
        // leftovers of an earlier run are removed before use.
        dir_ = std::filesystem::temp_directory_path() /
               ("xiake_recruit_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        // Read before SetRoots replaces them, as TearDown needs the old values.
        savedAssets_ = engine::Assets::AssetDir();
        savedOverride_ = engine::Assets::OverrideDir();
        engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
        engine::SaveStore::SetFolder((dir_ / "save").string());
        engine::SaveStore::SetFsync(false);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        host_ = std::make_unique<host::ScriptedHost>();
        host::Host::SetCurrent(host_.get());
        GameClock::year = 2024;
        GameClock::month = 5;
        GameClock::day = 3;
        GameClock::hour = 10;
        GameClock::ServerTimeSuccess = true;
        StaticData::Instance().InitInfo();
        SaveData::Instance().InitInfo();
        Spawn<MyMainPage>("mainPage");
        // Loading and spawning may already have called the host or written to the log, so both are
        // emptied to let tests count from zero.
        host_->ClearCalls();
        engine::Log::Clear();
    }
    void TearDown() override {
        // The refill tests change the time scale, which would otherwise carry over into the next
        // test.
        engine::Time::SetTimeScale(1);
        // The global host pointer is cleared before host_ is destroyed further down, so it is
        // never left pointing at a dead object.
        host::Host::SetCurrent(nullptr);
        GameTestFixture::TearDown();
        host_.reset();
        GameClock::ResetState();
        engine::Assets::SetRoots(savedAssets_, savedOverride_);
        std::filesystem::remove_all(dir_);
    }

    // Leaves InitBuy to the caller, so a test can set stock, level or lock on the record first, or
    // call single methods on a bar that was never set up. Type and widgets have to be in place
    // before the Step at the end, since that is when Start runs.
    Bar MakeBar(RoleType kind) {
        Bar b;
        GameObject* go = GameObject::Create("buy" + std::to_string(int(kind)));
        b.script = go->AddComponent<BuySoldierScript>();
        b.script->type = kind;
        b.normal = GameObject::Create("normal", go);
        b.recovery = GameObject::Create("recovery", go);
        b.has = GameObject::Create("hasTF", go)->AddComponent<engine::Text>();
        b.lev = GameObject::Create("LevTF", go)->AddComponent<engine::Text>();
        b.fill = GameObject::Create("proImg", go)->AddComponent<engine::Image>();
        b.fill->type = engine::Image::Type::Filled;
        b.button = GameObject::Create("buyBt", go)->AddComponent<engine::Button>();
        b.script->normal = b.normal;
        b.script->recovery = b.recovery;
        b.script->hasTF = b.has;
        b.script->LevTF = b.lev;
        b.script->proImg = b.fill;
        b.script->buyBt = b.button;
        Step();  // the bar's Start binds the button and the stock event
        return b;
    }

    static TypeRoles& Roles(RoleType kind) { return PlayUtil::Instance().play.solDic.at(kind); }
    // For levels the sheet has, since the looked-up pointer is dereferenced directly.
    static const ArmsConfig& Row(int kind, int level) {
        return *StaticData::Instance().FindArms(kind, level);
    }
    // Cell keys count from 1. Whatever a cell held, red boxes and gifts included, is overwritten
    // by a level 1 fighter of the board's kind.
    static void FillBoard(TypeRoles& roles, int cells) {
        for (int i = 1; i <= cells; ++i)
            roles.boxItem[TypeRoles::BoxKey(i)] = OneRoleData(BoxState::SOLDIER, Row(int(roles.type), 1));
    }
    // The play record as a restart would read it.
    static Play Saved() {
        Play saved;
        // A failed load marks the test as failed but still returns a default record, so the checks
        // after it go on running.
        EXPECT_EQ(engine::SaveStore::Load(PlayUtil::kRecordId, saved), engine::LoadStatus::Ok);
        return saved;
    }
    // Text arguments of every call of `method` to the host.
    std::vector<std::vector<std::string>> Args(const std::string& method) const {
        // Calls keep their order and arguments of other types are dropped, so a call without text
        // still adds an empty list.
        std::vector<std::vector<std::string>> out;
        for (const auto& c : host_->CallsOf(method)) {
            std::vector<std::string> args;
            for (const auto& a : c.args)
                if (std::holds_alternative<std::string>(a)) args.push_back(std::get<std::string>(a));
            out.push_back(args);
        }
        return out;
    }
    static BuySoldierScript::Links& Links() { return BuySoldierScript::links(); }

    std::filesystem::path dir_;
    std::unique_ptr<host::ScriptedHost> host_;

  private:
    std::string savedAssets_, savedOverride_;
};

TEST_F(BuySoldierScriptTest, FirstSetUpGivesInitialStockAndOffersTheFirstCycleLevel) {
    const struct {
        RoleType kind;
        int stock;
    } cases[] = {{RoleType::Car, 30}, {RoleType::Tank, 20}, {RoleType::Air, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // A locked kind is skipped by InitBuy, so each case is unlocked before its bar is set up.
        Roles(c.kind).isLock = false;
        Bar bar = MakeBar(c.kind);
        bar.script->SetRecovery();
        bar.script->InitBuy();

        const TypeRoles& roles = Roles(c.kind);
        EXPECT_EQ(roles.curHas, c.stock);
        EXPECT_EQ(roles.rangeInd, 0);  // a one-level cycle wraps at once
        EXPECT_EQ(roles.curArm, Row(int(c.kind), 1));
        // The first stock may lie above the maximum: a car starts with 30 against 20, and the
        // label shows both numbers as they are.
        EXPECT_EQ(bar.has->text, std::to_string(c.stock) + "/20");
        EXPECT_EQ(bar.lev->text, "1");
        EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 1);
        EXPECT_TRUE(bar.normal->activeSelf());
        EXPECT_FALSE(bar.recovery->activeSelf());
    }
    StepSeconds(30);  // above the maximum: nothing refills
    EXPECT_EQ(Roles(RoleType::Car).curHas, 30);
    EXPECT_FALSE(engine::SaveStore::Exists(PlayUtil::kRecordId));  // set-up does not save
}

TEST_F(BuySoldierScriptTest, LockedKindIsNotSetUp) {
    Bar bar = MakeBar(RoleType::Tank);
    bar.script->InitBuy();
    // -1 marks a stock that has not been given out yet; on a locked kind it has to survive
    // InitBuy.
    EXPECT_EQ(Roles(RoleType::Tank).curHas, -1);
    EXPECT_EQ(Roles(RoleType::Tank).curArm, ArmsConfig{});
}

TEST_F(BuySoldierScriptTest, RecruitPlacesTheOfferedFighterOnTheFirstFreeCellAndSaves) {
    TypeRoles& car = Roles(RoleType::Car);
    // Taking cells 3 and 5 leaves a gap at 4, which shows that the search takes the first free
    // cell and not the one after the last fighter. On an untouched board the first recruit goes to
    // box3.
    car.boxItem["box3"] = OneRoleData(BoxState::RED, ArmsConfig{});
    car.boxItem["box5"] = OneRoleData(BoxState::SOLDIER, Row(1, 2));
    std::vector<std::string> shown;
    Links().addBoxDeal = [&](const std::string& key, const OneRoleData& o, RoleType r) {
        EXPECT_EQ(r, RoleType::Car);
        EXPECT_EQ(o.state, BoxState::SOLDIER);
        shown.push_back(key);
    };
    int guides = 0;
    // The guide step needs both a squad short of fighters and battle level 1; the second half of
    // the test changes just the level.
    Links().squadNeedsFighters = [] { return true; };
    Links().levelOneGuide = [&] { ++guides; };
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();

    bar.button->Press();

    EXPECT_EQ(car.curHas, 29);
    EXPECT_EQ(bar.has->text, "29/20");
    EXPECT_EQ(bar.script->curBox, "box4");
    EXPECT_EQ(car.boxItem.at("box4").state, BoxState::SOLDIER);
    EXPECT_EQ(car.boxItem.at("box4").arnm, Row(1, 1));
    EXPECT_EQ(shown, std::vector<std::string>{"box4"});
    EXPECT_EQ(guides, 1);
    EXPECT_EQ(AudioManager::Instance().played(), std::vector<std::string>{"click"});

    // Read back from disk, which shows that the press itself saved the new cell and the reduced
    // stock together.
    const Play saved = Saved();
    EXPECT_EQ(saved.solDic.at(RoleType::Car).boxItem.at("box4").state, BoxState::SOLDIER);
    EXPECT_EQ(saved.solDic.at(RoleType::Car).curHas, 29);

    PlayUtil::Instance().play.FightLevel = 2;  // the guide step belongs to level 1 only
    bar.button->Press();
    // Cells 3, 4 and 5 are taken by now, so the second recruit lands in box6.
    EXPECT_EQ(car.boxItem.at("box6").state, BoxState::SOLDIER);
    EXPECT_EQ(guides, 1);
}

TEST_F(BuySoldierScriptTest, RecruitCycleStartsAtItsSecondEntryAndWraps) {
    TypeRoles& car = Roles(RoleType::Car);
    car.maxLevel = 3;  // SummonLevel 1|1|2; BeginLevel 4 keeps the upgrade offer away
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();
    std::vector<int> offered{car.curArm.Level()};
    for (int i = 0; i < 4; ++i) {
        bar.script->UseAdd();
        offered.push_back(car.curArm.Level());
    }
    // The position moves on before the list is read. In 1|1|2 it goes from 0 to entry 1 at set-up,
    // giving 1, then to entry 2 giving 2, wraps to entry 0 giving 1, and goes on with 1 and 2.
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 1, 1, 2}));
    EXPECT_EQ(bar.script->curArms, Row(1, 3));  // the stock row after a recruit is the highest-level row
    // A recruit places the fighter offered before the cycle moves on, so the first two cells get
    // the first two offers, 1 and 2.
    EXPECT_EQ(car.boxItem.at("box3").arnm.Level(), 1);
    EXPECT_EQ(car.boxItem.at("box4").arnm.Level(), 2);
}

TEST_F(BuySoldierScriptTest, FullBoardRefusesButAnEmptyStockStillOffersTheRefill) {
    TypeRoles& car = Roles(RoleType::Car);
    FillBoard(car, TypeRoles::kCells);
    int offers = 0;
    Links().showRefillOffer = [&](const ArmsConfig& row, std::function<void()>, std::function<void()>) {
        EXPECT_EQ(row, Row(1, 1));
        ++offers;
    };
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();

    // With stock left, the board is searched and found full: nothing is spent, nothing is saved,
    // and the player gets a toast.
    bar.button->Press();
    EXPECT_EQ(car.curHas, 30);
    EXPECT_EQ(bar.script->curBox, "");
    EXPECT_EQ(MyMainPage::Toasts(), std::vector<std::string>{"你的侠客已满，请合成或回收"});
    EXPECT_FALSE(engine::SaveStore::Exists(PlayUtil::kRecordId));
    EXPECT_EQ(offers, 0);

    // Stock is tested before the board, so at zero the refill offer opens even though no cell is
    // free. The stock stays 0 because the offer's callbacks are not run here.
    car.curHas = 0;
    bar.button->Press();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(MyMainPage::Toasts().size(), 1u);  // no search, no toast
    EXPECT_EQ(car.curHas, 0);
}

// Refill timing, in frames of 1/60 s: two periods after a set-up below the maximum, then one per period;
// at the maximum it stops, and one recruit from the maximum brings the next unit after one period.
class RefillTiming : public BuySoldierScriptTest, public ::testing::WithParamInterface<float> {};

TEST_P(RefillTiming, UnitsArriveByPeriodsOfScaledTime) {
    const float scale = GetParam();
    engine::Time::SetTimeScale(scale);
    TypeRoles& car = Roles(RoleType::Car);
    // Two below the maximum of 20, so the test sees two units arrive before the refill stops.
    car.curHas = 18;
    car.curArm = Row(1, 1);  // MaxNum 20, RestoreTime 5
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 0);
    // RestoreTime 5 s at 60 frames a second is 300 frames at scale 1 and 150 at scale 2.
    const int period = int(5 * 60 / scale);
    // Each arrival is checked three frames before and three frames after it is due, so rounding in
    // the frame times cannot fail the test.
    const int slack = 3;

    Step(period / 2);
    EXPECT_NEAR(bar.fill->fillAmount(), 0.5f, 0.02f);
    // Brings the total to 2 * period - slack. At scale 1 that is 150 + 447 = 597 frames, just
    // short of the first unit at 600.
    Step(2 * period - period / 2 - slack);
    EXPECT_EQ(car.curHas, 18);  // the set-up fill added nothing
    Step(2 * slack);
    EXPECT_EQ(car.curHas, 19);
    EXPECT_EQ(bar.has->text, "19/20");
    // At scale 1 the count goes from 603 to 897, just before the second unit at 900.
    Step(period - 2 * slack);
    EXPECT_EQ(car.curHas, 19);
    Step(2 * slack);
    EXPECT_EQ(car.curHas, 20);
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 1);
    EXPECT_FALSE(bar.script->proTween.IsActive());

    Step(3 * period);
    EXPECT_EQ(car.curHas, 20);

    // Taking one from a full stock starts the refill again without the empty set-up period, so the
    // unit is back after one period and not two.
    bar.script->UseAdd();
    EXPECT_EQ(car.curHas, 19);
    Step(period - slack);
    EXPECT_EQ(car.curHas, 19);
    Step(2 * slack);
    EXPECT_EQ(car.curHas, 20);
    EXPECT_EQ(Saved().solDic.at(RoleType::Car).curHas, 19);  // the refill itself does not save
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RefillTiming, ::testing::Values(1.f, 2.f));

TEST_F(BuySoldierScriptTest, RefillVideoGrantsTwentyAboveTheMaximumAndSaves) {
    PlayUtil::Instance().play.FightLevel = 3;
    TypeRoles& car = Roles(RoleType::Car);
    car.curHas = 0;
    car.curArm = Row(1, 2);
    // The offer's callbacks are kept here and run by hand, in place of a page that would run them
    // after a video.
    std::function<void()> grant, extra;
    Links().showRefillOffer = [&](const ArmsConfig&, std::function<void()> g, std::function<void()> e) {
        grant = std::move(g);
        extra = std::move(e);
    };
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();  // stock row: the offered level-2 row (MaxNum 21, RestoreTime 5.2)
    // One period is 5.2 s, so at 5.3 s the set-up fill has ended without adding a unit and the
    // stock is still 0, which the press below needs to reach the offer.
    StepSeconds(5.3);       // the set-up fill is over; a refill cycle runs
    ASSERT_TRUE(bar.script->proTween.IsActive());

    bar.button->Press();
    ASSERT_TRUE(grant && extra);
    EXPECT_EQ(Args("umengOnEvent"),
              (std::vector<std::vector<std::string>>{{"supply_armoured_show", "3_车_2"}}));
    // The extra callback reports the click; the grant adds the 20 fighters, saves and reports the
    // get.
    extra();
    grant();

    EXPECT_EQ(car.curHas, 20);
    EXPECT_EQ(bar.has->text, "20/21");
    EXPECT_EQ(Saved().solDic.at(RoleType::Car).curHas, 20);
    EXPECT_EQ(Args("umengOnEvent"),
              (std::vector<std::vector<std::string>>{{"supply_armoured_show", "3_车_2"},
                                                     {"supply_armoured_click", "3_车_2"},
                                                     {"supply_armoured_get", "3_车_2"}}));
    EXPECT_TRUE(bar.script->proTween.IsActive());  // the grant neither starts nor stops a refill

    // The grant is not capped: 20 + 20 = 40 against a maximum of 21.
    grant();  // a second grant passes the maximum
    EXPECT_EQ(car.curHas, 40);
    EXPECT_EQ(host_->CountCalls("umengOnEvent"), 3u);  // "get" is once a day per parameter

    // In all 10.6 s have passed, beyond two periods of 5.2 s, so the unit under way arrives and
    // makes 41. Being above 21, the stock then starts no further period.
    StepSeconds(5.3);  // the running unit still arrives, then the refill stops
    EXPECT_EQ(car.curHas, 41);
    EXPECT_FALSE(bar.script->proTween.IsActive());
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 1);
}

TEST_F(BuySoldierScriptTest, AnalyticsParameterIsBattleLevelKindLabelAndFighterLevel) {
    PlayUtil::Instance().play.FightLevel = 7;
    const struct {
        RoleType kind;
        int level;
        const char* param;
    } cases[] = {{RoleType::Car, 4, "7_车_4"}, {RoleType::Tank, 1, "7_坦_1"}, {RoleType::Air, 12, "7_飞_12"}};
    for (const auto& c : cases) {
        TypeRoles& roles = Roles(c.kind);
        roles.isLock = false;
        roles.curHas = 0;
        roles.curArm = Row(int(c.kind), c.level);
        // UseAdd is called without InitBuy, so the level put into curArm is the one reported. At
        // zero stock it goes to the refill offer, which sends the show event.
        MakeBar(c.kind).script->UseAdd();
    }
    EXPECT_EQ(Args("umengOnEvent"),
              (std::vector<std::vector<std::string>>{{"supply_armoured_show", "7_车_4"},
                                                     {"supply_armoured_show", "7_坦_1"},
                                                     {"supply_armoured_show", "7_飞_12"}}));
    // No showRefillOffer link is set in this test; the event is still sent and a warning takes the
    // place of the dialog.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "没有补充兵的弹窗"));
}

TEST_F(BuySoldierScriptTest, CyclePositionPastAShorterListStartsAgainAndAnEmptyListKeepsTheOffer) {
    TypeRoles& car = Roles(RoleType::Car);
    car.maxLevel = 2;  // SummonLevel 1|1
    car.rangeInd = 5;  // saved under a longer cycle
    car.curArm = Row(1, 4);
    Bar bar = MakeBar(RoleType::Car);

    // Position 5 lies past the end of a two-entry list, so the cycle restarts at entry 0, and the
    // next call moves on to entry 1 as usual.
    bar.script->ToRangeLevel();
    EXPECT_EQ(car.rangeInd, 0);
    EXPECT_EQ(car.curArm, Row(1, 1));
    bar.script->ToRangeLevel();
    EXPECT_EQ(car.rangeInd, 1);

    // Level 4 is not in the cycle, so finding it unchanged afterwards shows that the empty list
    // left the offer alone.
    car.curArm = Row(1, 4);
    engine::CsvSetField(StaticData::Instance().armsDic.at(1).at(2), "SummonLevel", "");
    bar.script->ToRangeLevel();
    EXPECT_EQ(car.curArm, Row(1, 4));
    EXPECT_EQ(car.rangeInd, 1);
    EXPECT_EQ(bar.lev->text, "4");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "SummonLevel 为空"));
}

TEST_F(BuySoldierScriptTest, UpgradeOfferSpendsTheStockBeforeTheChoiceAndPlacesTheChosenRow) {
    auto& globals = StaticData::Instance().globalDic;
    engine::CsvSetField(globals.at("ArmsUpPro"), "FloatVal", "1|0.5");  // always offered
    // The range is added to the offered level: 1|1 means exactly one level up.
    engine::CsvSetField(globals.at("UpLevel"), "FloatVal", "1|1");
    TypeRoles& car = Roles(RoleType::Car);
    car.maxLevel = 5;  // above BeginLevel 4
    std::vector<std::pair<ArmsConfig, ArmsConfig>> offers;
    // Each offer's placing callback is kept, so the test can look at the board while the choice is
    // still open.
    std::vector<std::function<void(const ArmsConfig&)>> places;
    Links().showUpOffer = [&](const ArmsConfig& cur, const ArmsConfig& up,
                              std::function<void(const ArmsConfig&)> p) {
        offers.emplace_back(cur, up);
        places.push_back(std::move(p));
    };
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();
    const ArmsConfig first = car.curArm;

    bar.button->Press();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].first, first);
    EXPECT_EQ(offers[0].second, Row(1, first.Level() + 1));
    EXPECT_EQ(car.curHas, 29);  // spent while the offer is open
    // The stock is already spent, but the cell stays empty until the callback names the fighter to
    // place.
    EXPECT_EQ(car.boxItem.at("box3").state, BoxState::NULL_);

    places[0](offers[0].second);  // the video's row
    EXPECT_EQ(car.boxItem.at("box3").arnm, Row(1, first.Level() + 1));
    EXPECT_EQ(Saved().solDic.at(RoleType::Car).boxItem.at("box3").arnm, Row(1, first.Level() + 1));

    bar.button->Press();
    ASSERT_EQ(places.size(), 2u);
    // Both outcomes use the same callback, and the row passed in decides what is placed. The
    // second recruit brings the stock to 30 - 2 = 28.
    places[1](offers[1].first);  // cancelled: the current fighter
    EXPECT_EQ(car.boxItem.at("box4").arnm, offers[1].first);
    EXPECT_EQ(car.curHas, 28);
}

// Start-up refuses recruit, upgrade and gift levels outside a kind's rows; one that still comes (a record
// saved under another sheet, here a sheet changed after the check) is no fighter, logged as a configuration
// error, never the nearest row.
TEST_F(BuySoldierScriptTest, ALevelOutsideTheKindsRowsIsNoFighterAndIsLogged) {
    auto& globals = StaticData::Instance().globalDic;
    engine::CsvSetField(globals.at("ArmsUpPro"), "FloatVal", "1|0.5");
    // Any upgrade would now be 60 levels up, where the sheet has no row, so the recruit has to go
    // on without an offer.
    engine::CsvSetField(globals.at("UpLevel"), "FloatVal", "60|60");
    TypeRoles& car = Roles(RoleType::Car);
    car.maxLevel = 5;
    int offers = 0;
    Links().showUpOffer = [&](const ArmsConfig&, const ArmsConfig&, std::function<void(const ArmsConfig&)>) {
        ++offers;
    };
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();
    const ArmsConfig first = car.curArm;
    bar.button->Press();
    EXPECT_EQ(offers, 0) << "no upgrade to a level without a row";
    EXPECT_EQ(car.boxItem.at("box3").arnm, first) << "the offered fighter is placed as it is";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "配置错误: 兵种 1 没有等级 " + std::to_string(first.Level() + 60)));

    engine::CsvSetField(StaticData::Instance().armsDic.at(1).at(2), "KjNum", "2");
    car.maxLevel = 2;  // gift level 2 - (2..3) is 0 or -1
    bar.script->AddKjBox();
    for (const auto& [key, cell] : car.boxItem) EXPECT_NE(cell.state, BoxState::PEO) << key;
    // The gift level is drawn at random, so either of the two missing levels may be the one
    // logged.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "配置错误: 兵种 1 没有等级 0") ||
                engine::Log::Contains(engine::LogLevel::Error, "配置错误: 兵种 1 没有等级 -1"));
    // The warning belongs to falling back on another level, which must not happen for these rows.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "改用等级"));
}

TEST_F(BuySoldierScriptTest, PickupsRespectTheBoardCapsAndDeferGiftsWithoutRoom) {
    TypeRoles& car = Roles(RoleType::Car);
    Bar bar = MakeBar(RoleType::Car);
    // About 60 placements would be expected from 200 tries, so ending with exactly two boxes comes
    // from the cap and not from luck.
    for (int i = 0; i < 200; ++i) bar.script->AddKt();  // each try places with a 30 % chance
    int red = 0;
    for (const auto& [key, cell] : car.boxItem) red += cell.state == BoxState::RED;
    EXPECT_EQ(red, 2);  // RedMax
    EXPECT_TRUE(bar.script->HasMaxKt());
    const auto args = Args("umengOnEvent");
    // The two events write their parameter differently, 1车 and 1_车. They are searched for, not
    // compared as a whole list, because the number of reports depends on the draws.
    EXPECT_NE(std::find(args.begin(), args.end(), std::vector<std::string>{"empty_hbu", "1车"}), args.end());
    EXPECT_NE(std::find(args.begin(), args.end(), std::vector<std::string>{"empty_hbp", "1_车"}), args.end());

    // Three gifts are owed and the board takes two, so one stays owed.
    car.kjSolNum = 3;
    car.maxLevel = 5;  // gifts of level 2 or 3
    bar.script->ToSuppleKj();
    int gifts = 0;
    for (const auto& [key, cell] : car.boxItem) gifts += cell.state == BoxState::PEO;
    EXPECT_EQ(gifts, 2);  // PeoMax
    EXPECT_EQ(car.kjSolNum, 1);

    // This also overwrites the red boxes and gifts placed above, so no cell is left for the next
    // gift.
    FillBoard(car, TypeRoles::kCells);
    engine::CsvSetField(StaticData::Instance().armsDic.at(1).at(5), "KjNum", "3");
    const size_t toasts = MyMainPage::Toasts().size();
    bar.script->AddKjBox();  // a full board defers exactly one, whatever KjNum is
    // One gift was still owed and one more is deferred, which makes 2 even though the row now asks
    // for three.
    EXPECT_EQ(car.kjSolNum, 2);
    EXPECT_EQ(Saved().solDic.at(RoleType::Car).kjSolNum, 2);
    EXPECT_EQ(MyMainPage::Toasts().size(), toasts + 1);
}

TEST_F(BuySoldierScriptTest, StockChangeEventRefreshesOnlyItsOwnKind) {
    TypeRoles& car = Roles(RoleType::Car);
    car.curHas = 10;
    car.curArm = Row(1, 1);
    Bar bar = MakeBar(RoleType::Car);
    bar.script->InitBuy();
    // Past the 5 s set-up fill, which adds nothing: the stock is still 10 and a refill is running
    // when the events arrive.
    StepSeconds(5.1);
    ASSERT_TRUE(bar.script->proTween.IsActive());

    // Writing the record does not touch the bar. The label keeps 10/20 through the other kind's
    // event and changes with its own.
    car.curHas = 25;  // an unlock claim elsewhere
    EventSystem::Broadcast(Const::BuyItemChange, RoleType::Tank);
    EXPECT_EQ(bar.has->text, "10/20");
    EventSystem::Broadcast(Const::BuyItemChange, RoleType::Car);
    EXPECT_EQ(bar.has->text, "25/20");
    // 25 is above the maximum of 20, so the refresh also ends the running refill and shows a full
    // bar.
    EXPECT_FALSE(bar.script->proTween.IsActive());
    EXPECT_FLOAT_EQ(bar.fill->fillAmount(), 1);
}

}  // namespace
