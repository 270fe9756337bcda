#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using engine::Json;

const std::string kFinger = "UIRoot/UIGuidePanel/finger";
const std::string kCheck = "shown " + kFinger + "\n";

// The probe's answers to `shown`, in order.
std::vector<bool> FingerShown(const Json& dump) {
    std::vector<bool> shown;
    for (const Json& line : dump["log"]) {
        const std::string text = line.value("text", "");
        if (text == "probe: " + kFinger + " shown") shown.push_back(true);
        if (text == "probe: " + kFinger + " hidden") shown.push_back(false);
    }
    return shown;
}

// Past the first merge, the level-1 guide points at the board with its finger. The exit dialog hides it;
// shown again by a second back press, the dialog is still one open window, so its cancel brings the finger
// back.
TEST(PageRun, TwoBackPressesAndACancelBringTheGuidesFingerBack) {
    const auto dir = e2e::TempDir("pages");
    const auto open = dir / "open.json";
    const auto run =
        e2e::RunScriptWith(XIAKE_PROBE_EXE, dir,
                           e2e::kNewPlayer + kCheck + "key back\nkey back\n" + kCheck + "dump " +
                               open.string() + "\ntap dialogPage/btn_Cancel1\nframes 2\n" + kCheck);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(FingerShown(run.dump), (std::vector<bool>{true, false, true}));
    std::ifstream in(open);
    const Json shown = Json::parse(in, nullptr, false);
    EXPECT_EQ(shown["pages"].back(), "dialogPage");
    EXPECT_GE(e2e::LogIndex(shown, "点击返回"), 0);
    EXPECT_EQ(run.dump["pages"].back(), "UIGuidePanel") << "the dialog is closed";
}

}  // namespace
