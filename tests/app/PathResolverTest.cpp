/*
 * Builds small scenes and checks which object a slash-separated path leads to, and which message
 * comes back when it leads to none. The fixture owns the engine that is searched; a test makes its
 * tree through Make and asks through Resolve, which leaves the reason for a failure in the shared
 * error string. Success is checked by comparing pointers, failure by a null result together with
 * the exact text.
 */
#include <gtest/gtest.h>

#include "app/PathResolver.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using app::PathResolver;
using engine::GameObject;

namespace {

class PathResolverTest : public ::testing::Test {
  protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent);
    }
    GameObject* Resolve(const std::string& path) {
        // Emptied before each call, so a message left by an earlier path cannot satisfy a later
        // check.
        error.clear();
        return PathResolver::Resolve(engine, path, error);
    }
    engine::Engine engine;
    std::string error;
};

}  // namespace

TEST_F(PathResolverTest, NamesAreFoundAnywhereAndEachPartAnywhereBelowTheLast) {
    GameObject* ui = Make("UIRoot");
    GameObject* main = Make("mainPage", ui);
    // The button sits two levels below mainPage, so finding it by its bare name takes a search
    // deeper than direct children.
    GameObject* mainBtn = Make("kaiBt", Make("bottom", main));
    GameObject* hb = Make("newHBPage", ui);
    GameObject* hbBtn = Make("kaiBt", Make("box", Make("panel", hb)));

    EXPECT_EQ(Resolve("newHBPage"), hb);
    EXPECT_EQ(Resolve("kaiBt"), mainBtn) << "the first in scene order";
    EXPECT_EQ(Resolve("newHBPage/kaiBt"), hbBtn);
    // The full chain is UIRoot/newHBPage/panel/box/kaiBt: a path may leave out levels (panel here)
    // as long as the order of the rest holds.
    EXPECT_EQ(Resolve("UIRoot/newHBPage/box/kaiBt"), hbBtn);
    EXPECT_EQ(Resolve("UIRoot/kaiBt"), mainBtn);
}

TEST_F(PathResolverTest, TriesEveryMatchOfANameBeforeGivingUp) {
    GameObject* first = Make("panel");
    Make("title", first);
    GameObject* second = Make("panel");
    GameObject* ok = Make("ok", second);
    EXPECT_EQ(Resolve("panel/ok"), ok) << "the first panel has no ok: the second one is tried";

    // Only the first panel has a "late", so once that panel is inactive no second match can rescue
    // the path.
    Make("late", first);
    first->SetActive(false);
    EXPECT_EQ(Resolve("panel/late"), nullptr) << "nothing under an inactive object counts";
    EXPECT_EQ(error, "panel/late: panel/late is not active");
}

TEST_F(PathResolverTest, SaysWhyAPathDoesNotResolve) {
    GameObject* page = Make("newHBPage");
    GameObject* btn = Make("kaiBt", page);
    GameObject* shy = Make("shy", page);
    Make("closeBt", shy);
    // Hidden on the parent only: the closeBt case below shows that the state is inherited and
    // reported with the full path.
    shy->SetHidden(true);
    Make("other");

    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"", "an empty path"},
        {"newHBPage//kaiBt", "bad path newHBPage//kaiBt: an empty name"},
        {"/kaiBt", "bad path /kaiBt: an empty name"},
        {"nothing", "no object named nothing"},
        {"newHBPage/nothing", "no object named nothing under newHBPage (path newHBPage/nothing)"},
        {"other/kaiBt", "no object named kaiBt under other (path other/kaiBt)"},
        {"closeBt", "closeBt: newHBPage/shy/closeBt is hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resolve(c.path), nullptr) << c.path;
        EXPECT_EQ(error, c.message) << c.path;
    }
    btn->SetActive(false);
    EXPECT_EQ(Resolve("newHBPage/kaiBt"), nullptr);
    EXPECT_EQ(error, "newHBPage/kaiBt: newHBPage/kaiBt is not active");
    // Switched back on, so that the inactive page is the only reason left for the next failure.
    btn->SetActive(true);
    page->SetActive(false);
    EXPECT_EQ(Resolve("kaiBt"), nullptr);
    EXPECT_EQ(error, "kaiBt: newHBPage/kaiBt is not active") << "an inactive parent makes it inactive";
}
