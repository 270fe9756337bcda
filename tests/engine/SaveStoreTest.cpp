#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "Tstpw";
constexpr const char* kSalt = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

Json SaveSettings(std::string password, std::string salt, std::string iv) {
    return Json{{"save", {{"password", password}, {"salt", salt}, {"iv", iv}}}};
}

struct Sample {
    int level = 1;
    std::string name = "new";
    std::vector<int> list;
};
void to_json(Json& j, const Sample& s) {
    j = Json{{"level", s.level}, {"name", s.name}, {"list", s.list}};
}
void from_json(const Json& j, Sample& s) {
    j.at("level").get_to(s.level);
    j.at("name").get_to(s.name);
    j.at("list").get_to(s.list);
}

class SaveStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/xiake-savestore-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        Settings::SetRoot(SaveSettings(kPassword, kSalt, kIv));
        SaveStore::SetFolder(dir_);
        SaveStore::SetFsync(true);
        Log::Clear();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void RemoveAllFiles() const {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    }
    static bool LogMentionsAny(const std::vector<std::string>& secrets) {
        for (const auto& line : Log::Lines())
            for (const auto& s : secrets)
                if (line.text.find(s) != std::string::npos) return true;
        return false;
    }

    std::string dir_;
};

Json Nested(int depth) {
    Json v = 1;
    for (int i = 0; i < depth; ++i) v = Json::array({std::move(v)});
    return v;
}

TEST_F(SaveStoreTest, SavedRecordsLoadBackEncryptedAndReplaceable) {
    Json value = {{"text", "进入游戏中..."},
                  {"f", 6.6},
                  {"big", 9007199254740993LL},
                  {"list", {true, false, nullptr}},
                  {"nested", {{"a", Json::array()}}}};
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", value));
    EXPECT_TRUE(SaveStore::Exists("Play.dat"));
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, value);
    EXPECT_EQ(SaveStore::Peek("Play.dat"), value);
    EXPECT_EQ(Read(Path("Play.dat")).find("text"), std::string::npos) << "stored in the clear";

    Sample s{7, "玩家", {1, 2, 3}};
    ASSERT_TRUE(SaveStore::Save("PlayConfig.dat", s));
    s.level = 8;
    ASSERT_TRUE(SaveStore::Save("PlayConfig.dat", s));
    Sample back;
    ASSERT_EQ(SaveStore::Load("PlayConfig.dat", back), LoadStatus::Ok);
    EXPECT_EQ(back.level, 8);
    EXPECT_EQ(back.name, "玩家");
    EXPECT_EQ(back.list, (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(Files(), (std::vector<std::string>{"Play.dat", "PlayConfig.dat"})) << "temp file left behind";
    SaveStore::Delete("Play.dat");
    EXPECT_FALSE(SaveStore::Exists("Play.dat"));
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Absent);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveStoreTest, AbsentRecordIsNotUnreadableAndLeavesTheCallerDefaults) {
    Sample s;
    s.level = 42;
    EXPECT_EQ(SaveStore::Load("Turn.dat", s), LoadStatus::Absent);
    EXPECT_EQ(s.level, 42);
    EXPECT_FALSE(SaveStore::Exists("Turn.dat"));
    EXPECT_EQ(SaveStore::Peek("Turn.dat"), std::nullopt);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveStoreTest, UnreadableRecordIsMovedAsideLoggedAndReplaceable) {
    const Json value = {{"coins", 1234}, {"name", "a fairly long name so that the record spans blocks"}};
    const std::string good = *SaveStore::Encode(value);
    ASSERT_GE(good.size(), 64u);
    auto encodeUnder = [&](Json settings) {
        Settings::SetRoot(std::move(settings));
        std::string bytes = *SaveStore::Encode(value);
        Settings::SetRoot(SaveSettings(kPassword, kSalt, kIv));
        return bytes;
    };
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
    };
    const Case cases[] = {
        {"zero-length file", [] { return std::string(); }},
        {"truncated mid-block", [&] { return good.substr(0, good.size() - 5); }},
        {"truncated at a block boundary", [&] { return good.substr(0, good.size() - 16); }},
        {"one byte flipped in the middle",
         [&] {
             std::string b = good;
             b[b.size() / 2] ^= 0x01;
             return b;
         }},
        {"plain garbage", [] { return std::string(64, 'x'); }},
        {"another password", [&] { return encodeUnder(SaveSettings("Other", kSalt, kIv)); }},
        {"another salt", [&] { return encodeUnder(SaveSettings(kPassword, "0123456789abcdeX", kIv)); }},
        {"another iv", [&] { return encodeUnder(SaveSettings(kPassword, kSalt, "fedcba987654321X")); }},
        {"sealed but not CBOR", [] { return *SaveStore::Seal("{\"plain\": \"json\"}"); }},
        {"CBOR followed by junk", [] { return *SaveStore::Seal(std::string("\xf6junk", 5)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveAllFiles();
        Log::Clear();
        const std::string bytes = c.bytes();
        Write(Path("Play.dat"), bytes);

        Json got = "untouched";
        EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Unreadable);
        EXPECT_EQ(got, "untouched");
        EXPECT_FALSE(SaveStore::Exists("Play.dat"));
        EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat.unreadable-1"});
        EXPECT_EQ(Read(Path("Play.dat.unreadable-1")), bytes) << "the moved copy must be kept as it was";
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "save record Play.dat is unreadable"));
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "moved aside to Play.dat.unreadable-1"));

        ASSERT_TRUE(SaveStore::SaveJson("Play.dat", value));
        EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
        EXPECT_EQ(got, value);
    }
}

