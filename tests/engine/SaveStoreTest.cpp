/*
 * Follows records through the save store: a value is queued, sealed with the save settings,
 * written through a temp file by a flush, and read back, from the queue while it waits there and
 * from disk afterwards. Some tests damage files, settings or folders and check what is kept, moved
 * aside or logged; the last ones kill a child process in the middle of its saves. Settings,
 * folder, queue, write order and log are static, so the fixture sets them up and clears them.
 * LoadJson sees queued copies while Peek sees the disk, and many checks rest on that difference.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "Tstpw";
constexpr const char* kSalt = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

// Checks nothing itself, so that tests can also build settings of the wrong length with it.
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
// A missing key or a value of the wrong type throws here, which is how Load learns that a record
// decoded well but has the wrong shape.
void from_json(const Json& j, Sample& s) {
    j.at("level").get_to(s.level);
    j.at("name").get_to(s.name);
    j.at("list").get_to(s.list);
}

// Gives each test an empty folder of its own, valid save settings and an empty log.
class SaveStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/xiake-savestore-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        Settings::SetRoot(SaveSettings(kPassword, kSalt, kIv));
        SaveStore::SetFolder(dir_);
        SaveStore::SetFsync(true);
        // Comes last because changing the folder may log a warning about dropped records, and
        // several tests expect an empty log.
        Log::Clear();
    }
    void TearDown() override {
        // Turning the writer off waits for it and may put failed writes back into the queue, so
        // the queue is discarded only afterwards. Then nothing is left to write into the folder
        // while it is removed.
        SaveStore::SetBackgroundWrites(false);
        SaveStore::DiscardPending();
        SaveStore::SetWriteOrder({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Queues the record and writes the queue, as the end of a frame does.
    static bool SaveNow(const std::string& id, const Json& value) {
        // False means either that the record was refused before it was queued or that the flush
        // failed; a refused record does not trigger a flush.
        return SaveStore::SaveJson(id, value) && SaveStore::Flush();
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // Reads the raw stored bytes past the store; a file that cannot be opened gives an empty
    // string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the caller goes on.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Sorted, because a directory is listed in no fixed order. Leftover temp files and copies
    // moved aside show up here too, so comparing the whole list catches them.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void RemoveAllFiles() const {
        // remove_all also takes folders, such as one that a test put in the place of a temp file.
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

// Wraps the number 1 in the given count of arrays: a depth of 2 gives [[1]]. Json::array is
// spelled out because a braced list of one element can be taken as a plain copy.
Json Nested(int depth) {
    Json v = 1;
    for (int i = 0; i < depth; ++i) v = Json::array({std::move(v)});
    return v;
}

TEST_F(SaveStoreTest, SavedRecordsLoadBackEncryptedAndReplaceable) {
    // The big number is 2^53 + 1, which a double cannot hold, so it comes back equal only if
    // integers stay integers all the way.
    Json value = {{"text", "进入游戏中..."},
                  {"f", 6.6},
                  {"big", 9007199254740993LL},
                  {"list", {true, false, nullptr}},
                  {"nested", {{"a", Json::array()}}}};
    ASSERT_TRUE(SaveNow("Play.dat", value));
    EXPECT_TRUE(SaveStore::Exists("Play.dat"));
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, value);
    // After the flush both ways of reading must agree, one through the queue-aware load and one
    // straight from disk.
    EXPECT_EQ(SaveStore::Peek("Play.dat"), value);
    EXPECT_EQ(Read(Path("Play.dat")).find("text"), std::string::npos) << "stored in the clear";

    Sample s{7, "玩家", {1, 2, 3}};
    ASSERT_TRUE(SaveStore::Save("PlayConfig.dat", s));
    s.level = 8;
    // Replaces the queued copy with level 7 before it was ever written; the Load below answers
    // from the queue, since the flush comes later.
    ASSERT_TRUE(SaveStore::Save("PlayConfig.dat", s));
    Sample back;
    ASSERT_EQ(SaveStore::Load("PlayConfig.dat", back), LoadStatus::Ok);
    EXPECT_EQ(back.level, 8);
    EXPECT_EQ(back.name, "玩家");
    EXPECT_EQ(back.list, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(SaveStore::Flush());

    EXPECT_EQ(Files(), (std::vector<std::string>{"Play.dat", "PlayConfig.dat"})) << "temp file left behind";
    SaveStore::Delete("Play.dat");
    EXPECT_FALSE(SaveStore::Exists("Play.dat"));
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Absent);
    // Deleting a record and asking for an absent one are normal events and log nothing.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveStoreTest, AbsentRecordIsNotUnreadableAndLeavesTheCallerDefaults) {
    Sample s;
    s.level = 42;
    EXPECT_EQ(SaveStore::Load("Turn.dat", s), LoadStatus::Absent);
    // Load leaves the target alone when there is no record, so callers can fill in defaults
    // beforehand.
    EXPECT_EQ(s.level, 42);
    EXPECT_FALSE(SaveStore::Exists("Turn.dat"));
    EXPECT_EQ(SaveStore::Peek("Turn.dat"), std::nullopt);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveStoreTest, UnreadableRecordIsMovedAsideLoggedAndReplaceable) {
    const Json value = {{"coins", 1234}, {"name", "a fairly long name so that the record spans blocks"}};
    const std::string good = *SaveStore::Encode(value);
    // At least four blocks of 16 bytes: cutting one off still leaves a record of whole blocks, and
    // the flipped middle byte lies in neither the first block nor the last.
    ASSERT_GE(good.size(), 64u);
    // Swaps the global settings for one encoding and puts the fixture's back, so the load that
    // follows meets bytes made under other settings.
    auto encodeUnder = [&](Json settings) {
        Settings::SetRoot(std::move(settings));
        std::string bytes = *SaveStore::Encode(value);
        Settings::SetRoot(SaveSettings(kPassword, kSalt, kIv));
        return bytes;
    };
    struct Case {
        const char* name;
        // A function and not a string, so the bytes are made inside the loop, under the trace that
        // names the case.
        std::function<std::string()> bytes;
    };
    // The cases go from damage to the file, through records sealed under other settings, to intact
    // seals around wrong content. In the last one 0xf6 is a complete CBOR null, so only the four
    // bytes after it make the record invalid.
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

        // A marker value: if a failed load wrote to its output, even an empty value, the
        // comparison below would show it.
        Json got = "untouched";
        EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Unreadable);
        EXPECT_EQ(got, "untouched");
        EXPECT_FALSE(SaveStore::Exists("Play.dat"));
        // The folder was emptied for this case, so numbering starts at 1 again.
        EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat.unreadable-1"});
        EXPECT_EQ(Read(Path("Play.dat.unreadable-1")), bytes) << "the moved copy must be kept as it was";
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "save record Play.dat is unreadable"));
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "moved aside to Play.dat.unreadable-1"));

        // Moving the damaged file aside frees its name, so the game can save again straight away.
        ASSERT_TRUE(SaveNow("Play.dat", value));
        EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
        EXPECT_EQ(got, value);
    }
}

TEST_F(SaveStoreTest, RecordThatFromJsonRejectsIsUnreadableAndTheTargetKept) {
    // This record is sealed and decodes properly; it fails only when from_json meets a text where
    // the level should be a number.
    ASSERT_TRUE(SaveNow("PlayConfig.dat", {{"level", "not a number"}, {"name", "x"}}));
    Sample s;
    s.level = 5;
    EXPECT_EQ(SaveStore::Load("PlayConfig.dat", s), LoadStatus::Unreadable);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(Files(), std::vector<std::string>{"PlayConfig.dat.unreadable-1"});
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "moved aside to PlayConfig.dat.unreadable-1"));
}

TEST_F(SaveStoreTest, MovedAsideCopiesNeverOverwriteEarlierOnes) {
    // Number 2 is taken beforehand, so "first" gets 1, "second" has to skip to 3 and "third" gets
    // 4.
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
    ASSERT_TRUE(SaveNow("Play.dat", value));
    // The raw bytes, to prove later that no failed attempt rewrote the file.
    const std::string stored = Read(Path("Play.dat"));
    struct Case {
        const char* name;
        Json settings;
        const char* logged;
    };
    // Each setting must be present, be a text and have its exact length; the cases break one of
    // these rules at a time, apart from the first, which has no settings at all.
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
    // With bad settings nothing can be said about the record itself. Saving and loading are
    // therefore both refused with an error that names the setting, and the file stays where it is
    // instead of being moved aside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        Settings::SetRoot(c.settings);
        std::string why;
        EXPECT_FALSE(SaveStore::CheckSettings(why));
        EXPECT_NE(why.find(c.logged), std::string::npos) << why;
        EXPECT_FALSE(SaveNow("Play.dat", {{"coins", 2}}));
        EXPECT_TRUE(
            Log::Contains(LogLevel::Error, std::string("save of Play.dat failed: setting ") + c.logged));
        Json got;
        // A load prefers the queued copy, so this status also shows that the refused save was not
        // left in the queue.
        EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Unreadable);
        EXPECT_TRUE(
            Log::Contains(LogLevel::Error, std::string("load of Play.dat failed: setting ") + c.logged));
        EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"}) << "a good record must not be moved aside";
        EXPECT_EQ(Read(Path("Play.dat")), stored);
        // The shortened values are listed because some cases use cut forms of the good settings; a
        // search for the full ones would miss those in the log.
        EXPECT_FALSE(LogMentionsAny({kPassword, kSalt, kIv, "Tstp", "0123456789abcde", "fedcba987654321"}));
    }
    Settings::SetRoot(SaveSettings(kPassword, kSalt, kIv));
    Json got;
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    // Still the first value with 1 coin: none of the refused saves with 2 coins got through once
    // the settings were good again.
    EXPECT_EQ(got, value);
}

TEST_F(SaveStoreTest, ShippedSettingsHaveTheRequiredShapeAndWork) {
    // Replaces the fixture's settings with those of the asset folder; the next SetUp puts the test
    // values back.
    ASSERT_TRUE(Settings::Load(std::string(XIAKE_SOURCE_DIR) + "/assets/settings.json"));
    const std::string password = Settings::String("save.password");
    EXPECT_EQ(password.size(), 5u);
    // The unsigned char parameter matters, as isalpha is undefined for negative values, which a
    // plain char may have.
    EXPECT_TRUE(
        std::all_of(password.begin(), password.end(), [](unsigned char ch) { return std::isalpha(ch); }));
    EXPECT_EQ(Settings::String("save.salt").size(), 16u);
    EXPECT_EQ(Settings::String("save.iv").size(), 16u);
    ASSERT_TRUE(SaveNow("Play.dat", {{"coins", 3}}));
    Json got;
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got["coins"], 3);
}

TEST_F(SaveStoreTest, FailedSaveIsLoggedAndKeepsTheOldRecord) {
    ASSERT_TRUE(SaveNow("Play.dat", {{"v", 1}}));
    // None of these names a plain file inside the save folder, so they are refused both for saving
    // and for loading.
    for (const char* id : {"", ".", "..", "a/b", "../Play.dat"}) {
        SCOPED_TRACE(id);
        Log::Clear();
        EXPECT_FALSE(SaveNow(id, {{"v", 2}}));
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "is not a valid record identifier"));
        Json got;
        EXPECT_EQ(SaveStore::LoadJson(id, got), LoadStatus::Absent);
    }

    // The temp file's place is taken by a folder: the write fails before anything is replaced, and the new
    // copy stays queued (the game keeps reading it) until a write succeeds.
    fs::create_directory(Path("Play.dat.tmp"));
    Log::Clear();
    EXPECT_FALSE(SaveNow("Play.dat", {{"v", 2}}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "save of Play.dat failed: cannot create temp file"));
    // The disk still has 1 while the load just below gives 2 from the queue: the failed save is
    // not lost, only unwritten.
    EXPECT_EQ(SaveStore::Peek("Play.dat")->at("v"), 1);
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got["v"], 2);
    fs::remove(Path("Play.dat.tmp"));
    // No new save is needed, because this flush retries the copy that stayed in the queue.
    EXPECT_TRUE(SaveStore::Flush());
    EXPECT_EQ(SaveStore::Peek("Play.dat")->at("v"), 2);

    // A temp file left by a killed save is overwritten, not read.
    Write(Path("Play.dat.tmp"), "half a record");
    EXPECT_TRUE(SaveNow("Play.dat", {{"v", 3}}));
    EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"});

    SaveStore::SetFolder(dir_ + "/gone");
    // The removal follows SetFolder, so the folder is missing at the write even if choosing it has
    // created it.
    fs::remove(dir_ + "/gone");
    Log::Clear();
    EXPECT_FALSE(SaveNow("Play.dat", {{"v", 4}}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "save of Play.dat failed"));
}

TEST_F(SaveStoreTest, PeekMovesNothingAndLogsNothing) {
    // The same damage would make a load move the file aside and log a warning; Peek only reports
    // that there is no readable record.
    Write(Path("Play.dat"), "damaged");
    EXPECT_EQ(SaveStore::Peek("Play.dat"), std::nullopt);
    EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"});
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SaveStoreTest, NestingIsBoundedOnBothSaveAndLoad) {
    Json got;
    // The limit itself is still allowed, on the way out and on the way back; the refusal starts
    // one level above it.
    ASSERT_TRUE(SaveNow("Play.dat", Nested(SaveStore::kMaxDepth)));
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, Nested(SaveStore::kMaxDepth));

    EXPECT_FALSE(SaveNow("Play.dat", Nested(SaveStore::kMaxDepth + 1)));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "nested more than 128 levels deep"));

    // Hand-made CBOR nested far deeper than any stack can recurse: one-element arrays around a null.
    std::string deep(200000, '\x81');
    deep.push_back('\xf6');
    // Sealed under the valid settings, so decryption succeeds and the depth check is what must
    // stop it. The bytes go straight to the file because a save of such a value would be refused.
    Write(Path("Play.dat"), *SaveStore::Seal(deep));
    EXPECT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Unreadable);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "nested more than 128 levels deep"));
}

// Saves a record three times and another once during its Update, checking the disk in between.
class Saver : public Component {
  public:
    std::vector<std::optional<Json>> seen;
    // Peek is used because a load would answer from the queue and hide whether a write had already
    // happened inside the frame.
    void Update() override {
        for (int v = 1; v <= 3; ++v) {
            SaveStore::SaveJson("Play.dat", {{"v", v}});
            seen.push_back(SaveStore::Peek("Play.dat"));
        }
        SaveStore::SaveJson("Turn.dat", {{"t", 1}});
    }
};

TEST_F(SaveStoreTest, SavesOfAFrameAreWrittenOnceAfterItsGameCode) {
    Engine eng;
    auto* saver = GameObject::Create("saver")->AddComponent<Saver>();
    eng.Step(1.0 / 60.0);
    EXPECT_EQ(saver->seen, (std::vector<std::optional<Json>>(3, std::nullopt))) << "written inside the frame";
    // The three saves made in Update collapse into one queued copy, so just the last value, 3,
    // reaches the disk.
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 3}}));
    EXPECT_EQ(SaveStore::Peek("Turn.dat"), (Json{{"t", 1}}));
    EXPECT_FALSE(SaveStore::HasPending());
    EXPECT_EQ(Files(), (std::vector<std::string>{"Play.dat", "Turn.dat"}));

    // Between frames (start-up, a script): queued, answered from the queue, written as the next frame starts.
    saver->SetEnabled(false);
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", 9}}));
    EXPECT_TRUE(SaveStore::HasPending());
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, (Json{{"v", 9}}));
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 3}}));
    eng.Step(1.0 / 60.0);
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 9}}));

    // A pause writes at once.
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", 10}}));
    // No frame is stepped here, so the write can come only from the pause itself.
    eng.SetApplicationPaused(true);
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 10}}));
}

TEST_F(SaveStoreTest, AFailedWriteStaysQueuedWithTheRecordsAfterItLoggedOnceUntilItSucceeds) {
    // This order decides what a failure holds back: a record is written only after those ahead of
    // it went through.
    SaveStore::SetWriteOrder({"PlayConfig.dat", "Play.dat"});
    auto queue = [](int v) {
        // Queued in another order than the write order; Turn.dat is not named, so it goes last.
        ASSERT_TRUE(SaveStore::SaveJson("Turn.dat", {{"v", v}}));
        ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", v}}));
        ASSERT_TRUE(SaveStore::SaveJson("PlayConfig.dat", {{"v", v}}));
    };
    queue(1);
    EXPECT_EQ(SaveStore::PendingIds(), (std::vector<std::string>{"PlayConfig.dat", "Play.dat", "Turn.dat"}));
    ASSERT_TRUE(SaveStore::Flush());

    fs::create_directory(Path("Play.dat.tmp"));  // Play.dat cannot be written
    // In each round PlayConfig.dat is written, Play.dat fails, and Turn.dat waits behind it. The
    // queue keeps one copy per record, so the disk has 4, 1 and 1 after the loop and the waiting
    // copies hold 4.
    for (int frame = 2; frame <= 4; ++frame) {
        queue(frame);
        EXPECT_FALSE(SaveStore::Flush());
    }
    EXPECT_EQ(SaveStore::Peek("PlayConfig.dat"), (Json{{"v", 4}})) << "ahead of the failure: written";
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 1}}));
    EXPECT_EQ(SaveStore::Peek("Turn.dat"), (Json{{"v", 1}})) << "behind the failure: must wait";
    EXPECT_EQ(SaveStore::PendingIds(), (std::vector<std::string>{"Play.dat", "Turn.dat"}));
    EXPECT_EQ(Log::Count("save of Play.dat failed"), 1u) << "a lasting failure is logged once";
    // This record is not named in the write order either, so it queues up behind Turn.dat, which
    // was waiting before it.
    ASSERT_TRUE(SaveStore::SaveJson("LimitData.dat", {{"v", 4}}));
    EXPECT_FALSE(SaveStore::Flush());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "unsaved records: Play.dat, Turn.dat, LimitData.dat"))
        << "and again when another record joins the unsaved ones";
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "unsaved records: Play.dat, Turn.dat"));

    fs::remove(Path("Play.dat.tmp"));
    EXPECT_TRUE(SaveStore::Flush());
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 4}}));
    EXPECT_EQ(SaveStore::Peek("Turn.dat"), (Json{{"v", 4}}));
    EXPECT_EQ(SaveStore::Peek("LimitData.dat"), (Json{{"v", 4}}));
    // Four attempts failed: the three rounds of the loop and the flush after LimitData.dat joined.
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "saves written again after 4 failed attempts"));
    EXPECT_FALSE(SaveStore::HasPending());
}

TEST_F(SaveStoreTest, BackgroundWritesReachTheDiskFrameByFrameAndFailuresComeBackToTheQueue) {
    // From here on Flush hands the queue to a writer thread; true means handed over, not yet
    // written.
    SaveStore::SetBackgroundWrites(true);
    SaveStore::SetWriteOrder({"PlayConfig.dat", "Play.dat"});
    for (int frame = 1; frame <= 3; ++frame) {
        ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", frame}}));
        ASSERT_TRUE(SaveStore::SaveJson("PlayConfig.dat", {{"v", frame}}));
        EXPECT_TRUE(SaveStore::Flush());
        // Reading the disk takes the writer's batch back first: never an older frame.
        EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", frame}}));
    }
    EXPECT_FALSE(SaveStore::HasPending());

    // A failed write halts the writer; whatever next waits for it (here HasPending) takes it back into the
    // queue and reports it; the next Flush retries it with the newer copies, in write order.
    fs::create_directory(Path("Play.dat.tmp"));
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", 4}}));
    EXPECT_TRUE(SaveStore::Flush()) << "handed to the writer";
    // Asking waits for the writer, so the failure is already known and logged when the next line
    // looks for it.
    EXPECT_TRUE(SaveStore::HasPending());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "save of Play.dat failed: cannot create temp file"));
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, (Json{{"v", 4}})) << "the queue answers for the failed write";
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 3}}));
    ASSERT_TRUE(SaveStore::SaveJson("Turn.dat", {{"v", 5}}));
    ASSERT_TRUE(SaveStore::SaveJson("PlayConfig.dat", {{"v", 5}}));
    // The result is left unchecked, since in this mode it does not tell whether the writes
    // succeed. PendingIds below shows the outcome.
    SaveStore::Flush();
    EXPECT_EQ(SaveStore::PendingIds(), (std::vector<std::string>{"Play.dat", "Turn.dat"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "unsaved records: Play.dat, Turn.dat"));
    EXPECT_EQ(SaveStore::Peek("PlayConfig.dat"), (Json{{"v", 5}})) << "ahead of the failure: written";
    EXPECT_EQ(SaveStore::Peek("Turn.dat"), std::nullopt) << "behind the failure: must wait";

    fs::remove(Path("Play.dat.tmp"));
    // With the obstacle gone both waiting records go out: Play.dat with the 4 that failed earlier
    // and Turn.dat with 5.
    EXPECT_TRUE(SaveStore::Drain());
    EXPECT_EQ(SaveStore::Peek("Play.dat"), (Json{{"v", 4}}));
    EXPECT_EQ(SaveStore::Peek("Turn.dat"), (Json{{"v", 5}}));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "saves written again after"));
    EXPECT_FALSE(SaveStore::HasPending());

    // Turning the writer off waits for it: what was handed is on disk at once.
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", 6}}));
    EXPECT_TRUE(SaveStore::Flush());
    SaveStore::SetBackgroundWrites(false);
    // Reads the file directly instead of through Peek: Peek waits for the writer itself and would
    // hide it if switching the writer off did not.
    ASSERT_TRUE(SaveStore::Decode(Read(Path("Play.dat")), nullptr).has_value());
    EXPECT_EQ(*SaveStore::Decode(Read(Path("Play.dat")), nullptr), (Json{{"v", 6}}));
}

TEST_F(SaveStoreTest, KeptCopiesAreNumberedAndNeverReplaced) {
    ASSERT_TRUE(SaveNow("PlayConfig.dat", {{"v", 1}}));
    // The name is the record, the label and a number. The second copy under the same label takes
    // the next number instead of replacing the first.
    EXPECT_EQ(SaveStore::KeepCopy("PlayConfig.dat", "version-6.5"), "PlayConfig.dat.version-6.5-1");
    ASSERT_TRUE(SaveNow("PlayConfig.dat", {{"v", 2}}));
    EXPECT_EQ(SaveStore::KeepCopy("PlayConfig.dat", "version-6.5"), "PlayConfig.dat.version-6.5-2");
    // A copy is a full record under its own name, so it can be read back like the others.
    EXPECT_EQ(SaveStore::Peek("PlayConfig.dat.version-6.5-1"), (Json{{"v", 1}}));
    EXPECT_EQ(SaveStore::Peek("PlayConfig.dat.version-6.5-2"), (Json{{"v", 2}}));
    // There is no Play.dat to copy, which gives an empty name and an error in the log.
    EXPECT_EQ(SaveStore::KeepCopy("Play.dat", "version-1"), "");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "copy of Play.dat failed"));
}

TEST_F(SaveStoreTest, ChangingTheFolderDropsWhatWasQueuedForTheOldOne) {
    ASSERT_TRUE(SaveStore::SaveJson("Play.dat", {{"v", 1}}));
    const std::string other = dir_ + "/other";
    // Queued records belong to the folder they were saved for; carried over, they would turn up
    // among the records of another one.
    SaveStore::SetFolder(other);
    EXPECT_TRUE(
        Log::Contains(LogLevel::Warning, "unsaved records dropped, the save folder changed: Play.dat"));
    EXPECT_FALSE(SaveStore::HasPending());
    EXPECT_TRUE(SaveStore::Flush());
    EXPECT_FALSE(fs::exists(other + "/Play.dat"));
    SaveStore::SetFolder(dir_);
}

// Forks a child that runs step(1), step(2), ... step(1000), reporting each finished step, and kills it
// with SIGKILL after a random number of steps and a random pause. Returns the steps the child reported
// finished, or -1 when it failed otherwise (a step returned false, the fork failed).
int RunAndKill(std::mt19937& rng, const std::function<bool(int step)>& step) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    // The child works on its own copy of memory, so the parent sees nothing of it but the files
    // and the bytes in the pipe. It leaves through _exit, which skips the exit handlers and
    // buffers inherited from the test program.
    if (pid == 0) {
        ::close(fds[0]);
        for (int i = 1; i <= 1000; ++i) {
            // Exit codes 3 and 4 mark a failed step and a failed report; the parent turns both
            // into -1.
            if (!step(i)) ::_exit(3);
            const char done = 1;
            if (::write(fds[1], &done, 1) != 1) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // Waiting for up to 20 finished steps and then for up to 1.5 ms spreads the kills over
    // different depths and different points within a step.
    const int waitSteps = std::uniform_int_distribution<int>(0, 20)(rng);
    int finished = 0;
    char buf[256];
    while (finished < waitSteps && ::read(fds[0], buf, 1) == 1) ++finished;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 1500)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // Collects the steps reported between the last counted byte and the kill. The read ends at 0
    // because the child is dead and the parent has closed its own write end; with that end open it
    // would block for good.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) finished += int(n);
    ::close(fds[0]);
    // Finishing all 1000 steps before the kill arrives is a valid end too, hence the accepted exit
    // status 0.
    return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? finished : -1;
}

// The content follows from n alone, so a loaded record can be rebuilt and compared in full. The
// size grows with n and falls back to nothing at multiples of 300, and the tags repeat n, so a mix
// of two saves would not compare equal.
Json Growing(int n) {
    Json items = Json::array();
    for (int i = 0; i < n % 300; ++i) items.push_back({{"id", i}, {"tag", "item-" + std::to_string(n)}});
    return {{"n", n}, {"items", std::move(items)}};
}

// A child process saves a growing record over and over and is killed at a random moment; every kill must
// leave a record that loads, holding the last finished save or the one in flight.
TEST_F(SaveStoreTest, KillDuringSavesLeavesTheOldOrTheNewRecord) {
    // A fixed seed repeats the chosen waits; the exact moment of a kill still varies with the
    // machine.
    std::mt19937 rng(20240501);
    int last = 0;
    ASSERT_TRUE(SaveNow("Play.dat", Growing(last)));
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Step i saves version last + i in the child, while last stays unchanged in the parent
        // until the record is read back.
        const int finished = RunAndKill(rng, [&](int i) { return SaveNow("Play.dat", Growing(last + i)); });
        ASSERT_GE(finished, 0);

        Json got;
        ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
        const int n = got.at("n").get<int>();
        // One version more than reported is allowed: the child may die after the new file is in
        // place but before it reports the step. With last 10 and 4 steps finished, 14 and 15 are
        // both right.
        EXPECT_TRUE(n == last + finished || n == last + finished + 1) << n << " after " << finished;
        EXPECT_EQ(got, Growing(n));
        // The next round goes on from what is really stored, not from the reported count, which
        // may be one behind.
        last = n;
    }
    // A kill may leave a temp file behind; one more complete save must get past it and leave just
    // the record.
    ASSERT_TRUE(SaveNow("Play.dat", Growing(last + 1)));
    Json got;
    ASSERT_EQ(SaveStore::LoadJson("Play.dat", got), LoadStatus::Ok);
    EXPECT_EQ(got, Growing(last + 1));
    EXPECT_EQ(Files(), std::vector<std::string>{"Play.dat"});
}

// A merge board shaped like the game's and one game action per frame, saving the way the game's merge does:
// the target goes up (save), the player level follows (save), the squad grows (save), the analytics gate of
// the player record is saved, the task counts (save), the source empties and a last save.
struct Board {
    int frame = 0, merges = 0, level = 1, squad = 0, tasks = 0;
    // The board starts with a pair, so the very first action is a merge: the first cell becomes 2,
    // the second is emptied, and merges, squad and tasks each become 1.
    std::vector<int> cells = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bool operator==(const Board&) const = default;
};
void to_json(Json& j, const Board& b) {
    j = Json{{"frame", b.frame}, {"merges", b.merges}, {"level", b.level},
             {"squad", b.squad}, {"tasks", b.tasks},   {"cells", b.cells}};
}
void from_json(const Json& j, Board& b) {
    j.at("frame").get_to(b.frame);
    j.at("merges").get_to(b.merges);
    j.at("level").get_to(b.level);
    j.at("squad").get_to(b.squad);
    j.at("tasks").get_to(b.tasks);
    j.at("cells").get_to(b.cells);
}
struct Player {
    int merges = 0;
    bool operator==(const Player&) const = default;
};
void to_json(Json& j, const Player& p) {
    j = Json{{"merges", p.merges}};
}
void from_json(const Json& j, Player& p) {
    j.at("merges").get_to(p.merges);
}

// The rules of the game without an engine. The save callbacks do nothing by default, so the same
// code serves the child, which saves, and the replay, which only computes.
struct Game {
    Board board;
    Player player;
    std::function<void()> savePlay = [] {}, savePlayer = [] {};

    // Merges the first equal pair; without one recruits into the first free cell; a full board starts over.
    void Act() {
        // Counted before the first save, so a stored board tells how many actions led to it and
        // the test can replay exactly that many.
        ++board.frame;
        auto& c = board.cells;
        for (size_t i = 0; i < c.size(); ++i)
            for (size_t j = i + 1; j < c.size(); ++j) {
                // The first test skips empty cells, which would otherwise count as equal pairs of
                // 0.
                if (c[i] == 0 || c[i] != c[j]) continue;
                ++c[i];
                // The saves from here on catch the action half done; after this one the target has
                // already grown while the source is still full. If such a state reached the disk,
                // it would match no replay.
                savePlay();
                board.level = std::max(board.level, c[i]);
                savePlay();
                ++board.squad;
                savePlay();
                ++player.merges;
                savePlayer();
                ++board.tasks;
                savePlay();
                c[j] = 0;
                ++board.merges;
                savePlay();
                return;
            }
        // Reached only without an equal pair, so a full board holds distinct values and has no
        // move left.
        auto empty = std::find(c.begin(), c.end(), 0);
        if (empty != c.end())
            *empty = 1;
        else
            board.cells = Board{}.cells;
        savePlay();
    }
};

// Nothing in the game is random, so the frame number alone rebuilds the board and the player as
// they stood after that frame.
Game Replay(int frames) {
    Game g;
    for (int i = 0; i < frames; ++i) g.Act();
    return g;
}

class MergeActor : public Component {
  public:
    Game game;
    void Update() override { game.Act(); }
};

// A child process plays one action per frame with frame-end saves and is killed at a random moment; every
// kill must leave each record as it stood at a frame boundary, the player record (written first) at most one
// frame ahead of the play record.
TEST_F(SaveStoreTest, KillDuringMergesLeavesRecordsAsTheyStoodAtAFrameBoundary) {
    std::mt19937 rng(20240611);
    // The player record goes first, so a kill between the two writes leaves it ahead of the board
    // and not behind it.
    SaveStore::SetWriteOrder({"PlayConfig.dat", "Play.dat"});
    for (int round = 0; round < 80; ++round) {
        // Half the rounds with the writes on the writer thread, as the game's runner has them.
        const bool background = round % 2 == 1;
        SCOPED_TRACE("round " + std::to_string(round) + (background ? ", background writes" : ""));
        // Each child starts a new game at frame 0, so records of an earlier round would not fit
        // it.
        RemoveAllFiles();
        // Made in the child only: the parent's engine state stays untouched.
        std::unique_ptr<Engine> eng;
        const int frames = RunAndKill(rng, [&](int) {
            if (!eng) {
                // Done after the fork, because a writer thread started in the parent would not
                // exist in the child.
                SaveStore::SetBackgroundWrites(background);
                eng = std::make_unique<Engine>();
                auto* actor = GameObject::Create("board")->AddComponent<MergeActor>();
                // Both callbacks save the state at the moment of the call, so several different
                // versions pass through the queue in one frame.
                actor->game.savePlay = [actor] { SaveStore::Save("Play.dat", actor->game.board); };
                actor->game.savePlayer = [actor] { SaveStore::Save("PlayConfig.dat", actor->game.player); };
            }
            eng->Step(1.0 / 60.0);
            // This waits for the writer, so a frame counts as finished only when its records are
            // on disk, in background rounds too. A failed write would come back to the queue and
            // end the child with an error.
            return !SaveStore::HasPending();
        });
        ASSERT_GE(frames, 0);

        Board board;
        // An absent record is fine, as the kill may come before the first write. The board then
        // keeps its defaults with frame 0, and the replay of 0 frames matches it.
        const LoadStatus boardStatus = SaveStore::Load("Play.dat", board);
        ASSERT_NE(boardStatus, LoadStatus::Unreadable);
        const Game at = Replay(board.frame);
        EXPECT_EQ(Json(board), Json(at.board)) << "the play record is not a frame-boundary state";
        Player player;
        const LoadStatus playerStatus = SaveStore::Load("PlayConfig.dat", player);
        ASSERT_NE(playerStatus, LoadStatus::Unreadable);
        if (playerStatus == LoadStatus::Ok) {
            // If the kill falls between the two writes of frame 5, the board is from frame 4 and
            // the player from frame 5, so both neighbours are accepted.
            const Game next = Replay(board.frame + 1);
            EXPECT_TRUE(player == at.player || player == next.player)
                << "player record " << Json(player) << " with play record " << Json(board);
        } else {
            // The first frame already merges and the player record is written first, so without
            // that record the board must still be at frame 0.
            EXPECT_EQ(at.player.merges, 0);
        }
    }
}

}  // namespace
}  // namespace engine
