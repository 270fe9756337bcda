/*
 * Checks how pages are registered, shown, hidden, counted and destroyed, using small pages that
 * write down the calls they get. BuildPages sets up the canvas with these pages and empties the
 * call list, so a test sees just its own calls. Showing through UIManager adds the choice of page
 * and the replacement of the current Normal page; calling Show or Hide on a page directly tests
 * what the page does by itself, such as the window count, the finger hooks, the merge flag and the
 * pop-in. The tests share the GameManager's count and the hook object with the pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/Resources.h"
#include "engine/ui/Camera.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/GuideFingerHook.h"
#include "xiake/framework/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Log;
using ui_test::PageObject;

// Pages that record the calls they get, in order, into one shared list.
std::vector<std::string>* g_calls = nullptr;

template <UIType Kind>
class RecordingPage : public UIBase {
  public:
    // The kind is set on construction, so it is known before the page is registered or shown.
    RecordingPage() { type = Kind; }
    // Notes the call before passing it on, so the list keeps the order in which calls arrive even
    // if the base class calls something else.
    void Show() override {
        Note("show");
        UIBase::Show();
    }
    void Refresh() override { Note("refresh"); }
    void Hide() override {
        Note("hide");
        UIBase::Hide();
    }

  private:
    void Note(const char* what) {
        // Uses the object's name, not the class, which gives entries such as "pageA.show". Without
        // a list the call is not recorded.
        if (g_calls) g_calls->push_back(name() + "." + what);
    }
};
// PageA and PageB differ only in type: pages are looked up by class, and one class can hold just
// one registered page.
class PageA : public RecordingPage<UIType::Normal> {};
class PageB : public RecordingPage<UIType::Normal> {};
class PopPage : public RecordingPage<UIType::PopUp> {};
class SignPanel : public RecordingPage<UIType::PopUp> {};
class NeverRegistered : public UIBase {};

class UIManagerTest : public ui_test::UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so pages hidden or destroyed then write
        // nothing, and the pointer does not outlive the list.
        g_calls = nullptr;
        UIFixture::TearDown();
    }
    // The default canvas plus "pageA", "pageB", "popPage" and a "SignPanel" (merge-lock and pop-in).
    void BuildPages() {
        BuildUi([this](GameObject* canvas, std::vector<UIBase*>& pages) {
            pageA = PageObject("pageA", canvas)->AddComponent<PageA>();
            pageB = PageObject("pageB", canvas)->AddComponent<PageB>();
            pop = PageObject("popPage", canvas)->AddComponent<PopPage>();
            sign = PageObject("SignPanel", canvas)->AddComponent<SignPanel>();
            // Pages added to this list are the ones that get registered and deactivated.
            pages.insert(pages.end(), {pageA, pageB, pop, sign});
        });
        // Drops whatever was recorded while the pages were being built.
        calls.clear();
    }
    int Count() const { return GameManager::Instance().winShowTime; }

    std::vector<std::string> calls;
    PageA* pageA = nullptr;
    PageB* pageB = nullptr;
    PopPage* pop = nullptr;
    SignPanel* sign = nullptr;
};

TEST_F(UIManagerTest, UIRootRegistersDeactivatesEveryPageAndShowsStartPage) {
    BuildPages();
    EXPECT_EQ(UIManager::GetBase<PageA>(), pageA);
    EXPECT_EQ(UIManager::GetBase<DialogPage>(), dialog);
    EXPECT_EQ(UIManager::GetBase<StartPage>(), startPage);
    EXPECT_EQ(UIManager::Instance().currentNormalUI.Get(), startPage);
    EXPECT_TRUE(Log::Contains("StartPage shown"));
    // Deactivated directly, not through Hide: the window count stays 0 and nothing was hidden.
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(UIManager::ActivePageNames(), std::vector<std::string>{"startPage"});
    EXPECT_FALSE(pageA->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, NormalPageReplacesTheCurrentNormalPageEvenItself) {
    BuildPages();
    UIManager::Show<PageA>();
    EXPECT_FALSE(startPage->gameObject()->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"pageA.show", "pageA.refresh"}));
    EXPECT_EQ(Count(), 1);  // startPage is outside the count

    calls.clear();
    UIManager::Show<PageA>();  // the same page: hidden, then shown again
    // Hide has to come before show: the other way round would leave the page closed. The count
    // goes 1, 0, 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"pageA.hide", "pageA.show", "pageA.refresh"}));
    EXPECT_TRUE(pageA->gameObject()->activeSelf());
    EXPECT_EQ(Count(), 1);

    calls.clear();
    UIManager::Show<PageB>();
    EXPECT_EQ(calls, (std::vector<std::string>{"pageA.hide", "pageB.show", "pageB.refresh"}));
    EXPECT_EQ(UIManager::Instance().currentNormalUI.Get(), pageB);
    EXPECT_EQ(Count(), 1);
}

TEST_F(UIManagerTest, PopUpOpensOverTheNormalPageWithoutReplacingIt) {
    BuildPages();
    UIManager::Show<PageA>();
    UIManager::Show<PopPage>();
    EXPECT_EQ(UIManager::Instance().currentNormalUI.Get(), pageA);
    EXPECT_EQ(UIManager::ActivePageNames(), (std::vector<std::string>{"pageA", "popPage"}));
    EXPECT_EQ(Count(), 2);
    UIManager::Show<PageB>();  // hides pageA only
    // popPage stays open, because a Normal page replaces only the current Normal page.
    EXPECT_EQ(UIManager::ActivePageNames(), (std::vector<std::string>{"pageB", "popPage"}));
}

TEST_F(UIManagerTest, ActivePagesListTheHigherCanvasLast) {
    BuildUi([](GameObject*, std::vector<UIBase*>&) {
        // Both made after UIRoot: the sorting order, not the scene order, puts one above and one below it.
        GameObject* top = GameObject::Create("TopUIRoot");
        top->AddComponent<engine::RectTransform>();
        top->AddComponent<engine::Canvas>()->sortingOrder = 10;
        PageObject("overlayPage", top)->AddComponent<PopPage>();
        GameObject* below = GameObject::Create("BelowRoot");
        below->AddComponent<engine::RectTransform>();
        below->AddComponent<engine::Canvas>()->sortingOrder = -1;
        // Neither of these two pages is put in the page list, yet ActivePageNames reports both.
        PageObject("backdropPage", below)->AddComponent<PageB>();
    });
    // Sorted by canvas: -1 comes first, then UIRoot's own page, then 10.
    EXPECT_EQ(UIManager::ActivePageNames(),
              (std::vector<std::string>{"backdropPage", "startPage", "overlayPage"}));
    EXPECT_EQ(root->topUIRoot->gameObject()->name(), "TopUIRoot");
}

// A page counts while it is open: shown twice it is still one open window, and its one hide closes it.
TEST_F(UIManagerTest, WindowCountHidesTheFingerAndBringsItBackWhenNoCountedPageIsLeft) {
    BuildPages();
    int hides = 0, shows = 0;
    // The hooks only count here; they show how often a page asks for the finger to be hidden or
    // brought back.
    GuideFingerHook::Instance().hideCall = [&] { ++hides; };
    GuideFingerHook::Instance().showCall = [&] { ++shows; };

    pop->Show();
    pop->Show();  // already open: not counted again
    EXPECT_EQ(Count(), 1);
    // The hide hook runs on both calls, although the second one does not raise the count.
    EXPECT_EQ(hides, 2);
    pageB->Show();
    pop->Hide();
    // pageB raised the count to 2 and hiding pop brings it back to 1. The show hook waits for 0.
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(shows, 0);  // pageB is still open
    pageB->Hide();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(shows, 1);

    // Hiding a page that is not open (again, or never shown) changes neither the count nor the finger.
    pop->Hide();
    pageA->Hide();
    // A hide that always subtracted would take the count to -2 here.
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(shows, 1);
    pop->Show();
    EXPECT_EQ(Count(), 1);

    // The main and start pages are outside the count.
    mainPage->Show();
    startPage->Hide();
    mainPage->Hide();
    EXPECT_EQ(Count(), 1);
    // Two shows of pop, one of pageB and the last one of pop make 4; showing mainPage added none.
    EXPECT_EQ(hides, 4);
    EXPECT_EQ(shows, 1);
}

TEST_F(UIManagerTest, MergeLockPopupClearsCanHeOnlyOutsideABattle) {
    BuildPages();
    struct Case {
        bool fighting;
        const char* page;
        // The value expected in canHe after each call. In the battle row afterHide is not read,
        // because the test sets the flag to false itself before hiding.
        bool afterShow, afterHide;
    } cases[] = {
        {false, "SignPanel", false, true},
        {false, "dialogPage", false, true},
        {true, "SignPanel", true, true},  // neither show nor hide touch the flag in a battle
        {false, "popPage", true, true},   // not listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.fighting ? " in battle" : ""));
        GameManager::Instance().isFight = c.fighting;
        // Set again for each case, so that one case does not carry its result into the next.
        mainPage->canHe = true;
        // Looked up by object name, since dialogPage comes from the default canvas and the others
        // from BuildPages.
        UIBase* page = GameObject::Find("UIRoot")->FindDescendant(c.page)->GetComponent<UIBase>();
        page->Show();
        EXPECT_EQ(mainPage->canHe, c.afterShow);
        if (c.fighting) mainPage->canHe = false;  // hiding in battle must not set it either
        page->Hide();
        EXPECT_EQ(mainPage->canHe, c.fighting ? false : c.afterHide);
    }
}

TEST_F(UIManagerTest, PopInPageGrowsFromZeroToFullScaleInHalfASecond) {
    BuildPages();
    sign->Show();
    // Read before any step: the scale must be 0 at once, or the page would appear at full size
    // before it grows.
    EXPECT_FLOAT_EQ(sign->gameObject()->transform().localScale().x, 0);
    StepSeconds(0.25);
    const float mid = sign->gameObject()->transform().localScale().x;
    // Only bounds are checked halfway, so the test does not depend on the curve of the growth.
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    // Brings the total to 0.55 s, just past the half second.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(sign->gameObject()->transform().localScale().y, 1);

    pop->Show();  // not a pop-in page
    EXPECT_FLOAT_EQ(pop->gameObject()->transform().localScale().x, 1);
}

TEST_F(UIManagerTest, DuplicateClassIsLoggedAndSkippedAndRegistrationGoesOn) {
    PageA* second = nullptr;
    BuildUi([&](GameObject* canvas, std::vector<UIBase*>& pages) {
        pageA = PageObject("pageA", canvas)->AddComponent<PageA>();
        second = PageObject("pageA2", canvas)->AddComponent<PageA>();
        pageB = PageObject("pageB", canvas)->AddComponent<PageB>();
        pages.insert(pages.end(), {pageA, second, pageB});
    });
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "PageA"));
    EXPECT_EQ(UIManager::GetBase<PageA>(), pageA);
    EXPECT_EQ(UIManager::GetBase<PageB>(), pageB);  // registered after the duplicate
    // The duplicate is not registered, but it is still deactivated and does not stay on screen.
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(startPage->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, UnregisteredClassIsLoggedShowsNothingAndGetBaseGivesNull) {
    BuildPages();
    // Emptied before each of the two calls, so that each message must come from the call just
    // made.
    Log::Clear();
    EXPECT_EQ(UIManager::GetBase<NeverRegistered>(), nullptr);
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "NeverRegistered  此UI不存在，请仔细查看。"));
    Log::Clear();
    UIManager::Show<NeverRegistered>();
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "NeverRegistered  此UI不存在，请仔细查看。"));
    EXPECT_EQ(UIManager::Instance().currentNormalUI.Get(), startPage);
    // A failed Show must not hide the current page first, which would leave the screen empty.
    EXPECT_TRUE(startPage->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, PathFormMakesTheTemplateOnceAndDestroyRemovesIt) {
    BuildPages();
    int built = 0;
    engine::Resources::RegisterTemplate("Prefabs/UI/neverPage", [&](GameObject* parent) {
        ++built;
        GameObject* go = PageObject("neverPage", parent);
        go->AddComponent<NeverRegistered>();
        return go;
    });
    // NeverRegistered has no page yet, so the first call builds one from the template. The second
    // call finds it and returns the same pointer, which keeps built at 1.
    NeverRegistered* page = UIManager::Show<NeverRegistered>("Prefabs/UI/neverPage", UIType::PopUp);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject()->activeInHierarchy());
    EXPECT_EQ(UIManager::Show<NeverRegistered>("Prefabs/UI/neverPage", UIType::PopUp), page);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(UIManager::Instance().currentNormalUI.Get(), startPage);  // no Normal replacement

    // No template exists under this path; the call succeeds because the registered page is found
    // first.
    EXPECT_EQ(UIManager::Show<PageA>("Prefabs/UI/none", UIType::Normal),
              pageA);  // registered: no template needed
    UIManager::Destroy<NeverRegistered>();
    // Gives the destruction a step to take effect before the object is searched for by name.
    Step();
    EXPECT_EQ(UIManager::Instance().Find("NeverRegistered"), nullptr);
    EXPECT_EQ(GameObject::Find("neverPage"), nullptr);
}

TEST_F(UIManagerTest, WorldToUGUIGivesCanvasUnitsFromTheCentre) {
    BuildPages();
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // WorldToUGUI is given no camera, so this one is marked as the main camera.
    cam->isMainCamera = true;
    cam->gameObject()->transform().SetLocalPosition({0, 0, -10});
    Step();
    // 1280 pixels show 10 world units: 128 pixels a unit; the canvas is the 720 x 1280 screen.
    const engine::Vector2 p = UIRoot::WorldToUGUI({1.40625f, -2.5f, 0}, false);
    EXPECT_NEAR(p.x, 180, 1e-3);
    EXPECT_NEAR(p.y, -320, 1e-3);
}

}  // namespace
