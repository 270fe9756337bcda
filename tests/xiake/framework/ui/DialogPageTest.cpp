/*
 * Exercises the shared dialog and the smaller pages around it, on a UI that BuildUi assembles for
 * each test. ShowDialog picks the layout, texts and host calls from the dialog kind and stores a
 * callback; the confirm and cancel handlers hide the dialog and decide whether that callback runs.
 * Handlers are reached both by simulated taps, which prove the buttons are bound, and by direct
 * calls, which also work once the dialog is hidden. Tests for other pages add them through the
 * function given to BuildUi.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/Application.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/startup/GameCtrl.h"
#include "xiake/framework/ui/ExplainPage.h"
#include "xiake/framework/ui/TiShow.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/tiliPage.h"

namespace {

using engine::GameObject;
using ui_test::MakeButton;
using ui_test::MakeText;
using ui_test::PageObject;

class DialogPageTest : public ui_test::UIFixture {
  protected:
    // Takes the plain objects nor and outBox, passed with Get(); component handles such as knowBt
    // go to the template below, which steps to their game object first.
    bool Shown(const engine::GameObject* go) const { return go->activeSelf(); }
    template <class C>
    bool Shown(const engine::Handle<C>& c) const {
        return c->gameObject()->activeSelf();
    }
    int runs = 0;
    // The callback captures the fixture, so it must not be run after the test has ended.
    std::function<void()> Count() {
        return [this] { ++runs; };
    }
};

TEST_F(DialogPageTest, EachKindLaysOutItsGroupTextsAndAds) {
    BuildUi();
    struct Case {
        DialogType kind;
        bool nor, outBox, knowBt;
        const char *title, *text;
        // Compared as a whole list, so an extra or reordered call fails. AddTime sends two events
        // and each reaches the host as umengOnEvent plus meCountEvent, which makes four calls
        // before the ad ones. It can stand in the table only once: a second showing on the same
        // day sends one event less.
        std::vector<std::string> calls;  // host calls of ShowDialog, in order
    } cases[] = {
        {DialogType::Up,
         true,
         false,
         false,
         "提示",
         "这是你要填写的内容",
         {"showMessageAdWithDP", "hideBanner"}},
        {DialogType::Reset,
         true,
         false,
         false,
         "提示",
         "是否确认回收?",
         {"showMessageAdWithDP", "hideBanner"}},
        {DialogType::AddTime,
         false,
         false,
         true,
         "提示",
         "加速冷却中,请休息一下",
         {"umengOnEvent", "meCountEvent", "umengOnEvent", "meCountEvent", "showMessageAdWithDP",
          "hideBanner"}},
        {DialogType::Out,
         false,
         true,
         false,
         "退出",
         "确定退出游戏吗?",
         {"showIntAd", "showMessageAdWithDP", "hideBanner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Drops the calls made by BuildUi or by the previous round, which would otherwise be
        // compared too.
        host_->ClearCalls();
        dialog->ShowDialog(c.kind, {});
        EXPECT_TRUE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(Shown(dialog->nor.Get()), c.nor);
        EXPECT_EQ(Shown(dialog->outBox.Get()), c.outBox);
        EXPECT_EQ(Shown(dialog->knowBt), c.knowBt);
        EXPECT_EQ(dialog->topTF->text, c.title);
        EXPECT_EQ(dialog->neiTF->text, c.text);
        EXPECT_EQ(Methods(), c.calls);
        host_->ClearCalls();
        dialog->Hide();
        EXPECT_EQ(Methods(), (std::vector<std::string>{"hideMessageAd", "hideBanner"}));
    }
}

TEST_F(DialogPageTest, AddTimeAndOutSendTheirAnalyticsAndInterstitial) {
    BuildUi();
    dialog->ShowDialog(DialogType::AddTime, {});
    dialog->ShowDialog(DialogType::AddTime, {});  // the "p" event once a day, the "u" event every time
    EXPECT_EQ(TextArgs("umengOnEvent"),
              (std::vector<std::vector<std::string>>{
                  {"prompt_box_showp", "1"}, {"prompt_box_showu", "1"}, {"prompt_box_showu", "1"}}));
    host_->ClearCalls();
    dialog->ShowDialog(DialogType::Out, {});
    EXPECT_EQ(TextArgs("showIntAd"), (std::vector<std::vector<std::string>>{{"exit_game"}}));
}

TEST_F(DialogPageTest, ConfirmHidesAndRunsTheCallbackOnce) {
    BuildUi();
    dialog->ShowDialog(DialogType::Reset, Count());
    Step();
    Tap(dialog->btn_OK);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    // Called directly because the button is hidden by now. The first confirm must have dropped the
    // callback, or runs would reach 2.
    dialog->SureBtOnClick();  // a second confirm without a new ShowDialog
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogPageTest, CancelRunsTheCallbackOnlyForUp) {
    BuildUi();
    struct Case {
        DialogType kind;
        int runs;
    } cases[] = {{DialogType::Up, 1}, {DialogType::Reset, 0}, {DialogType::AddTime, 0}, {DialogType::Out, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        runs = 0;
        dialog->ShowDialog(c.kind, Count());
        dialog->CancelBtOnClick();
        EXPECT_FALSE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(runs, c.runs);
        // Cancels a dialog that is already hidden: the callback was used up the first time, so Up
        // stays at 1.
        dialog->CancelBtOnClick();
        EXPECT_EQ(runs, c.runs);
    }
    // The cancel buttons are bound: the pointer path reaches the same handler.
    runs = 0;
    dialog->ShowDialog(DialogType::Out, Count());
    Step();
    // Out shows outBox in place of nor, and btn_Cancel1 is the cancel button used with that group.
    Tap(dialog->btn_Cancel1);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(runs, 0);
}

TEST_F(DialogPageTest, CallbackThatOpensTheDialogAgainKeepsItsNewCallback) {
    BuildUi();
    std::vector<std::string> order;
    // The callback reopens the dialog from inside the confirm handler. The handler therefore has
    // to hide the dialog and let go of the old callback before running it; doing either afterwards
    // would close the new dialog or wipe its callback.
    dialog->ShowDialog(DialogType::Reset, [&] {
        order.push_back("first");
        dialog->ShowDialog(DialogType::Up, [&] { order.push_back("second"); });
    });
    Step();
    Tap(dialog->btn_OK);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->dType, DialogType::Up);
    Tap(dialog->btn_OK);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(DialogPageTest, BackKeyOpensTheExitDialogAndConfirmQuits) {
    // GameCtrl sits on an object of its own and is not added to the page list, since it is no
    // page.
    BuildUi(
        [](GameObject*, std::vector<UIBase*>&) { GameObject::Create("GameCtrl")->AddComponent<GameCtrl>(); });
    engine().PressBackKey();
    Step();
    EXPECT_TRUE(engine::Log::Contains("点击返回"));
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->dType, DialogType::Out);
    engine().PressBackKey();  // shows it again
    Step();
    EXPECT_EQ(engine::Log::Count("点击返回"), 2u);
    // A back key press with the dialog open neither closes it nor quits; it goes through
    // ShowDialog again, so the interstitial is requested a second time.
    EXPECT_EQ(host_->CountCalls("showIntAd"), 2u);
    EXPECT_FALSE(engine::Application::quitRequested());

    Tap(dialog->btn_OK1);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(DialogPageTest, ExplainPageShowsTheTextForItsNumberAndKeepsTheLastForOthers) {
    ExplainPage* explain = nullptr;
    BuildUi([&](GameObject* canvas, std::vector<UIBase*>& pages) {
        GameObject* go = PageObject("explainPage", canvas);
        explain = go->AddComponent<ExplainPage>();
        explain->tf = MakeText("tf", go, {0, 0});
        explain->btn_Cancel = MakeButton("btn_Cancel", go, {0, -200});
        pages.push_back(explain);
    });
    for (int t : {0, 1, 2}) {
        explain->ShowPa(t);
        EXPECT_EQ(explain->tf->text, ExplainPage::kTexts[size_t(t)]);
    }
    // 5 is outside the three texts: the page still opens, and the text set for 2 stays.
    explain->ShowPa(5);
    EXPECT_EQ(explain->tf->text, ExplainPage::kTexts[2]);
    EXPECT_TRUE(explain->gameObject()->activeSelf());
    Step();
    Tap(explain->btn_Cancel);
    EXPECT_FALSE(explain->gameObject()->activeSelf());
    // Only the change from hidden to shown may count. If each of the four ShowPa calls added one,
    // a single close would leave 3 here.
    EXPECT_EQ(GameManager::Instance().winShowTime, 0) << "shown four times, closed once";
}

TEST_F(DialogPageTest, TiliPageButtonsBothHideIt) {
    tiliPage* tili = nullptr;
    BuildUi([&](GameObject* canvas, std::vector<UIBase*>& pages) {
        GameObject* go = PageObject("tiliPage", canvas);
        tili = go->AddComponent<tiliPage>();
        tili->btn_OK = MakeButton("btn_OK", go, {150, 0});
        tili->btn_Cancel = MakeButton("btn_Cancel", go, {-150, 0});
        pages.push_back(tili);
    });
    for (auto* b : {tili->btn_OK.Get(), tili->btn_Cancel.Get()}) {
        // Shown again in each round, because the tap of the round before has hidden the page.
        UIManager::Show<tiliPage>();
        Step();
        Tap(b->gameObject());
        EXPECT_FALSE(tili->gameObject()->activeSelf());
    }
}

TEST_F(DialogPageTest, TiShowStartsItsCoolDownOnceThenOnlyShowsTheToast) {
    TiShow* ti = nullptr;
    BuildUi([&](GameObject* canvas, std::vector<UIBase*>&) {
        GameObject* go = ui_test::Rect("tiShow", canvas);
        ti = go->AddComponent<TiShow>();
        ti->limitBt = MakeButton("limitBt", go, {0, 0});
    });
    // The first press starts the ToBackTime timer and shows no toast.
    ti->limitBt->Press();
    EXPECT_TRUE(ti->IsInvoking("ToBackTime"));
    EXPECT_TRUE(MyMainPage::Toasts().empty());
    // Three seconds are still within the cool-down, so both presses below give a toast and neither
    // restarts anything.
    StepSeconds(3);
    ti->limitBt->Press();
    ti->limitBt->Press();
    EXPECT_EQ(MyMainPage::Toasts(), (std::vector<std::string>{"正在CD中", "正在CD中"}));
}

}  // namespace