TEST_F(SaveStoreTest, RecordThatFromJsonRejectsIsUnreadableAndTheTargetKept) {
    ASSERT_TRUE(SaveStore::SaveJson("PlayConfig.dat", {{"level", "not a number"}, {"name", "x"}}));
    Sample s;
    s.level = 5;
    EXPECT_EQ(SaveStore::Load("PlayConfig.dat", s), LoadStatus::Unreadable);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(Files(), std::vector<std::string>{"PlayConfig.dat.unreadable-1"});
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "moved aside to PlayConfig.dat.unreadable-1"));
}

TEST_F(SaveStoreTest, MovedAsideCopiesNeverOverwriteEarlierOnes) {
    Write(Path("Play.dat.unreadable-2"), "kept from before");
    for (const char* junk : {"first", "second", "third"}) {
        Write(Path("Play.dat"), junk);
        Json got;
        EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Unreadable);
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"Play.dat.unreadable-1", "Play.dat.unreadable-2",
                                                 "Play.dat.unreadable-3", "Play.dat.unreadable-4"}));
    EXPECT_EQ(Read(Path("Play.dat.unreadable-1")), "first");
    EXPECT_EQ(Read(Path("Play.dat.unreadable-2")), "kept from before");
    EXPECT_EQ(Read(Path("Play.dat.unreadable-3")), "second");
    EXPECT_EQ(Read(Path("Play.dat.unreadable-4")), "third");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "moved aside to Play.dat.unreadable-4"));
}

TEST_F(SaveStoreTest, BadSaveSettingsFailLoudlyKeepTheRecordAndLeakNoValue) {
    const Json value = {{"coins", 1}};
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", value));
    const std::string stored = Read(Path("Play.dat"));
    struct Case {
        const char* name;
        Json settings;
        const char* logged;
    };
    const Case cases[] = {
        {"no save settings", Json::object(), "save.password is missing"},
        {"password missing", {{"save", {{"salt", kSalt}, {"iv", kIv}}}}, "save.password is missing"},
        {"password too short", SaveSettings("Tstp", kSalt, kIv), "save.password must be a text of 5"},
        {"password too long", SaveSettings("Tstpwx", kSalt, kIv), "save.password must be a text of 5"},
        {"salt too short", SaveSettings(kPassword, "0123456789abcde", kIv), "save.salt must be a text of 16"},
        {"iv too long", SaveSettings(kPassword, kSalt, "fedcba9876543210X"), "save.iv must be a text of 16"},
        {"iv not a text",
         {{"save", {{"password", kPassword}, {"salt", kSalt}, {"iv", 12}}}},
         "save.iv must be"},
        {"iv missing", {{"save", {{"password", kPassword}, {"salt", kSalt}}}}, "save.iv is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        Settings::SetRoot(c.settings);
        EXPECT_FALSE(SaveStore::SaveJson("Play.dat", {{"coins", 2}}));
        EXPECT_TRUE(
            Log::Contains(LogLevel::Error, std::string("save of Play.dat failed: setting ") + c.logged));
        Json got;
        EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Unreadable);
        EXPECT_TRUE(
            Log::Contains(LogLevel::Error, std::string("load of Play.dat failed: setting ") + c.logged));
        EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"}) << "a good record must not be moved aside";
        EXPECT_EQ(Read(Path("Play.dat")), stored);
        EXPECT_FALSE(LogMentionsAny({kPassword, kSalt, kIv, "Tstp", "0123456789abcde", "fedcba987654321"}));
    }
    Settings::SetRoot(SaveSettings(kPassword, kSalt, kIv));
    Json got;
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, value);
}

