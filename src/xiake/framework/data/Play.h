#pragma once
// The play record, saved whole as "Play.dat" after nearly every change: the three merge boards with their
// recruit state, the player level, the battle level and squad, cash-out tiers, tasks, dividend quotas, the
// cash balance in yuan and the day's counters. It has no version field and is never reset or migrated.
//
// A default-constructed record is a new record; it reads the fighter configuration (the Car board's two
// level-1 fighters), so it must not be made before StaticData::InitInfo.
#include <map>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/features/BonusItemData.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/core/TimeExtension.h"
#include "xiake/framework/data/OwedCredit.h"
#include "xiake/framework/data/PlayerData.h"
#include "xiake/framework/data/RoleType.h"
#include "xiake/framework/data/SharedList.h"
#include "xiake/framework/data/TypeRoles.h"
#include "xiake/rewards/RedItemData.h"

class Play {
  public:
    Play();

    int Level = 1;      // player level: the highest fighter level reached on any board (PlayUtil::ToLevel)
    float levPro = -1;  // fill of the level bar: below 0 until first shown, random 0..1 after each rise
    std::map<RoleType, TypeRoles> solDic;         // the three boards; only Car unlocked in a new record
    int FightLevel = 1;                           // the battle level to be played next
    SharedList<PlayerData> nowPlaters;            // the battle squad, each entry shared with its fighter unit
    std::vector<TaskItemData> taskItemDatas;      // task records, task n at position n - 1
    bool isFirstAuto = false;                     // auto-merge was used
    std::map<int, RedItemData> redItemDatas;      // cash-out tiers by tier id 1..N
    std::map<int, BonusItemData> bonusItemDatas;  // dividend quotas by quota id (601 up)
    int bonusTimes = 20;                          // share-out bonus videos left today
    float bonusMoney = 0;                         // the day's share-out bonus figure, yuan
    int onLineTime = 0;                           // online units counted today
    int onLineAllTimes = 0;                       // online units counted today, for the online envelope
    int upTime = 0;                               // rises of Level
    int addUpTimes = 0;                           // upgrade rewards taken
    DateTime inDate{};  // game-clock time of the last day change; 2000-01-01 00:00 in a new record
    int moneyGodAdTimes = 0;
    int moneyGodBtnClickTimes = 0;
    int onlineDays = 30;       // days-online figure of the withdraw page
    float hbCoin = 0;          // cash balance, yuan
    bool getFirstRed = false;  // the first red envelope was shown
    int xiAdTime = 0;          // rewarded videos today, for the ad coefficient
    // Collected rewards whose credit has not landed yet, oldest first (PlayUtil::OweCredit). Empty in a
    // new record and in one saved before the list existed.
    std::vector<OwedCredit> owedCredits;

    bool operator==(const Play&) const = default;
};

void to_json(engine::Json& j, const Play& r);
void WriteRecord(engine::CborWriter& w, const Play& r);
void from_json(const engine::Json& j, Play& r);
