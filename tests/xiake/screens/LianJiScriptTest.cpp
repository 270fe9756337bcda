/*
 * Calls the combo counter with one- and two-digit counts and checks the sprites it picks, then
 * steps time until the object has faded in and destroyed itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "xiake/screens/LianJiScript.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

class LianJiScriptTest : public main_test::MainScreenFixture {};

TEST_F(LianJiScriptTest, ShowsTheCountInDigitsOfItsColourFadesAndDestroysItself) {
    StartPastGuide();
    page->inGame->SetActive(true);
    auto* combo = page->inGame->FindChild("lianji")->GetComponent<LianJiScript>();
    // The count picks the colour and its digits pick the number sprites: 10 keeps colour 3, like
    // 7, but needs two images, and 11 moves on to colour 4.
    struct Case {
        int p;
        const char* colour;
        bool two;
        const char* first;
        const char* second;
    } const cases[] = {{3, "1", false, "UI/3", ""},
                       {7, "3", false, "UI/7", ""},
                       {10, "3", true, "UI/1", "UI/0"},
                       {11, "4", true, "UI/1", "UI/1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        combo->ShowLianji(c.p);
        EXPECT_EQ(combo->diImg->sprite, std::string("UI/colordi") + c.colour);
        EXPECT_EQ(combo->topImg->sprite, std::string("UI/color") + c.colour);
        EXPECT_EQ(combo->oneImg->gameObject()->activeSelf(), !c.two);
        EXPECT_EQ(combo->two1->gameObject()->activeSelf(), c.two);
        EXPECT_EQ((c.two ? combo->two1 : combo->oneImg)->sprite, c.first);
        if (c.two) {
            EXPECT_EQ(combo->two2->sprite, c.second);
        }
    }
    // The handle reads as empty once the object is gone, whereas the raw pointer would dangle.
    engine::Handle<LianJiScript> alive(combo);
    StepSeconds(0.3);
    EXPECT_NEAR(combo->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1, 0.05);
    // Together with the 0.3 s above this makes 0.85 s, just past the lifetime.
    StepSeconds(0.55);
    EXPECT_FALSE(alive.Get()) << "destroyed 0.8 s after it showed";
}

}  // namespace
