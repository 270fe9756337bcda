/*
 * Drives the demo page through one scripted headless run and then judges the results. Two dumps
 * taken on the way hold the status text after each tab, the final dump holds the state after the
 * dialog, and a screenshot of the open dialog is compared with a stored picture.
 */
#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "ImageCompare.h"

namespace {
std::string Text(const engine::Json& dump, const std::string& path) {
    auto it = dump["texts"].find(path);
    return it == dump["texts"].end() ? std::string("<none>") : it->get<std::string>();
}
bool PageShown(const engine::Json& dump, const std::string& name) {
    for (const auto& p : dump["pages"])
        if (p == name) return true;
    return false;
}
}  // namespace

TEST(DemoPage, TabsDialogAndScreenshotMatchTheReference) {
    auto dir = e2e::TempDir("demo");
    const std::string shot = (dir / "dialog.png").string();
    // The tabs and the dialog write to the same statusTF, so each tab's text is dumped before the
    // next step replaces it. The screenshot has to come before btn_OK, which closes the dialog.
    const std::string script =
        "wait 2\n"
        "show DemoScene\n"
        "tap demoPage/tab2\n"
        "dump " +
        (dir / "tab2.json").string() +
        "\n"
        "tap demoPage/tab3\n"
        "dump " +
        (dir / "tab3.json").string() +
        "\n"
        "drag demoPage/dragHandle demoPage/demoBack\n"
        "tap demoOpenDialog\n"
        "wait 1\n"
        "screenshot " +
        shot +
        "\n"
        "tap dialogPage/btn_OK\n"
        "wait 0.5\n";
    auto run = e2e::RunScript(dir, script, "--server-time \"2026-12-26 12:00:00\"");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    auto tab2 = engine::Json::parse(std::ifstream(dir / "tab2.json"));
    EXPECT_EQ(Text(tab2, "UIRoot/demoPage/statusTF"), "当前：雷修");
    auto tab3 = engine::Json::parse(std::ifstream(dir / "tab3.json"));
    EXPECT_EQ(Text(tab3, "UIRoot/demoPage/statusTF"), "该页签尚未解锁") << "the locked tab refuses";

    // The confirm ran the dialog's callback and closed it.
    EXPECT_EQ(Text(run.dump, "UIRoot/demoPage/statusTF"), "对话框已确认");
    EXPECT_FALSE(PageShown(run.dump, "dialogPage"));
    EXPECT_TRUE(PageShown(run.dump, "demoPage"));

    const std::string reference = XIAKE_E2E_DIR "/reference/demo_dialog.png";
    const std::string diffFile = (dir / "dialog-diff.png").string();
    auto d = e2e::ComparePng(shot, reference, 16, diffFile);
    // Without two comparable images the figures below mean nothing, so the test stops here.
    ASSERT_TRUE(d.comparable) << d.error << " (shot kept at " << shot << ")";
    EXPECT_LT(d.fractionOver, 0.01) << d.Describe();
    EXPECT_LT(d.meanAbsRgb, 2.0) << d.Describe() << " (see " << diffFile << ")";
}
