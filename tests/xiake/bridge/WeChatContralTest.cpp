/*
 * Drives the account layer with a scripted host: WeChatContral sends logins, reports, withdrawals
 * and history requests, and the tests play the answers. An answer names a callback method but not
 * its request, so it is matched by the order in which requests wait in the queue of their pair.
 * That is why the order of calls and answers matters here, and why a withdrawal is kept alone in
 * its queue. The later tests follow what answers leave behind in the singletons and the save
 * store: the user record, the withdrawn keys, the restored progress and the avatar. An answer
 * takes effect only when a frame is stepped after it, which Answer does itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/bridge/Wechat.h"
#include "xiake/features/BonusItemData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/DataTestSupport.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"

namespace {

// The start of a 1x1 PNG: as much as the game reads to know a picture.
std::string Png() {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,   0,   13,  'I', 'H',
                                   'D',  'R', 0,   0,   0,    1,    0,    0,    0, 1,   8,   6,   0,   0,
                                   0,    0,   0,   0,   0,    0,    0,    0,    0, 'I', 'E', 'N', 'D'};
    // The length is passed explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
const std::string kPng = Png();

class WeChatContralTest : public data_test::DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        SaveData::Instance().InitInfo();
        WeChat_AndroidHelps::AutoInit();
        Step();
        // Setting up can itself call the host and write log lines; both are cleared last, so that
        // the counts in the tests start from 0.
        host_->ClearCalls();
        engine::Log::Clear();
    }
    // The host answers the account receiver; delivered at the next frame.
    void Answer(const std::string& method, const std::string& text = "1") {
        host_->Answer("WeChat_AndroidHelps", method, text);
        Step();
    }
    void TearDown() override {
        // The offline switch is static. A test that turns it on, or stops early at a failed
        // ASSERT, must not leave it on for the next one.
        engine::Http::SetOffline(false);
        DataFixture::TearDown();
    }
    static WeChatContral& wc() { return WeChatContral::Instance(); }
    static Play& play() { return PlayUtil::Instance().play; }
    // at() throws for an unknown id, where operator[] on a map would quietly add an empty tier.
    static RedItemData& Tier(int id) { return play().redItemDatas.at(id); }
};

// Requests answered by the shared pair, in every order of complete and failure answers: each callback runs
// once, for its own request, also when a request without callbacks stands between them. The withdrawal goes
// out only once the requests before it are answered, and the ones after it wait until it is.
TEST_F(WeChatContralTest, EachAnswerRunsItsOwnRequestAndAWithdrawalWaitsAlone) {
    // The first answer goes to the report and the last to the withdrawal; withdrawOk follows from
    // withdrawAnswer alone, whatever the report was told.
    struct Case {
        const char* pushAnswer;
        const char* withdrawAnswer;
        bool withdrawOk;
    } cases[] = {
        {"OnCompleteCallback", "OnCompleteCallback", true},
        {"OnCompleteCallback", "OnFaildCallback", false},
        {"OnFaildCallback", "OnCompleteCallback", true},
        {"OnFaildCallback", "OnFaildCallback", false},
    };
    using P = WeChat_AndroidHelps::Pair;
    // Without this, Withdraw would ask for a login first and the queue would look different.
    wc().mWexinIsLogin.Set(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pushAnswer) + " then " + c.withdrawAnswer);
        host_->ClearCalls();
        int pushed = 0, pushFailed = 0;
        std::vector<bool> results;
        wc().PushHbSpeed([&] { ++pushed; }, [&] { ++pushFailed; });
        Wechat::Instance().Share({}, {});  // no callbacks: still answered once
        wc().Withdraw("1", [&](bool ok) { results.push_back(ok); });
        // The report and the share are out and waiting; the withdrawal is held back and has not
        // reached the host.
        EXPECT_EQ(WeChat_AndroidHelps::Queue(P::Shared).size(), 2u);
        EXPECT_EQ(WeChat_AndroidHelps::Held(P::Shared).size(), 1u);
        EXPECT_EQ(host_->CountCalls("wxTixian"), 0u);

        Answer(c.pushAnswer);
        EXPECT_TRUE(results.empty()) << "the report's answer does not settle the withdrawal";
        // This one settles the share. With the queue now empty, the held withdrawal is sent in the
        // same step.
        Answer("OnCompleteCallback");
        EXPECT_TRUE(results.empty());
        EXPECT_EQ(host_->CountCalls("wxTixian"), 1u) << "out once nothing else waits";
        wc().PushLevel();
        // PushHbSpeed and PushLevel both use the host method hbCoin, so a count still at 1 means
        // that the level report has not been sent.
        EXPECT_EQ(host_->CountCalls("hbCoin"), 1u) << "held while the withdrawal waits";
        Answer(c.withdrawAnswer);
        EXPECT_EQ(results, std::vector<bool>{c.withdrawOk});
        EXPECT_EQ(pushed + pushFailed, 1);
        // Exactly one of the report's two callbacks ran, and it is the one that matches the
        // answer.
        EXPECT_EQ(pushed, std::string(c.pushAnswer) == "OnCompleteCallback" ? 1 : 0);
        EXPECT_EQ(host_->CountCalls("hbCoin"), 2u) << "sent once the withdrawal is settled";
        Answer("OnCompleteCallback");
        EXPECT_TRUE(engine::Log::Contains("微信_提交关卡:成功"));

        // An answer nobody waits for only logs.
        Answer("OnCompleteCallback");
        EXPECT_EQ(results.size(), 1u);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "账号回调没有等待中的请求"));
        // Contains looks through all lines kept, so the log is emptied to keep this round's lines
        // from satisfying the next round's checks.
        engine::Log::Clear();
    }
    EXPECT_TRUE(WeChat_AndroidHelps::Queue(P::Shared).empty());
    EXPECT_TRUE(WeChat_AndroidHelps::Held(P::Shared).empty());
}

// The anonymous entry's answer never comes: after its deadline it has failed, the withdrawal behind it goes
// out alone, and a refusal is the withdrawal's own, whatever answers come after it. A withdrawal without
// answer fails at its own deadline, and a late answer settles nothing.
TEST_F(WeChatContralTest, ALostAnswerIsGivenUpAtItsDeadlineAndCannotSettleAWithdrawal) {
    engine::Settings::Set("account.answerSeconds", 2);
    wc().mWexinIsLogin.Set(true);
    int anonymous = 0, pushed = 0;
    std::vector<bool> results;
    wc().NiMing([&](const std::string&) { ++anonymous; });
    wc().Withdraw("2", [&](bool ok) { results.push_back(ok); });
    // 1.9 seconds lie just inside the limit of 2, and the next 0.2 just beyond it, so the two
    // checks frame the deadline.
    StepSeconds(1.9);
    EXPECT_EQ(host_->CountCalls("wxTixian"), 0u);
    StepSeconds(0.2);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "账号请求 ToNiMingDeng 2秒内没有回复"));
    // The withdrawal's own 2 seconds run from this sending, not from the Withdraw call: it was
    // asked for 2.1 seconds ago and is still waiting for its answer.
    EXPECT_EQ(host_->CountCalls("wxTixian"), 1u);
    // Held behind the withdrawal, so the failure that arrives next cannot be taken for this
    // report's answer.
    wc().PushHbSpeed([&] { ++pushed; });
    Answer("OnFaildCallback", "401");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(wc().IsWithdrawing("2"));
    Answer("OnCompleteCallback", "1");
    EXPECT_EQ(pushed, 1) << "the report sent after the withdrawal takes the next answer";
    // Giving up a request does not run its success callback, and neither do the answers that came
    // later.
    EXPECT_EQ(anonymous, 0);
    EXPECT_EQ(results, std::vector<bool>{false});

    // Nothing else waits, so this withdrawal goes out at once, and its 2 seconds run out within
    // the 2.1 stepped below.
    wc().Withdraw("3", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(host_->CountCalls("wxTixian"), 2u);
    StepSeconds(2.1);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "账号请求 wxTixian 2秒内没有回复"));
    engine::Log::Clear();
    Answer("OnCompleteCallback", "success");
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "账号回调没有等待中的请求"));
}

// An answer that arrives in the frame in which its withdrawal's time ran out settles nothing: the withdrawal
// has failed, and the retry its failure sends cannot have been answered yet.
TEST_F(WeChatContralTest, AnAnswerAfterTheDeadlineIsNotTakenByTheRetryItsFailureSends) {
    engine::Settings::Set("account.answerSeconds", 1);
    wc().mWexinIsLogin.Set(true);
    std::vector<std::string> results;
    wc().Withdraw("2", [&](bool ok) {
        results.push_back(ok ? "paid" : "failed");
        // The retry is sent from inside the failure callback. By then the key must be free again,
        // or the second Withdraw would be refused.
        if (!ok)
            wc().Withdraw("2", [&](bool again) { results.push_back(again ? "retry paid" : "retry failed"); });
    });
    // The loop stops when one more frame of 1/60 second would reach the deadline. The frame
    // stepped by Answer is then the one in which the time runs out and the answer arrives
    // together.
    const double deadline = WeChat_AndroidHelps::Queue(WeChat_AndroidHelps::Pair::Shared).front().deadline;
    while (engine::Time::unscaledTime() + 1.0 / 60 < deadline) Step();
    Answer("OnCompleteCallback", "success");
    EXPECT_EQ(results, std::vector<std::string>{"failed"});
    // The first request and its retry both reached the host, but the answer was dropped, not
    // passed on to the retry.
    EXPECT_EQ(host_->CountCalls("wxTixian"), 2u);
    EXPECT_TRUE(wc().IsWithdrawing("2")) << "the retry waits for its own answer";
    Answer("OnCompleteCallback", "success");
    EXPECT_EQ(results, (std::vector<std::string>{"failed", "retry paid"}));
}

// While a key's withdrawal waits (for its login or its answer) a second one of that key is refused; another
// key waits its turn.
TEST_F(WeChatContralTest, ASecondWithdrawalOfAWaitingKeyIsRefused) {
    std::vector<std::string> results;
    // Makes a callback that notes its key with the outcome. The key is captured by value because
    // the callback runs long after note has returned.
    auto note = [&](const std::string& key) {
        return [&results, key](bool ok) { results.push_back(key + (ok ? " paid" : " refused")); };
    };
    EXPECT_TRUE(wc().Withdraw("5", note("5")));  // logged out: the login first
    // A refusal is told by the return value alone. The callback passed here does not run, as the
    // single entry after the failed login shows.
    EXPECT_FALSE(wc().Withdraw("5", note("5")));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "提现 5 还在等回复, 不再申请"));
    Answer("OnLoginFaildCallback", "-2");
    EXPECT_EQ(results, std::vector<std::string>{"5 refused"});
    // A failed login ends the withdrawal too and frees its key for the next attempt.
    EXPECT_FALSE(wc().IsWithdrawing("5"));

    wc().mWexinIsLogin.Set(true);
    EXPECT_TRUE(wc().Withdraw("5", note("5")));
    // A different key is accepted but not yet sent: the host has seen only "5" until that one is
    // answered.
    EXPECT_TRUE(wc().Withdraw("fh601_1", note("fh601_1")));
    EXPECT_FALSE(wc().Withdraw("5", note("5")));
    EXPECT_TRUE(wc().IsWithdrawing("5"));
    EXPECT_EQ(TextArgs("wxTixian"), (std::vector<std::vector<std::string>>{{"5"}}));
    Answer("OnCompleteCallback", "success");
    EXPECT_EQ(TextArgs("wxTixian"), (std::vector<std::vector<std::string>>{{"5"}, {"fh601_1"}}));
    Answer("OnCompleteCallback", "success");
    EXPECT_EQ(results, (std::vector<std::string>{"5 refused", "5 paid", "fh601_1 paid"}));
    EXPECT_FALSE(wc().IsWithdrawing("5") || wc().IsWithdrawing("fh601_1"));
}

TEST_F(WeChatContralTest, ThePairsQueueApartSoALoginAnswerNeverSettlesASharedRequest) {
    std::vector<std::string> order;
    // Sent before the login but answered after it: the login answer has to pass over this older
    // request, because the two wait in different queues.
    wc().NiMing([&](const std::string& t) { order.push_back("anonymous " + t); });
    wc().Login([&](bool ok) { order.push_back(ok ? "login ok" : "login failed"); });
    wc().InitFuWuData();
    Answer("OnLoginFaildCallback", "-2");
    // The oldest request of the shared pair is the anonymous one, so it takes this answer and the
    // history needs another.
    Answer("OnCompleteCallback", "7");
    EXPECT_EQ(order, (std::vector<std::string>{"login failed", "anonymous 7"}));
    EXPECT_EQ(host_->CountCalls("GetMessAge"), 0u) << "the history is still waiting";
    Answer("OnCompleteCallback", R"({"data":[]})");
    EXPECT_EQ(host_->CountCalls("GetMessAge"), 1u);
    EXPECT_TRUE(engine::Log::Contains("登陆失败..."));
}

// The login answer is one text, split at '#' into name, avatar address and id. The id also gives
// the coin figure when it reads as a number, and the user record is saved without waiting for the
// picture.
TEST_F(WeChatContralTest, LoginFillsTheUserAndSavesTheRecordAtOnce) {
    bool result = false;
    wc().Login([&](bool ok) { result = ok; });
    ASSERT_EQ(host_->CountCalls("wxLogin"), 1u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "提交申请"));
    Answer("OnLoginCompleteCallback", "少侠#http://127.0.0.1:1/a.png#10086");
    EXPECT_TRUE(result);
    EXPECT_EQ(wc().UserName.Value(), "少侠");
    EXPECT_EQ(wc().UserUrl.Value(), "http://127.0.0.1:1/a.png");
    EXPECT_EQ(wc().UseId.Value(), "10086");
    // Read from the id part: the text "10086" becomes the number 10086.
    EXPECT_EQ(wc().User_ConverCoin.Value(), 10086);
    EXPECT_TRUE(wc().mWexinIsLogin.Value());
    EXPECT_TRUE(engine::Log::Contains("安卓回调:少侠#"));
    EXPECT_TRUE(engine::Log::Contains("微信登陆成功..."));
    Step();
    const auto saved = engine::SaveStore::Peek(WeChatContral::kUserRecord);
    ASSERT_TRUE(saved) << "saved before any avatar arrives";
    EXPECT_EQ((*saved)["name"], "少侠");
    EXPECT_EQ((*saved)["useId"], "10086");
    EXPECT_TRUE((*saved)["UrlSprite"].is_null());

    // Missing parts read as empty; an id that is no number gives the coin figure 0.
    wc().Login({});
    // Without any '#' the whole text is the name, and the values of the earlier login are replaced
    // by empty ones, not kept.
    Answer("OnLoginCompleteCallback", "name only");
    EXPECT_EQ(wc().UserName.Value(), "name only");
    EXPECT_EQ(wc().UserUrl.Value(), "");
    EXPECT_EQ(wc().UseId.Value(), "");
    wc().Login({});
    Answer("OnLoginCompleteCallback", "a#b#x7");
    EXPECT_EQ(wc().User_ConverCoin.Value(), 0);

    // The earlier logins left the flag set, so this shows that a failed login clears it.
    wc().Login([&](bool ok) { result = ok; });
    Answer("OnLoginFaildCallback", "-1");
    EXPECT_FALSE(result);
    EXPECT_FALSE(wc().mWexinIsLogin.Value());
}

TEST_F(WeChatContralTest, AWithdrawalWhileLoggedOutLogsInFirst) {
    // A failed login reports false and sends no withdrawal.
    std::vector<bool> results;
    // The key is remembered while the login runs; the outcome of the login decides whether the
    // host hears of the withdrawal at all.
    wc().Withdraw("2", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(host_->CountCalls("wxLogin"), 1u);
    EXPECT_EQ(host_->CountCalls("wxTixian"), 0u);
    Answer("OnLoginFaildCallback", "-2");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(host_->CountCalls("wxTixian"), 0u);

    // A successful one goes on with the withdrawal of the same amount.
    wc().Withdraw("2", [&](bool ok) { results.push_back(ok); });
    Answer("OnLoginCompleteCallback", "n#u#1");
    EXPECT_TRUE(engine::Log::Contains("微信登录成功  冲掉了回调代码"));
    // The caller asked once: the login's success sent the withdrawal on with the same key.
    ASSERT_EQ(TextArgs("wxTixian"), (std::vector<std::vector<std::string>>{{"2"}}));
    Answer("OnCompleteCallback", "1");
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_TRUE(engine::Log::Contains("初步登陆..."));

    // Logged in now: straight to the withdrawal; a refusal with 401 is logged.
    wc().Withdraw("3", [&](bool ok) { results.push_back(ok); });
    // Still the two logins from before, so this withdrawal did not ask for a third.
    EXPECT_EQ(host_->CountCalls("wxLogin"), 2u);
    Answer("OnFaildCallback", "401");
    EXPECT_EQ(results.back(), false);
    EXPECT_TRUE(engine::Log::Contains("提现回调:出现提示"));
}

TEST_F(WeChatContralTest, ReportsSendTheProgressTextsTheCoinsAndTheLevel) {
    // Only tiers of the first kind have progress: one argument.
    Tier(1).nowProgerss = 35.5f;
    wc().PushHbSpeed();
    ASSERT_EQ(TextArgs("hbCoin").size(), 1u);
    EXPECT_EQ(TextArgs("hbCoin")[0], std::vector<std::string>{R"({"array":[{"key":"1","value":"35.5"}]})"});
    Answer("OnCompleteCallback", "ok");
    EXPECT_TRUE(engine::Log::Contains("微信_提交兑换币回调:ok"));

    // A tier reported in the second text (isTrue 0) adds it.
    ASSERT_FALSE(Tier(5).isTrue);
    Tier(5).nowProgerss = 12;
    wc().PushHbSpeed();
    EXPECT_EQ(TextArgs("hbCoin")[1].size(), 2u);
    EXPECT_EQ(TextArgs("hbCoin")[1][1], R"({"array":[{"key":"5","value":"12"}]})");

    bool pushed = false;
    wc().PushCoins(3000, 10000, [&](bool ok) { pushed = ok; });
    // The reports share the host method hbCoin and differ in their arguments: one or two texts for
    // progress, two integers for coins, one integer for the level. The integer type is part of the
    // comparison.
    EXPECT_EQ(host_->CallsOf("hbCoin").back().args, (host::Args{int32_t(3000), int32_t(10000)}));
    Answer("OnCompleteCallback");  // the second report
    Answer("OnCompleteCallback", "4500");
    EXPECT_TRUE(pushed);
    // The figure comes from the answer, 4500, and not from the 3000 and 10000 that were sent.
    EXPECT_EQ(wc().User_ConverCoin.Value(), 4500);

    play().Level = 7;
    wc().PushLevel();
    EXPECT_EQ(host_->CallsOf("hbCoin").back().args, (host::Args{int32_t(7)}));
    Answer("OnFaildCallback", "x");
    EXPECT_TRUE(engine::Log::Contains("微信_提交关卡:失败"));
}

// The reward server's answers come from outside: a huge one is logged as its start and its length.
TEST_F(WeChatContralTest, HugeReportAnswersAreLoggedCut) {
    const std::string huge(1u << 20, 'x');
    wc().PushHbSpeed();
    Answer("OnCompleteCallback", huge);
    wc().PushCoins(3000, 10000, {});
    Answer("OnCompleteCallback", huge);
    wc().PushLevel();
    Answer("OnCompleteCallback", huge);
    // The level report logs its answer under the same prefix as the two others, which makes three.
    EXPECT_EQ(engine::Log::Count("微信_提交兑换币回调:"), 3u);
    for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_LT(line.text.size(), 400u);
}

TEST_F(WeChatContralTest, TheDesktopEditorCallsNoHostAndQueuesNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsEditor);
    wc().NiMing([](const std::string&) {});
    wc().PushLevel();
    EXPECT_TRUE(host_->calls().empty());
    // A request queued here would block the ones behind it, as no host is there to answer.
    EXPECT_TRUE(WeChat_AndroidHelps::Queue(WeChat_AndroidHelps::Pair::Shared).empty());
    // Both requests still log that they were made, although neither goes anywhere.
    EXPECT_EQ(engine::Log::Count("提交申请"), 2u);
}

TEST_F(WeChatContralTest, TheHistoryMarksWithdrawnKeysAndAFailedHistoryAsksNothingMore) {
    wc().InitFuWuData();
    Answer("OnCompleteCallback",
           R"({"data":[{"count":1,"waKey":"2"},{"count":0,"waKey":"3"},{"count":1,"waKey":601}]})");
    // The entry with count 0 is left out, and the key given as the number 601 is kept as text, so
    // that it compares with the other keys.
    EXPECT_EQ(GameManager::Instance().tiXianArr, (std::vector<std::string>{"2", "601"}));
    EXPECT_EQ(host_->CountCalls("GetMessAge"), 1u);
    Answer("OnFaildCallPlayInfo", "-1");
    EXPECT_TRUE(engine::Log::Contains("微信  获取信息失败"));

    host_->ClearCalls();
    wc().InitFuWuData();
    Answer("OnFaildCallback", "-1");
    // The player information is asked for only after a history that succeeded; a failure ends the
    // chain.
    EXPECT_EQ(host_->CountCalls("GetMessAge"), 0u);
}

// Restore merges two lists into the tiers: hongbaoSpeed, and an array inside gameData, which is
// itself JSON stored as a text and so has to be parsed a second time. Keys and amounts may come as
// numbers or as texts.
TEST_F(WeChatContralTest, TheRestoreSetsTiersAndGuideFlagsAndSavesOnlyWhatChanged) {
    GameData::Instance().playerInfo.guiBList = {true, false, false};
    // Marks key 1 as withdrawn, which together with its progress of 100 makes the tier come back
    // as already taken.
    GameManager::Instance().tiXianArr = {"1"};
    // Removed so that finding the record later proves that the restore wrote it.
    engine::SaveStore::Delete(PlayUtil::kRecordId);
    WeChatContral::Restore(
        R"({"hongbaoSpeed":[{"waKey":"1","hongbaoSpeed":100},{"waKey":"2","hongbaoSpeed":0},)"
        R"({"waKey":3,"hongbaoSpeed":"40.5"}],"numericCalculate":{"gameData":)"
        R"("{\"array\":[{\"key\":\"6\",\"value\":\"12\"},{\"key\":\"99\",\"value\":\"5\"}]}"}})");
    EXPECT_EQ(Tier(1).state, RedItemData::RedState::AlreadyGet);
    EXPECT_FLOAT_EQ(Tier(1).nowProgerss, 100);
    EXPECT_TRUE(Tier(1).isAlreadyGet);
    EXPECT_EQ(GameData::Instance().playerInfo.guiBList, (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(Tier(2).nowProgerss, 0) << "an amount of 0 changes nothing";
    EXPECT_FLOAT_EQ(Tier(3).nowProgerss, 40.5f);
    // Key 3 is a number and its amount a text, and both are read; not being in the withdrawn list,
    // the tier is merely unlocked.
    EXPECT_EQ(Tier(3).state, RedItemData::RedState::Unlock);
    EXPECT_FLOAT_EQ(Tier(6).nowProgerss, 12);
    EXPECT_TRUE(engine::Log::Contains("微信++++++  进入假数据"));
    EXPECT_TRUE(engine::Log::Contains("微信++++++  修改假数据5"));
    // Key 99 of the second list belongs to no tier; it is logged and skipped, and the entries
    // before it still count.
    EXPECT_TRUE(engine::Log::Contains("修改失败，没找到数据"));
    EXPECT_TRUE(engine::Log::Contains("微信  获取信息成功"));
    Step();
    ASSERT_TRUE(engine::SaveStore::Peek(PlayUtil::kRecordId)) << "the changed tiers are saved";
    EXPECT_EQ((*engine::SaveStore::Peek(PlayUtil::kRecordId))["redItemDatas"]["6"]["nowProgerss"], 12);

    // Nothing changes: nothing is written; an answer that is no JSON changes nothing either.
    engine::SaveStore::Delete(PlayUtil::kRecordId);
    // Tier 3 already stands at 40.5, so this is no change, and the deleted record must stay
    // absent.
    WeChatContral::Restore(R"({"hongbaoSpeed":[{"waKey":"3","hongbaoSpeed":40.5}]})");
    WeChatContral::Restore("<html>");
    Step();
    EXPECT_FALSE(engine::SaveStore::Exists(PlayUtil::kRecordId));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "不是JSON"));
}

// A reinstall over a server that paid tier 5 (reported in the second progress text) and the first key of
// quota 601: tier 5 comes back withdrawn, quota 601 goes on with its second key, quota 602 gets its
// progress back; share-out keys stay texts.
TEST_F(WeChatContralTest, TheRestoreBringsBackWithdrawnTiersOfBothListsAndShareOutKeys) {
    GameManager::Instance().tiXianArr = {"5", "fh601_1"};
    ASSERT_FALSE(Tier(5).isTrue);
    WeChatContral::Restore(
        R"({"hongbaoSpeed":[{"waKey":"fh601_1","hongbaoSpeed":100},{"waKey":"fh602_1","hongbaoSpeed":30}],)"
        R"("numericCalculate":{"gameData":)"
        R"("{\"array\":[{\"key\":\"5\",\"value\":\"100\"},{\"key\":\"6\",\"value\":\"20\"}]}"}})");
    EXPECT_EQ(Tier(5).state, RedItemData::RedState::AlreadyGet);
    EXPECT_TRUE(Tier(5).isAlreadyGet);
    EXPECT_FLOAT_EQ(Tier(5).nowProgerss, 100);
    EXPECT_EQ(Tier(6).state, RedItemData::RedState::Unlock);
    EXPECT_FLOAT_EQ(Tier(6).nowProgerss, 20);
    const BonusItemData& q601 = play().bonusItemDatas.at(601);
    // fh601_1 is in the withdrawn list, so its 100 counts as one finished withdrawal and is not
    // taken as progress of the next key. 601 therefore starts at 0 with fh601_2.
    EXPECT_EQ(q601.alreadyGetNum, 1);
    EXPECT_FLOAT_EQ(q601.progress, 0);
    EXPECT_EQ(BonusItemData::GetKeyStrWithID(601), "fh601_2");
    // fh602_1 has not been withdrawn, so its 30 is the progress of the key still open.
    EXPECT_FLOAT_EQ(play().bonusItemDatas.at(602).progress, 30);
    EXPECT_FALSE(engine::Log::Contains("修改失败，没找到数据"));
    Step();
    const auto saved = engine::SaveStore::Peek(PlayUtil::kRecordId);
    ASSERT_TRUE(saved);
    // The record stores the state as a number; 2 is the AlreadyGet checked above.
    EXPECT_EQ((*saved)["redItemDatas"]["5"]["state"], 2);
    EXPECT_EQ((*saved)["bonusItemDatas"]["601"]["alreadyGetNum"], 1);
    EXPECT_EQ((*saved)["bonusItemDatas"]["602"]["progress"], 30);
}

// A stored progress that cannot be one (no number, negative, NaN, beyond any tier) is left out with a
// warning naming its key, in both lists.
TEST_F(WeChatContralTest, TheRestoreLeavesOutProgressValuesThatCannotBeProgress) {
    WeChatContral::Restore(
        R"({"hongbaoSpeed":[{"waKey":"2","hongbaoSpeed":1e308},{"waKey":"3","hongbaoSpeed":-5},)"
        R"({"waKey":"4","hongbaoSpeed":"NaN"},{"waKey":"fh601_1","hongbaoSpeed":{"a":1}}],)"
        R"("numericCalculate":{"gameData":"{\"array\":[{\"key\":\"6\",\"value\":\"1e308\"}]}"}})");
    // Tiers 2 to 4 come from the first list and tier 6 from the second. 1e308 is a valid double
    // but far beyond the range of a float, so it has to be refused before it is narrowed.
    for (int id : {2, 3, 4, 6}) {
        EXPECT_FLOAT_EQ(Tier(id).nowProgerss, 0) << id;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "里 " + std::to_string(id) + " 的进度"))
            << id;
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "hongbaoSpeed里 fh601_1 的进度"));
    // An amount that is an object is refused like the others, without stopping the restore.
    EXPECT_FLOAT_EQ(play().bonusItemDatas.at(601).progress, 0);
}

TEST_F(WeChatContralTest, InitLoadsTheSavedUserAndAPictureThatIsNoPictureIsIgnored) {
    std::string why;
    WeChatContral::UserData saved{"老侠", engine::Picture::FromBytes(kPng, why), "42"};
    ASSERT_TRUE(saved.UrlSprite);
    engine::SaveStore::Save(WeChatContral::kUserRecord, saved);
    // Init takes the coin figure from this balance: 1.5 times 10000 gives the 15000 checked below,
    // and the saved id 42 has no part in it.
    GameData::Instance().playerInfo.Hb = 1.5f;
    wc().Init();
    EXPECT_TRUE(WeChatContral::mIsInit);
    EXPECT_TRUE(WeChatContral::mIsInit2);
    EXPECT_EQ(wc().UserName.Value(), "老侠");
    EXPECT_EQ(wc().UseId.Value(), "42");
    ASSERT_TRUE(wc().UserUrl_sprite.Value());
    EXPECT_EQ(wc().UserUrl_sprite.Value()->width, 1);
    // A saved user counts as logged in, without asking the host.
    EXPECT_TRUE(wc().mWexinIsLogin.Value());
    EXPECT_EQ(wc().User_ConverCoin.Value(), 15000);
    EXPECT_TRUE(engine::Log::Contains("WeChatContral初始化"));

    // A damaged picture costs only the picture.
    engine::Json j = saved;
    // Only the picture data is spoiled. Loading must still report Ok and keep the name, or one bad
    // picture would cost the player the whole record.
    j["UrlSprite"]["data"] = "not base64!";
    engine::SaveStore::SaveJson(WeChatContral::kUserRecord, j);
    WeChatContral::UserData back;
    ASSERT_EQ(engine::SaveStore::Load(WeChatContral::kUserRecord, back), engine::LoadStatus::Ok);
    EXPECT_EQ(back.name, "老侠");
    EXPECT_FALSE(back.UrlSprite);
}

TEST_F(WeChatContralTest, AnAvatarArrivesOnlyWhenItIsAPictureOfTheCurrentAddress) {
    engine::Http::SetOffline(true);  // the watcher's own download fails at once; the answers come from here
    wc().Init();
    wc().UserUrl.Set("http://a/1.png");
    // Taken after the address is set, so that any difference later comes from OnAvatar.
    const auto before = wc().UserUrl_sprite.Value();
    struct Case {
        const char* url;
        std::string body;
        bool ok;
        const char* log;
    } refused[] = {
        {"http://a/1.png", "Cannot connect to destination host", false, "加载头像失败: Cannot connect"},
        {"http://a/1.png", "<html>nope</html>", true, "加载头像失败: not a PNG or JPEG picture"},
        {"http://a/1.png", "Reply body larger than 2097152 bytes", false, "加载头像失败: Reply body larger"},
        {"http://a/old.png", kPng, true, "头像地址已变, 丢弃旧头像"},
    };
    // OnAvatar has three grounds for refusal: a failed download, whose text is then the error; a
    // body that is no picture; and an address that is no longer current. The last case carries a
    // valid picture, so that a slow old download cannot replace the newer avatar.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.log);
        wc().OnAvatar(c.url, c.body, c.ok);
        EXPECT_EQ(wc().UserUrl_sprite.Value(), before);
        EXPECT_TRUE(engine::Log::Contains(c.log));
    }
    // Set without a login, so the name found in the record below shows that the arriving avatar
    // saves the whole user, not just the picture.
    wc().UserName.Set("少侠");
    wc().OnAvatar("http://a/1.png", kPng, true);
    ASSERT_TRUE(wc().UserUrl_sprite.Value());
    EXPECT_TRUE(engine::Log::Contains("加载头像成功"));
    Step();
    const auto saved = engine::SaveStore::Peek(WeChatContral::kUserRecord);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["name"], "少侠");
    EXPECT_EQ((*saved)["UrlSprite"]["format"], "png");
}

}  // namespace
