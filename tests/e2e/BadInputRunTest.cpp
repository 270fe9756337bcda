// The runner against bad surroundings: a save folder it cannot write, bad save settings, a server that never
// ends its body or sends far too much, a sheet without a column, a sheet cell pointing outside the resources.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

const fs::path kArms = fs::path(XIAKE_E2E_DIR) / "../../assets/Resources/配置表_ArmsConfig_Sheet.csv";

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The shipped sheet with `edit` applied to each line's cells (no cell of this sheet is quoted).
void WriteArms(const fs::path& res, const std::function<void(std::vector<std::string>&)>& edit) {
    fs::create_directories(res);
    std::ofstream out(res / kArms.filename());
    for (const std::string& line : Lines(kArms)) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, ',');) cells.push_back(c);
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        edit(cells);
        for (size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << cells[i];
        out << "\n";
    }
}

size_t LogCount(const Json& dump, const std::string& fragment) {
    size_t n = 0;
    for (const Json& l : dump["log"]) n += l["text"].get<std::string>().find(fragment) != std::string::npos;
    return n;
}

// The runner and the assets where any user can reach them: the checkout may lie in a folder that only its
// owner can enter (a root user's home), built under a umask that lets no one else read it. A hard link to a
// runner that others may run, else a copy that they may; the assets are copied (they are small). False, with
// the reason, when that cannot be made.
bool ReachableRunner(const fs::path& dir, fs::path& exe, fs::path& assets, std::string& why) {
    constexpr fs::perms kOthersRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms kOthersRun = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    std::error_code ec;
    exe = dir / "bin" / fs::path(XIAKE_EXE).filename();
    assets = dir / "assets";
    fs::create_directories(exe.parent_path(), ec);
    const fs::perms runner = fs::status(XIAKE_EXE, ec).permissions();
    if (!ec && (runner & (fs::perms::others_read | fs::perms::others_exec)) ==
                   (fs::perms::others_read | fs::perms::others_exec))
        fs::create_hard_link(XIAKE_EXE, exe, ec);
    if (ec || !fs::exists(exe)) {
        ec.clear();
        fs::copy_file(XIAKE_EXE, exe, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::permissions(exe, kOthersRead | kOthersRun, fs::perm_options::add, ec);
    }
    if (!ec) fs::copy(fs::path(XIAKE_E2E_DIR) / "../../assets", assets, fs::copy_options::recursive, ec);
    for (auto it = fs::recursive_directory_iterator(assets, ec); !ec && it != fs::end(it); it.increment(ec))
        fs::permissions(it->path(), it->is_directory() ? kOthersRead | kOthersRun : kOthersRead,
                        fs::perm_options::add, ec);
    if (!ec) fs::permissions(assets, kOthersRead | kOthersRun, fs::perm_options::add, ec);
    if (ec) why = ec.message();
    return !ec;
}

TEST(BadInputRun, AFolderThatCannotBeWrittenKeepsTheRecordsQueuedAndEndsWithStatus3) {
    const auto dir = e2e::TempDir("readonly");
    fs::create_directories(dir / "save");
    // Root writes anywhere: the run drops to the "nobody" user, for whom the folder is read-only.
    e2e::Run run;
    const std::string script = "wait 2\ndrag box1 box2\nwait 1\n";
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "setpriv is needed as root";
        fs::path exe, assets;
        std::string why;
        if (!ReachableRunner(dir, exe, assets, why))
            GTEST_SKIP() << "cannot put the runner where the user nobody can reach it: " << why;
        ::chmod(dir.c_str(), 0777);  // the dump
        const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
        if (std::system((nobody + " test -x '" + exe.string() + "' -a -r '" +
                         (assets / "settings.json").string() + "'")
                            .c_str()) != 0)
            GTEST_SKIP() << "the user nobody cannot reach " << dir << " (a temp folder inside a closed one?)";
        ::chmod((dir / "save").c_str(), 0555);
        run = e2e::RunScriptWith(exe.string(), dir, script, "--assets '" + assets.string() + "'", nobody);
        fs::remove_all(dir / "bin");
    } else {
        ::chmod((dir / "save").c_str(), 0555);
        run = e2e::RunScript(dir, script);
    }
    ::chmod((dir / "save").c_str(), 0755);
    ASSERT_EQ(run.status, 3) << run.stderrText;
    EXPECT_NE(run.stderrText.find("xiake: unsaved records: PlayConfig.dat"), std::string::npos)
        << run.stderrText;
    EXPECT_NE(run.stderrText.find("Play.dat"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(dir / "save"));
    // Retried every frame, logged when the failure starts or holds back another record, not every frame.
    EXPECT_LE(LogCount(run.dump, "save of PlayConfig.dat failed"), 3u);
    EXPECT_EQ(LogCount(run.dump, "unsaved records: PlayConfig.dat, Turn.dat, Play.dat, UmengSave.dat"), 1u);
    EXPECT_FALSE(run.dump["unsaved"].empty());
    // The game went on: the merge happened in memory.
    EXPECT_EQ(run.dump["memory"]["Play.dat"]["solDic"]["1"]["boxItem"]["box2"]["arnm"]["Level"], 2);
}

TEST(BadInputRun, BadSaveSettingsStopStartUpLikeABadSheet) {
    const auto dir = e2e::TempDir("badsettings");
    const e2e::Run run = e2e::RunScript(dir, "wait 1\n", "--setting save.password=abc");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderrText.find("start-up failed: 存档设置错误: setting save.password must be a text of 5"),
              std::string::npos)
        << run.stderrText;
    EXPECT_EQ(run.stderrText.find("abc"), std::string::npos) << "the value is never shown";
    EXPECT_FALSE(fs::exists(dir / "save" / "PlayConfig.dat"));
}

