/*
 * Presses the level view's three tool buttons and checks the counts in the player record, the
 * numbers shown and the events sent. SetUp shows the view and steps a frame before collecting the
 * buttons; its handlers then append event ids to one vector, so its order is the order in which
 * tools acted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/screens/MainScreenFixture.h"
#include "xiake/screens/ToolPreScript.h"

namespace {

// The tool bar of the level view (inGame, which the game never shows: the tests show it).
class ToolPreScriptTest : public main_test::MainScreenFixture {
  protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        StartPastGuide();
        page->inGame->SetActive(true);
        Step();  // the buttons start
        // Scene names count from 1 but the vector from 0: tool1 is tools[0].
        for (int i = 1; i <= 3; ++i)
            tools.push_back(
                page->inGame->FindChild("toolBar/tool" + std::to_string(i))->GetComponent<ToolPreScript>());
        // The id is captured by value because the handlers run after this loop has ended.
        for (int id : {Const::Tool_TiShi, Const::Tool_ZhaDan, Const::Tool_ShuaXin})
            EventSystem::Register(id, EventHandler(page, "tool" + std::to_string(id),
                                                   [this, id](const std::any&) { events.push_back(id); }));
    }
    void Press(ToolPreScript* t) { Tap(t->bt->gameObject()); }
    std::vector<ToolPreScript*> tools;  // hammer, bomb, reorder
    std::vector<int> events;
};

// Four presses, one more than the count of 3, still give four 303 events; one reorder takes 3 to
// 2.
TEST_F(ToolPreScriptTest, TheBombNeverSpendsItsCountAndTheReorderSpendsOneAPress) {
    for (int i = 0; i < 4; ++i) Press(tools[1]);
    EXPECT_EQ(info().zhadan, 3);
    EXPECT_EQ(tools[1]->numTF->text, "3");
    Press(tools[2]);
    EXPECT_EQ(SavedInfo().shuaxin, 2);
    EXPECT_EQ(tools[2]->numTF->text, "2");
    EXPECT_EQ(events, (std::vector<int>{303, 303, 303, 303, 304}));
    EXPECT_TRUE(Sent("dj_bombu 1") && Sent("dj_orderp 1"));
}

TEST_F(ToolPreScriptTest, AHammerPressedTwiceWithinAFifthOfASecondActsOnce) {
    Press(tools[0]);
    Press(tools[0]);
    EXPECT_EQ(info().tishi, 2);
    EXPECT_EQ(events, std::vector<int>{302});
    // 0.25 s outlasts the 0.2 s lock, so the third press takes the count from 2 to 1.
    StepSeconds(0.25);
    Press(tools[0]);
    EXPECT_EQ(info().tishi, 1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ToolPreScriptTest, AnEmptyToolShowsItsVideoBadgeAndAWatchedVideoAddsOne) {
    info().shuaxin = 0;
    // The count was written straight into the record, so the buttons redraw only on this event.
    EventSystem::Broadcast(Const::Change_Tool);
    EXPECT_FALSE(tools[2]->numTF->gameObject()->activeSelf());
    EXPECT_TRUE(tools[2]->adImg->activeSelf());
    Press(tools[2]);
    EXPECT_EQ(TextArgs("showRwAd").back(), std::vector<std::string>{"dj_sx_video"});
    // An empty tool asks for the video instead of acting.
    EXPECT_TRUE(events.empty());
    CompleteVideo();
    EXPECT_EQ(SavedInfo().shuaxin, 1);
    EXPECT_TRUE(tools[2]->numTF->gameObject()->activeSelf());
    EXPECT_EQ(tools[2]->numTF->text, "1");
}

}  // namespace