TEST_F(SaveStoreTest, ShippedSettingsHaveTheRequiredShapeAndWork) {
    ASSERT_TRUE(Settings::Load(std::string(XIAKE_SOURCE_DIR) + "/assets/settings.json"));
    const std::string password = Settings::String("save.password");
    EXPECT_EQ(password.size(), 5u);
    EXPECT_TRUE(
        std::all_of(password.begin(), password.end(), [](unsigned char ch) { return std::isalpha(ch); }));
    EXPECT_EQ(Settings::String("save.salt").size(), 16u);
    EXPECT_EQ(Settings::String("save.iv").size(), 16u);
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"coins", 3}}));
    Json got;
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got["coins"], 3);
}

TEST_F(SaveStoreTest, FailedSaveIsLoggedAndKeepsTheOldRecord) {
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", 1}}));
    for (const char* id : {"", ".", "..", "a/b", "../Play.dat"}) {
        SCOPED_TRACE(id);
        Log::Clear();
        EXPECT_FALSE(SaveStore::SaveJson(id, {{"v", 2}}));
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "is not a valid record identifier"));
        Json got;
        EXPECT_EQ(SaveStore::LoadJson(id, got), LoadStatus::Absent);
    }

    // The temp file's place is taken by a folder: the write fails before anything is replaced.
    fs::create_directory(Path("Play.dat.tmp"));
    Log::Clear();
    EXPECT_FALSE(SaveStore::SaveJson("Play.dat", {{"v", 2}}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "save of Play.dat failed: cannot create temp file"));
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got["v"], 1);
    fs::remove(Path("Play.dat.tmp"));

    // A temp file left by a killed save is overwritten, not read.
    Write(Path("Play.dat.tmp"), "half a record");
    EXPECT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", 3}}));
    EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"});

    SaveStore::SetFolder(dir_ + "/gone");
    fs::remove(dir_ + "/gone");
    Log::Clear();
    EXPECT_FALSE(SaveStore::SaveJson("Play.dat", {{"v", 4}}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "save of Play.dat failed"));
}

TEST_F(SaveStoreTest, PeekMovesNothingAndLogsNothing) {
    Write(Path("Play.dat"), "damaged");
    EXPECT_EQ(SaveStore::Peek("Play.dat"), std::nullopt);
    EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"});
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveStoreTest, NestingIsBoundedOnBothSaveAndLoad) {
    Json got;
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", Nested(SaveStore::kMaxDepth)));
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, Nested(SaveStore::kMaxDepth));

    EXPECT_FALSE(SaveStore::SaveJson("Play.dat", Nested(SaveStore::kMaxDepth + 1)));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "nested more than 128 levels deep"));

    // Hand-made CBOR nested far deeper than any stack can recurse: one-element arrays around a null.
    std::string deep(200000, '\x81');
    deep.push_back('\xf6');
    Write(Path("Play.dat"), *SaveStore::Seal(deep));
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Unreadable);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "nested more than 128 levels deep"));
}

Json Growing(int n) {
    Json items = Json::array();
    for (int i = 0; i < n % 300; ++i) items.push_back({{"id", i}, {"tag", "item-" + std::to_string(n)}});
    return {{"n", n}, {"items", std::move(items)}};
}

// A child process saves a growing record over and over and is killed at a random moment; every kill must
// leave a record that loads, holding the last finished save or the one in flight.
TEST_F(SaveStoreTest, KillDuringSavesLeavesTheOldOrTheNewRecord) {
    std::mt19937 rng(20240501);
    int last = 0;
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", Growing(last)));
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            for (int i = 1; i <= 1000; ++i) {
                if (!SaveStore::SaveJson("Play.dat", Growing(last + i))) ::_exit(3);
                const char done = 1;
                if (::write(fds[1], &done, 1) != 1) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        const int waitSaves = std::uniform_int_distribution<int>(0, 20)(rng);
        int finished = 0;
        char buf[256];
        while (finished < waitSaves && ::read(fds[0], buf, 1) == 1) ++finished;
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 1500)(rng));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) finished += int(n);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        Json got;
        ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
        const int n = got.at("n").get<int>();
        EXPECT_TRUE(n == last + finished || n == last + finished + 1) << n << " after " << finished;
        EXPECT_EQ(got, Growing(n));
        last = n;
    }
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", Growing(last + 1)));
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, Growing(last + 1));
    EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"});
}

}  // namespace
}  // namespace engine
