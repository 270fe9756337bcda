#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "E2eSupport.h"

namespace {

using engine::Json;

const std::string kFinger = "UIRoot/UIGuidePanel/finger/Text";

Json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

bool FingerShown(const Json& dump) {
    return dump["texts"].contains(kFinger);
}

// Past the first merge, the level-1 guide points at the board with its finger. The exit dialog hides it;
// shown again by a second back press, the dialog is still one open window, so its cancel brings the finger
// back.
TEST(PageRun, TwoBackPressesAndACancelBringTheGuidesFingerBack) {
    const auto dir = e2e::TempDir("pages");
    const auto before = dir / "before.json", open = dir / "open.json";
    const auto run =
        e2e::RunScript(dir, e2e::kNewPlayer + "dump " + before.string() + "\nkey back\nkey back\ndump " +
                                open.string() + "\ntap dialogPage/btn_Cancel1\nframes 2\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(FingerShown(Load(before)));
    const Json shown = Load(open);
    EXPECT_EQ(shown["pages"].back(), "dialogPage");
    EXPECT_FALSE(FingerShown(shown));
    EXPECT_GE(e2e::LogIndex(shown, "点击返回"), 0);

    EXPECT_EQ(run.dump["pages"].back(), "UIGuidePanel") << "the dialog is closed";
    EXPECT_TRUE(FingerShown(run.dump));
}

}  // namespace
