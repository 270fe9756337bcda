/*
 * Loads skeleton data from JSON files in the temporary asset folder and checks the parsed result,
 * inheritance from a base file and the errors for bad input. Files are loaded by a path without
 * extension, and a repeated load gives back the same object from a cache. The tests tell two kinds
 * of failure apart: a path without a file yields null in silence, while a file that cannot be read
 * yields null and logs an error with the reason.
 */
#include <gtest/gtest.h>

#include "SkeletonTestData.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine;
using skeleton_test::SkeletonAssets;

namespace {
using SkeletonDataTest = SkeletonAssets;

// A shared base with no skin besides the default, from which the inheritance test derives two
// files that each override different keys.
constexpr const char* kShape = R"({
  "kind": "fei", "level": 1,
  "slots": [{"name": "wings", "attachment": "wings"}],
  "skins": {"default": {"wings": {"wings": {}}}},
  "animations": {"Stand": {"duration": 1}, "Run": {"duration": 0.6}}
})";
}  // namespace

TEST_F(SkeletonDataTest, LoadsSlotsSkinsAndAnimationsOnceByPath) {
    auto data = SkeletonData::Load("Animator/hero");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name(), "hero") << "named after the file";
    EXPECT_EQ(data->kind(), "jian");
    EXPECT_EQ(data->level(), 3);
    ASSERT_EQ(data->slots().size(), 3u);
    EXPECT_EQ(data->FindSlotIndex("weapon"), 2);
    // An unknown slot gives -1, so the index must be checked before it is used to address a slot.
    EXPECT_EQ(data->FindSlotIndex("tail"), -1);
    // The file gives three colour components; the missing alpha becomes 1.
    EXPECT_EQ(data->FindSlot("face")->color, (Color{1, 0.5f, 0.5f, 1}));

    ASSERT_NE(data->FindSkin("default"), nullptr);
    EXPECT_EQ(data->defaultSkin(), data->FindSkin("default"));
    EXPECT_EQ(data->defaultSkin()->GetAttachment(2, "sword")->sprite, "sword")
        << "sprite defaults to the name";
    EXPECT_EQ(data->FindSkin("gold")->GetAttachment(2, "sword")->sprite, "hero/gold_sword");
    EXPECT_EQ(data->FindSkin("silver"), nullptr);

    const AnimationData* run = data->FindAnimation("Run");
    ASSERT_NE(run, nullptr);
    EXPECT_FLOAT_EQ(run->duration, 0.6f);
    ASSERT_EQ(run->events.size(), 1u);
    EXPECT_EQ(run->events[0].intValue, 2);
    EXPECT_EQ(data->FindAnimation("Fly"), nullptr);

    // Compares pointers, not contents: both callers share one object.
    EXPECT_EQ(SkeletonData::Load("Animator/hero"), data) << "cached";
    EXPECT_EQ(SkeletonData::Load("Animator/nobody"), nullptr);
    // This also shows that loading the valid hero file logged nothing.
    EXPECT_TRUE(Log::Lines().empty()) << "a path without data is not an error of the runtime";
}

TEST_F(SkeletonDataTest, TakesSlotsSkinsAndAnimationsFromItsBase) {
    // The base path is resolved below "Animator/", so "shape/xiu" in the files below means this
    // one.
    Write("Animator/shape/xiu", kShape);
    Write("Animator/xiu_02", R"({"base": "shape/xiu", "level": 2})");
    Write("Animator/xiu_03",
          R"({"base": "shape/xiu", "kind": "lei", "animations": {"Stand": {"duration": 2}}})");
    auto two = SkeletonData::Load("Animator/xiu_02");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->name(), "xiu_02");
    EXPECT_EQ(two->kind(), "fei");
    // The file's own level 2 wins over the base's 1, while the kind, which it leaves out, is taken
    // over.
    EXPECT_EQ(two->level(), 2);
    EXPECT_EQ(two->slots().size(), 1u);
    EXPECT_NE(two->defaultSkin()->GetAttachment(0, "wings"), nullptr);
    EXPECT_NE(two->FindAnimation("Run"), nullptr);

    auto three = SkeletonData::Load("Animator/xiu_03");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->kind(), "lei");
    EXPECT_EQ(three->level(), 1);
    // Overriding works by whole top-level key, not by entry: naming just Stand also removes the
    // inherited Run.
    ASSERT_EQ(three->animations().size(), 1u) << "its own animations replace the base's";
    EXPECT_FLOAT_EQ(three->FindAnimation("Stand")->duration, 2);
}

TEST_F(SkeletonDataTest, UnreadableFilesYieldNoDataAndSayWhy) {
    // Two files that name each other as base; without a check for cycles, loading either would
    // never end.
    Write("Animator/loop_a", R"({"base": "loop_b"})");
    Write("Animator/loop_b", R"({"base": "loop_a"})");
    // Each text is paired with a piece of the message it must produce, so a file refused for the
    // wrong reason fails as well.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"slots": [{"name": "a"}, {"name": "a"}]})", "slot \"a\" is repeated"},
        {R"({"slots": [{"attachment": "a"}]})", "slot 0 has no name"},
        {R"({"slots": [{"name": "a"}], "skins": {"default": {"b": {}}}})", "names no slot \"b\""},
        {R"({"animations": {"Run": {}}})", "animation \"Run\" has no duration"},
        {R"({"animations": {"Run": {"duration": -1}}})", "negative duration"},
        {R"({"animations": {"Run": {"duration": "1"}}})", "\"duration\" is not a number"},
        {R"({"animations": {"Run": {"duration": 1, "events": [{"name": "e", "time": 2}]}}})", "outside"},
        {R"({"level": 1.5})", "\"level\" is not a whole number"},
        {R"({"base": "nowhere"})", "base \"Animator/nowhere\" not found"},
        {R"({"base": "loop_a"})", "refers back to itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Otherwise a message logged for an earlier case could satisfy the checks of this one.
        Log::Clear();
        Write("Animator/bad", c.text);
        // The cases share one path and the cache goes by path, so it is emptied after the file is
        // rewritten.
        SkeletonData::ClearCache();
        EXPECT_EQ(SkeletonData::Load("Animator/bad"), nullptr);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "skeleton data unreadable: Animator/bad"));
        EXPECT_TRUE(Log::Contains(c.why));
    }
}

TEST_F(SkeletonDataTest, AFileWithoutSkinsStillHasAnEmptyDefaultSkin) {
    std::string error;
    auto data =
        SkeletonData::Parse(R"({"slots": [{"name": "a", "attachment": "a"}]})", "Animator/bare", &error);
    ASSERT_NE(data, nullptr) << error;
    ASSERT_NE(data->defaultSkin(), nullptr);
    // The slot names an attachment that no skin defines. That is accepted, and callers can use the
    // default skin without a null check.
    EXPECT_EQ(data->defaultSkin()->size(), 0u);
    EXPECT_EQ(data->material()->shader, "Spine/Skeleton");
}
