/*
 * Builds board cells, raises their fighters and converts times to the tick numbers that cells
 * store. A new cell fills just the fields its state uses; the others keep their defaults. UpArms
 * later swaps the fighter row for the next one in the configuration, and the field list at the top
 * serves saving and loading alike.
 */
#include "xiake/framework/data/OneRoleData.h"

#include <climits>
#include <string>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    // The range matches the numbers of BoxState; a fifth state must widen it too.
    f("state", r.state, RecordJson::Between(0, 3));
    f("isAd", r.isAd);
    f("backTime", r.backTime);
    f("showLevel", r.showLevel, RecordJson::kCount);
    f("peoArnm", r.peoArnm);
    f("arnm", r.arnm);
};

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

DateTime TickEpoch() {
    return TimeExtension::MakeDateTime(1, 1, 1);
}
}  // namespace

// Making a RED cell has side effects, a random draw and an analytics event, so construct one only
// when a box really appears. The argument a is ignored for RED and NULL_.
OneRoleData::OneRoleData(BoxState s, const ArmsConfig& a) : state(s) {
    switch (s) {
        case BoxState::RED: {
            // The box needs a video when RedAd[0] >= a whole draw from 0 to RedAd[1], both ends included.
            const RedConfig* row = StaticData::Instance().GetInfo<RedConfig>(2);
            // Both entries are read below. Without them isAd stays false and the box opens without
            // a video.
            if (row && row->RedAd().size() >= 2) {
                // Sheet numbers: the validator bounds them, the conversion never overflows either way.
                const int hi = engine::Mathf::TruncToInt(row->RedAd()[1]);
                // The upper bound of Range is exclusive, hence the +1, left out where it would
                // overflow. With RedAd 30 and 99 the draw is 0 to 99, and the 31 values 0 to 30
                // ask for a video.
                const int draw = engine::Random::Range(0, hi < INT_MAX ? hi + 1 : hi);
                isAd = engine::Mathf::TruncToInt(row->RedAd()[0]) >= draw;
            } else {
                engine::Log::Error("RedConfig 2 缺少 RedAd");
            }
            backTime = TicksOf(GameClock::GetGameTime());
            showLevel = PlayUtil::Instance().play.FightLevel;
            AdControl::Instance().UMStatistics(isAd ? "hcw_video" : "hcw_no_video",
                                               std::to_string(showLevel));
            break;
        }
        case BoxState::PEO:
            peoArnm = a;
            break;
        case BoxState::SOLDIER:
            arnm = a;
            break;
        case BoxState::NULL_:
            break;
    }
}

void OneRoleData::UpArms() {
    const auto& arms = StaticData::Instance().armsDic;
    auto kind = arms.find(arnm.Type());
    if (kind == arms.end()) {
        engine::Log::Error("找不到兵种 " + std::to_string(arnm.Type()) + " 的配置");
        return;
    }
    // Levels are contiguous from 1, so the number of rows is the last level.
    const int count = int(kind->second.size());
    // Holds the level at the last row: of 40 rows, level 39 goes to 40 and 40 stays 40.
    const int level = arnm.Level() + 1 > count ? count : arnm.Level() + 1;
    auto row = kind->second.find(level);
    if (row == kind->second.end()) {
        engine::Log::Error("找不到兵种 " + std::to_string(arnm.Type()) + " 等级 " + std::to_string(level) +
                           " 的配置");
        return;
    }
    // Replaces the whole row, so every stat changes along with the level. On the error paths above
    // the fighter is left as it was.
    arnm = row->second;
}

int64_t OneRoleData::TicksOf(DateTime t) {
    return std::chrono::duration_cast<Ticks>(t - TickEpoch()).count();
}

DateTime OneRoleData::FromTicks(int64_t ticks) {
    // Ticks are cut to whole milliseconds first: 12345 ticks are 1.2345 ms and come back as 1 ms.
    return TickEpoch() + std::chrono::duration_cast<std::chrono::milliseconds>(Ticks{ticks});
}

void to_json(engine::Json& j, const OneRoleData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const OneRoleData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, OneRoleData& r) {
    RecordJson::Read(j, r, kFields, "OneRoleData");
}