TEST(BadInputRun, ATimeReplyThatNeverEndsFailsAtTheDeadlineAndTheStartPageAsksAgain) {
    const auto dir = e2e::TempDir("endless");
    const e2e::Run run =
        e2e::RunScript(dir, "wait 4\n", "--server-reply endless --setting http.timeoutSeconds=1");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(run.dump["clock"].is_null());
    EXPECT_GE(LogCount(run.dump, "Request timeout: no complete answer within 1 s"), 2u);
    EXPECT_NE(std::find(run.dump["toasts"].begin(), run.dump["toasts"].end(), "请检查网络状态"),
              run.dump["toasts"].end());
}

TEST(BadInputRun, AnOversizedTimeReplyFailsAndOnlyAPrefixOfAnyOutsideTextIsLogged) {
    const auto dir = e2e::TempDir("huge");
    const e2e::Run run = e2e::RunScript(dir, "wait 3\n", "--server-reply huge");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(run.dump["clock"].is_null());
    EXPECT_GE(LogCount(run.dump, "Reply body larger than 1048576 bytes"), 2u);
    for (const Json& l : run.dump["log"]) EXPECT_LT(l["text"].get<std::string>().size(), 1000u);
    EXPECT_EQ(run.dump["dropped"]["log"], 0);

    // Allowed through by a larger cap, the body reaches the clock but the log holds only its prefix.
    const e2e::Run allowed =
        e2e::RunScript(dir, "wait 2\n", "--server-reply huge --setting http.maxBodyBytes=20000000");
    ASSERT_EQ(allowed.status, 0) << allowed.stderrText;
    EXPECT_GE(LogCount(allowed.dump, "(10485760 bytes)"), 1u);
    for (const Json& l : allowed.dump["log"]) EXPECT_LT(l["text"].get<std::string>().size(), 1000u);
}

TEST(BadInputRun, ASheetWithoutAColumnStopsStartUpNamingSheetAndColumn) {
    const auto dir = e2e::TempDir("nocolumn");
    WriteArms(dir / "res", [](std::vector<std::string>& cells) { cells.erase(cells.begin() + 3); });
    ASSERT_EQ(Lines(dir / "res" / kArms.filename())[0].find("MaxNum"), std::string::npos);
    const e2e::Run run = e2e::RunScript(dir, "wait 1\n", "--resources '" + (dir / "res").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderrText.find("配置表_ArmsConfig_Sheet, header, column MaxNum: the column is missing"),
              std::string::npos)
        << run.stderrText;
}

TEST(BadInputRun, ASheetCellPointingOutsideTheResourcesIsRefused) {
    const auto dir = e2e::TempDir("outside");
    WriteArms(dir / "res", [](std::vector<std::string>& cells) {
        if (cells[0] == "1001") cells.back() = "../../settings";
    });
    const e2e::Run run = e2e::RunScript(dir, "wait 2\n", "--resources '" + (dir / "res").string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_GE(
        LogCount(run.dump, "asset path refused, it leads outside the resources: Animator/../../settings"),
        1u);
    EXPECT_EQ(LogCount(run.dump, "\"save\""), 0u) << "nothing of the file outside was read";
}

}  // namespace
