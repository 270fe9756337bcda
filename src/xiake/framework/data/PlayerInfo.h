#pragma once
// The player record, saved whole as "PlayConfig.dat": settings, counters, day stamps, balances of the older
// reward pages and the keys of the analytics gates. Other parts reach it through GameData and save it with
// GameData::Save after every change. A default-constructed record is a new record: the values below, a random
// PlayerID and the device's local time in newTime. Start-up keeps only a record of FileVersion 6.6.
//
// Fields marked "not read" are read by no part of the game but are part of the record all the same.
#include <optional>
#include <string>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/core/TimeExtension.h"
#include "xiake/framework/data/MyTimeType.h"
#include "xiake/framework/data/TixianData.h"
#include "xiake/framework/data/WelData.h"

class PlayerInfo {
  public:
    // The version a record must carry to be kept at start-up (compared in single precision).
    static constexpr float kFileVersion = 6.6f;

    PlayerInfo();

    float FileVersion = kFileVersion;
    bool isFir = true;       // the first launch is still to be handled
    bool isWxFir = false;    // not read
    bool isGetFuWu = false;  // the withdrawal history was asked for once on this install
    int PlayerID = 0;        // random in [1000000, 9999999) in a new record; not read
    bool isLogin = false;    // logged in with WeChat
    std::vector<bool> guiBList{false, true,
                               true};  // guide steps done: first merge, withdraw page, first withdrawal
    int CommitTimes = 0;               // withdrawal attempts today
    bool isGiveNew = false;            // the first-merge red envelope was given
    int Gold = 0;
    int Diamond = 0;               // not read
    int Theme = 1;                 // not read
    int Level = 1;                 // level of the level-template pages (levels passed + 1)
    int lev = 1;                   // player experience level
    float exp = 0;                 // experience toward the next lev
    std::string BgMat = "money1";  // not read
    std::string BlockMat = "1";    // not read
    int MaxTheme = 0;              // not read
    int MaxLevel = 0;              // not read
    bool openSound = true;
    bool openBg = true;  // music on
    bool openVibrate = false;
    std::string suiSkin;                       // not read
    float curSui = 0;                          // not read
    int pointLevel = 1;                        // not read
    std::vector<std::string> skinArr{"1"};     // not read
    std::vector<std::string> bgArr{"money1"};  // not read
    int tishi = 3;                             // hint tools left
    int zhadan = 3;                            // bomb tools left
    int shuaxin = 3;                           // refresh tools left
    float Hb = 0;                              // red-envelope coins (10000 coins are one yuan)
    float fhNum = 0;                           // not read
    int vedioNum = 0;                          // not read
    int turnNum = 0;                           // not read
    float newPre = 0;                          // not read
    int signDay = 1;                           // current day of the seven-day sign-in
    std::vector<int> signList;                 // sign-in days done in the cycle
    std::string signTime;                      // day stamp of the last sign-in
    bool chongzhi = false;                     // not read
    int passLevelDay = 0;                      // not read
    std::optional<std::string>
        ResurgenceTime;        // the dial's last spin as text (WriteNowTime); none in a new record
    int SignNum = 0;           // not read
    float dayLevel = 0;        // levels played today
    bool daySign = false;      // signed in today
    float dayAdNum = 0;        // today's videos for the daily dividend task
    float dayBi = 0;           // red-envelope coins earned today
    std::string dayTime;       // not read
    std::vector<bool> dayDic;  // daily dividend tasks collected
    double suifh = 0;
    int qwfh = 10;
    int curfh = 0;
    std::string fhTime;                                     // day stamp of the dividend figures' day change
    std::vector<MyTimeType> fhDic;                          // times of day of the dividend page
    float fhPre = 0;                                        // dividend progress, capped by ShareOutBonus.max
    std::vector<WelData> newDic = std::vector<WelData>(7);  // newcomer days
    int leiAd = 0;                                          // newcomer video count
    int newDay = 1;                                         // current newcomer day
    float newPeoPre = 0;                                    // newcomer progress
    DateTime newTime{};                       // device's local time when the record was made; not read
    float lastEarnings = 0;                   // not read
    float HistoryEarnings = 0;                // not read
    float dayEarnings = 0;                    // not read
    int AllCaiShenNum = 0;                    // not read
    int DayCaishen = 0;                       // not read
    std::optional<std::string> DividendData;  // not read
    std::optional<std::string> FenHongRiQI;   // not read
    int tiSign = 0;                           // sign count of the coin cash-out page
    std::string tiSignTime;                   // day stamp of that sign
    bool isGet3Money = false;                 // the coin page's first payout was taken
    bool dayPassLevel = false;                // not read
    bool GetTaskone = false;                  // not read
    bool GetTasktwo = false;                  // not read
    int PassAllLevel = 0;                     // not read
    std::vector<bool> upDic = std::vector<bool>(4, false);  // rows of the level-up cash-out page collected
    bool isFristJoin = false;                               // first-join envelope of the coin page
    float onLineTime = 0;                                   // seconds online today
    int getOL = 0;                                          // online-time rewards collected today
    std::vector<std::string> maiDian;                       // keys of the analytics gates; only grows
    int getHbNum = 6;                                       // red-envelope popup counter
    bool poBin = true;
    std::vector<TixianData> txDic;  // rows of the coin cash-out list
    bool getPo = false;             // not read
    int poNum = 0;
    bool firDes = false;    // not read
    bool getGui = false;    // coin cash-out guide flag
    bool getThree = false;  // the first 3000-coin withdrawal was paid
    bool getFour = false;   // the first 4000-coin withdrawal was paid
    bool isLg = true;       // not read

    bool operator==(const PlayerInfo&) const = default;
};

void to_json(engine::Json& j, const PlayerInfo& r);
void WriteRecord(engine::CborWriter& w, const PlayerInfo& r);
void from_json(const engine::Json& j, PlayerInfo& r);
