/*
 * Carries the pages' account and withdrawal requests to Wechat and turns the answers into user
 * values, saved records and prize progress. LoginAnswer cuts a login answer at its '#' marks, sets
 * the observable values and saves the record; setting the avatar address starts a download that
 * ends in OnAvatar and a second save. The restore depends on order: ReadHistory fills
 * GameManager::tiXianArr first, because Restore decides from that list which tiers are paid and
 * which share-out keys to pass over. Withdraw keeps each key in withdrawing_ until its request is
 * settled.
 */
#include "xiake/bridge/WeChatContral.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/Wechat.h"
#include "xiake/features/BonusItemData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/TryParseExtension.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/rewards/RedItemData.h"

namespace {

// Returns the piece of a '#'-separated text at a zero-based index. For "Ann#u#7" and index 1 the
// loop finds the mark at 3 and sets start to 4; the next mark is at 5, so substr(4, 1) gives "u".
// A text with too few marks gives an empty piece, not an error.
std::string Part(const std::string& text, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        const size_t hash = text.find('#', start);
        if (hash == std::string::npos) return {};
        start = hash + 1;
    }
    const size_t end = text.find('#', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A key of the server's lists as text: tier ids come as numbers or texts, other keys ("fh601_1") as texts.
std::string TextOf(const engine::Json& v) {
    // The number 2 and the text "2" become the same key, so history and progress entries can be
    // compared as texts. Any other value, such as null or 2.0, gives an empty text.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return {};
}

bool Withdrawn(const std::string& key) {
    const auto& arr = GameManager::Instance().tiXianArr;
    return std::find(arr.begin(), arr.end(), key) != arr.end();
}

// The tier a key names: a key of decimal digits only whose value is a tier id; null for any other key.
RedItemData* TierOf(const std::string& key) {
    // Nine digits are the most that surely fit an int (999999999 is below 2147483647), so longer
    // keys are turned away before parsing. The digit test also keeps out signs, blanks and keys
    // such as "fh601_1".
    if (key.empty() || key.size() > 9 ||
        !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return nullptr;
    auto& tiers = PlayUtil::Instance().play.redItemDatas;
    auto it = tiers.find(TryParseExtension::TryParseInt(key));
    return it == tiers.end() ? nullptr : &it->second;
}

// A progress amount of the server's lists (a number, or a text holding one). A value that is no number, or
// outside 0..kMaxProgress (NaN, infinite, negative, 1e308), is no progress: warned about, naming the key, and
// left out.
bool AmountOf(const engine::Json& v, const std::string& key, const char* list, float& out) {
    double d = std::numeric_limits<double>::quiet_NaN();
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        const std::string text = v.get<std::string>();
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // The whole text must be the number: "35.5" is read to its end and counts, "35x" stops at
        // the x and d stays NaN. The empty text needs its own test, since strtod stops at its end
        // as well.
        if (!text.empty() && end && *end == '\0') d = parsed;
    }
    // Written as a negated in-range test because NaN fails every comparison; d < 0 || d >
    // kMaxProgress would let it through.
    if (!(d >= 0 && d <= WeChatContral::kMaxProgress)) {
        engine::Log::Warning(std::string(list) + "里 " + engine::Log::Clip(key, 40) + " 的进度 " +
                             engine::Log::Clip(v.dump(), 40) + " 不是0到" +
                             std::to_string(int(WeChatContral::kMaxProgress)) + "的数, 已忽略");
        return false;
    }
    out = float(d);
    return true;
}

// A tier the server names: withdrawn when its key is in the history (tier 1 then also passes the first
// withdrawal's guide steps), otherwise open at the stored progress.
void RestoreTier(RedItemData& tier, float progress) {
    tier.nowProgerss = progress;
    if (!Withdrawn(std::to_string(tier.id))) {
        tier.ChangeState(RedItemData::RedState::Unlock);
        return;
    }
    if (tier.id == 1) {
        GameData& gd = GameData::Instance();
        auto& flags = gd.playerInfo.guiBList;
        // The first flag keeps its value, a missing one being read as false, while the second and
        // third are forced on. The list ends with exactly three entries whatever its length
        // before.
        const bool first = !flags.empty() && flags[0];
        flags = {first, true, true};
        gd.Save();
    }
    tier.ChangeState(RedItemData::RedState::AlreadyGet);
}

// Parsing is told not to throw, so broken text comes back as a discarded value and ends, like a
// valid array or number, in a warning and a null. Callers can hand that null to ListAt, which
// treats it as an empty list, or test it with is_null as Restore does.
engine::Json ParseObject(const std::string& text, const char* what) {
    engine::Json j = engine::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning(std::string(what) + "不是JSON, 未改动");
        return nullptr;
    }
    return j;
}

// Returns a reference into j, or to one shared empty array, so callers can loop without checks.
// The value passed as j must outlive the use of the result.
const engine::Json& ListAt(const engine::Json& j, const char* key) {
    static const engine::Json kEmpty = engine::Json::array();
    if (!j.is_object()) return kEmpty;
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : kEmpty;
}

// Scales by 10000 and drops the fraction: 1.5 becomes 15000. The clamp comes before the cast
// because converting a double outside the int range is undefined: 300000 gives 3000000000 and ends
// at 2147483647. NaN and infinity give 0.
int CoinFigure(float hb) {
    const double v = std::trunc(double(hb) * 10000.0);
    if (!std::isfinite(v)) return 0;
    return int(
        std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

}  // namespace

// ------------------------------------------------------------------------------------------- requests

void WeChatContral::Login(Result callback) {
    // With isShowAd off nothing is sent and the callback never runs, so a caller that waits for it
    // must test the same flag first, as Withdraw does.
    if (!AdControl::Instance().isShowAd) return;
    Wechat::Instance().Login(
        [callback](const std::string& text) {
            WeChatContral::Instance().LoginAnswer(text);
            if (callback) callback(true);
        },
        [callback](const std::string&) {
            engine::Log::Info("登陆失败...");
            WeChatContral::Instance().mWexinIsLogin.Set(false);
            if (callback) callback(false);
        });
}

// Also takes the user data that IsLogin fetches. The login flag is set after the name, address and
// id, so a subscriber reacting to it already finds them filled. Missing pieces do not stop the
// login: they are stored as empty texts and the flag still turns true.
void WeChatContral::LoginAnswer(const std::string& text) {
    UserName.Set(Part(text, 0));
    UserUrl.Set(Part(text, 1));
    const std::string id = Part(text, 2);
    UseId.Set(id);
    if (!id.empty()) User_ConverCoin.Set(TryParseExtension::TryParseInt(id));
    mWexinIsLogin.Set(true);
    engine::Log::Info("微信登陆成功...");
    // Saved now: the avatar may never arrive, and the record is what says the player logged in.
    SaveUser();
}

void WeChatContral::NiMing(Callback onCom) {
    Wechat::Instance().NiMing(std::move(onCom));
}

void WeChatContral::PushCoins(int coin, int maxLv, Result callback) {
    Wechat::Instance().PushCoins(
        coin, maxLv,
        [callback](const std::string& text) {
            engine::Log::Info("微信_提交兑换币回调:" + engine::Log::Clip(text));
            WeChatContral::Instance().User_ConverCoin.Set(TryParseExtension::TryParseInt(text));
            if (callback) callback(true);
        },
        [callback](const std::string&) {
            if (callback) callback(false);
        });
}

void WeChatContral::PushHbSpeed(Done callback, Done failBack) {
    const PlayUtil& pu = PlayUtil::Instance();
    const std::string hbSpeed = pu.GetValueAndKey(true);
    std::string gameData = pu.GetValueAndKey(false);
    // A report without entries of the second kind is left out.
    const engine::Json parsed = engine::Json::parse(gameData, nullptr, false);
    if (ListAt(parsed, "array").empty()) gameData.clear();
    Wechat::Instance().PushHbSpeed(
        hbSpeed, gameData,
        [callback](const std::string& text) {
            engine::Log::Info("微信_提交兑换币回调:" + engine::Log::Clip(text));
            if (callback) callback();
        },
        [failBack](const std::string&) {
            if (failBack) failBack();
        });
}

void WeChatContral::PushLevel() {
    Wechat::Instance().PushLevel(
        PlayUtil::Instance().play.Level,
        [](const std::string& text) {
            engine::Log::Info("微信_提交兑换币回调:" + engine::Log::Clip(text));
            engine::Log::Info("微信_提交关卡:成功");
        },
        [](const std::string&) { engine::Log::Info("微信_提交关卡:失败"); });
}

// True means the request was taken on, not that it was paid; the outcome comes through the
// callback. After false the callback never runs.
bool WeChatContral::Withdraw(const std::string& coin, Result callback) {
    if (!AdControl::Instance().isShowAd) return false;
    // Without a host to answer (the desktop editor) nothing waits for an answer.
    const bool waits = Wechat::Calls();
    if (waits && withdrawing_.count(coin)) {
        engine::Log::Warning("提现 " + engine::Log::Clip(coin, 40) + " 还在等回复, 不再申请");
        return false;
    }
    // Marked before a login starts, so a second request for the key is refused during the login
    // too.
    if (waits) withdrawing_.insert(coin);
    // Settled exactly once: by its answer, a failed login or the request's deadline.
    Result settle = [coin, callback, waits](bool ok) {
        // Erased before the callback runs, so the callback may ask for the same key again. The
        // Exists test covers an answer that arrives after the service is gone.
        if (waits && WeChatContral::Exists()) WeChatContral::Instance().withdrawing_.erase(coin);
        if (callback) callback(ok);
    };
    if (!mWexinIsLogin.Value()) {
        Login([coin, settle](bool ok) {
            engine::Log::Info("微信登录成功  冲掉了回调代码");
            if (!ok) {
                settle(false);
                return;
            }
            WeChatContral::Instance().SendWithdraw(coin, settle, true);
        });
        return true;
    }
    SendWithdraw(coin, std::move(settle), false);
    return true;
}

bool WeChatContral::IsWithdrawing(const std::string& key) const {
    return withdrawing_.count(key) != 0;
}

// afterLogin changes only what is logged; ok depends on which of the two callbacks runs, not on
// the answer text.
void WeChatContral::SendWithdraw(const std::string& coin, Result callback, bool afterLogin) {
    Wechat::Instance().Withdraw(
        coin,
        [callback, afterLogin](const std::string& text) {
            if (afterLogin && text == "1") engine::Log::Info("初步登陆...");
            if (callback) callback(true);
        },
        [callback, afterLogin](const std::string& text) {
            if (!afterLogin && text.find("401") != std::string::npos) engine::Log::Info("提现回调:出现提示");
            if (callback) callback(false);
        });
}

// The two requests are chained, not sent together, since Restore needs the finished history. When
// the history request fails, the restore ends there and the progress is not asked for; without the
// history, paid tiers would be opened again.
void WeChatContral::InitFuWuData() {
    Wechat::Instance().WithdrawHistory(
        [](const std::string& text) {
            ReadHistory(text);
            Wechat::Instance().GetMessAge(
                [](const std::string& t) { Restore(t); },
                [](const std::string&) { engine::Log::Info("微信  获取信息失败"); });
        },
        {});
}

void WeChatContral::IsLogin() {
    Wechat::Instance().IsLogin(
        [](const std::string& text) {
            if (text != "1") {
                engine::Log::Info("登陆过期...");
                return;
            }
            Wechat::Instance().GetUserData(
                [](const std::string& t) { WeChatContral::Instance().LoginAnswer(t); }, {});
        },
        [](const std::string&) { engine::Log::Info("登陆过期..."); });
}

void WeChatContral::GetUserData(Callback complete, Callback onfaild) {
    Wechat::Instance().GetUserData(std::move(complete), std::move(onfaild));
}
void WeChatContral::Share(Callback complete, Callback onfaild) {
    Wechat::Instance().Share(std::move(complete), std::move(onfaild));
}
void WeChatContral::WithdrawHistory(Callback call, Callback fail) {
    Wechat::Instance().WithdrawHistory(std::move(call), std::move(fail));
}

void WeChatContral::TestData() {
    static const char* const kSample =
        R"({"hongbaoSpeed":[{"waKey":"1","hongbaoSpeed":100},{"waKey":"2","hongbaoSpeed":35.5}]})";
    // The temporary parsed here lives until the end of the full expression, so the reference from
    // ListAt stays valid throughout the call.
    ApplyProgressList(ListAt(engine::Json::parse(kSample), "hongbaoSpeed"));
    PlayUtil::SavePlayData();
}

// ------------------------------------------------------------------------------------------- restore

void WeChatContral::ReadHistory(const std::string& text) {
    const engine::Json j = ParseObject(text, "提现记录");
    auto& arr = GameManager::Instance().tiXianArr;
    for (const engine::Json& e : ListAt(j, "data")) {
        if (!e.is_object()) continue;
        auto count = e.find("count");
        // Only the integer 1 passes: a count of 0 or 2, or the text "1", skips the entry.
        // {"waKey":3,"count":1} adds "3".
        if (count == e.end() || !count->is_number_integer() || count->get<int64_t>() != 1) continue;
        const std::string key = TextOf(e.value("waKey", engine::Json()));
        if (!key.empty()) arr.push_back(key);
    }
}

// An amount of 0 is skipped here, whereas ApplyGameData lets it through to a tier. The copy taken
// before RestoreTier decides what a tier adds to the result: writing back the same progress and
// state leaves changed as it was.
bool WeChatContral::ApplyProgressList(const engine::Json& list) {
    bool changed = false;
    for (const engine::Json& e : list) {
        if (!e.is_object()) continue;
        const std::string key = TextOf(e.value("waKey", engine::Json()));
        float amount = 0;
        if (!AmountOf(e.value("hongbaoSpeed", engine::Json()), key, "hongbaoSpeed", amount) || amount <= 0)
            continue;
        if (RedItemData* tier = TierOf(key)) {
            const RedItemData before = *tier;
            RestoreTier(*tier, amount);
            changed = changed || !(before == *tier);
        } else if (!Withdrawn(key)) {
            BonusItemData::ChangeDataWithKey(key, amount);
        }
    }
    return changed;
}

// The argument is JSON that was carried as a text inside the stored progress, hence the second
// parse. Its entries use "key" and "value" where the other list has "waKey" and "hongbaoSpeed".
bool WeChatContral::ApplyGameData(const std::string& text) {
    const engine::Json j = ParseObject(text, "gameData");
    const engine::Json& list = ListAt(j, "array");
    if (list.empty()) return false;
    engine::Log::Info("微信++++++  进入假数据");
    bool changed = false;
    for (const engine::Json& e : list) {
        if (!e.is_object()) continue;
        const std::string key = TextOf(e.value("key", engine::Json()));
        float value = 0;
        // Zero passes this test and sets a tier's progress to 0; for a share-out key the branch
        // below still demands more than 0.
        if (!AmountOf(e.value("value", engine::Json()), key, "gameData", value)) continue;
        if (RedItemData* tier = TierOf(key)) {
            const RedItemData before = *tier;
            RestoreTier(*tier, value);
            changed = changed || !(before == *tier);
        } else if (value > 0 && !Withdrawn(key)) {
            engine::Log::Info("微信++++++  修改假数据" + NumberText::General(value));
            BonusItemData::ChangeDataWithKey(key, value);
        }
    }
    return changed;
}

bool WeChatContral::PaidBefore(const std::string& key) {
    return Withdrawn(key);
}

void WeChatContral::Restore(const std::string& text) {
    const engine::Json j = ParseObject(text, "存储的进度");
    if (j.is_null()) return;
    // A share-out key the history names was paid: its quota goes on with the key after it.
    bool changed = false;
    for (const std::string& key : GameManager::Instance().tiXianArr)
        if (!TierOf(key)) changed = BonusItemData::SkipWithdrawnKey(key) || changed;
    // The call stands left of || so that it always runs; with changed first, an earlier change
    // would short-circuit it and the list would not be applied. It follows the loop above so that
    // progress meets quotas already moved past their paid keys.
    changed = ApplyProgressList(ListAt(j, "hongbaoSpeed")) || changed;
    // Applied second, so for a tier named in both lists the value from gameData is the one that
    // stays.
    if (auto nc = j.find("numericCalculate"); nc != j.end() && nc->is_object()) {
        const std::string gameData = TextOf(nc->value("gameData", engine::Json()));
        if (!gameData.empty()) changed = ApplyGameData(gameData) || changed;
    }
    // Only a restore that changed a tier or quota is written here; the screens showing progress and red dots
    // must see it now, not at their next refresh.
    if (changed) {
        PlayUtil::SavePlayData();
        EventSystem::Broadcast(Const::TOMoneyEvent);
        EventSystem::Broadcast(Const::MainEvent);
    }
    engine::Log::Info("微信  获取信息成功");
}

// ------------------------------------------------------------------------------------------- set-up

void WeChatContral::Init() {
    mIsInit = true;
    mInit();
}

void WeChatContral::mInit() {
    mIsInit2 = true;
    engine::Log::Info("WeChatContral初始化");
    // One watcher of the address for the service (a new Init replaces it); it fires at once, so an address
    // already known is fetched again.
    UserUrl.Subscribe(nullptr, "avatar", [](const std::string& url) {
        engine::Log::Info("头像地址发生改动");
        if (url.empty()) return;
        engine::Log::Info("加载头像");
        const double timeout = engine::Settings::Number("http.timeoutSeconds", 30);
        engine::Http::Get(
            url, timeout,
            [url](const std::string& body, bool ok, int) {
                // The address travels with the request, so OnAvatar can tell an answer for an
                // earlier address from one for the current address.
                if (WeChatContral::Exists()) WeChatContral::Instance().OnAvatar(url, body, ok);
            },
            kMaxAvatar);
    });
    User_ConverCoin.Set(CoinFigure(GameData::Instance().playerInfo.Hb));
    UserData saved;
    // The record holds the picture but not its address, so UserUrl is not set here and loading the
    // record starts no download.
    if (engine::SaveStore::Load(kUserRecord, saved) == engine::LoadStatus::Ok) {
        UserName.Set(saved.name);
        UserUrl_sprite.Set(saved.UrlSprite);
        UseId.Set(saved.useId);
        mWexinIsLogin.Set(true);
    }
}

void WeChatContral::OnAvatar(const std::string& url, const std::string& body, bool ok) {
    // Tested before ok, so a failed download of an old address is not reported as a failure of the
    // current one. If the address goes from A to B and A's answer arrives last, it is dropped and
    // B's picture stays.
    if (url != UserUrl.Value()) {
        engine::Log::Info("头像地址已变, 丢弃旧头像: " + engine::Log::Clip(url));
        return;
    }
    if (!ok) {
        engine::Log::Warning("加载头像失败: " + engine::Log::Clip(body));
        return;
    }
    std::string why;
    std::optional<engine::Picture> picture = engine::Picture::FromBytes(body, why);
    if (!picture) {
        engine::Log::Warning("加载头像失败: " + engine::Log::Clip(why));
        return;
    }
    engine::Log::Info("加载头像成功");
    UserUrl_sprite.Set(std::move(picture));
    // The record written at login still holds the picture from before this download, so it is
    // written again.
    SaveUser();
}

void WeChatContral::SaveUser() {
    UserData d;
    d.name = UserName.Value();
    d.UrlSprite = UserUrl_sprite.Value();
    d.useId = UseId.Value();
    engine::SaveStore::Save(kUserRecord, d);
}

void to_json(engine::Json& j, const WeChatContral::UserData& r) {
    j = engine::Json::object();
    j["name"] = r.name;
    if (r.UrlSprite) {
        j["UrlSprite"] = engine::Json{{"format", r.UrlSprite->format},
                                      {"width", r.UrlSprite->width},
                                      {"height", r.UrlSprite->height},
                                      {"data", engine::Picture::ToBase64(r.UrlSprite->data)}};
    } else {
        j["UrlSprite"] = nullptr;
    }
    j["useId"] = r.useId;
}

// A missing name or id reads as empty, but one that is not a text throws, as does a record that is
// no object. A null or missing picture is a valid record.
void from_json(const engine::Json& j, WeChatContral::UserData& r) {
    if (!j.is_object()) throw std::invalid_argument("GAME_WEIXINDATA must be a JSON object");
    r.name = j.value("name", std::string());
    r.useId = j.value("useId", std::string());
    r.UrlSprite.reset();
    auto pic = j.find("UrlSprite");
    if (pic == j.end() || pic->is_null()) return;
    // Only "data" is read back; the picture is built again from the decoded bytes, so the stored
    // format, width and height are not relied on.
    const auto bytes = engine::Picture::FromBase64(pic->value("data", std::string()));
    std::string why;
    if (bytes) r.UrlSprite = engine::Picture::FromBytes(*bytes, why);
    // A damaged picture costs only the picture: the player stays logged in.
    if (!r.UrlSprite) engine::Log::Warning("GAME_WEIXINDATA 头像无法读取, 已忽略");
}
