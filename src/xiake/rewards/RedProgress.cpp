#include "xiake/rewards/RedProgress.h"

#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/PlayUtil.h"

namespace {
int TierCount() {
    return int(StaticData::Instance().GetInfoList<CashTypeConfig>().size());
}

const RedItemData* Tier(int id) {
    const auto& tiers = PlayUtil::Instance().play.redItemDatas;
    auto it = tiers.find(id);
    return it == tiers.end() ? nullptr : &it->second;
}
}  // namespace

float RedProgress::GetFirstUnGetProgress(bool isFirst, bool isGetID) {
    for (int id = 1; id <= TierCount(); ++id) {
        const RedItemData* t = Tier(id);
        if (!t) continue;
        if (isFirst ? !t->isAlreadyGet : t->nowProgerss < 100) return isGetID ? float(id) : t->nowProgerss;
    }
    return 0;
}

HbFillConfig RedProgress::GetNowProgressInfo() {
    int tier = 0;
    float progress = 0;
    for (int id = 1; id <= TierCount(); ++id) {
        const RedItemData* t = Tier(id);
        if (t && t->nowProgerss < 100) {
            tier = id;
            progress = t->nowProgerss;
            break;
        }
    }
    const auto& fill = StaticData::Instance().HbDic;
    auto rows = fill.find(tier);
    if (rows == fill.end()) return {};
    for (int step = int(rows->second.size()); step >= 1; --step) {
        auto row = rows->second.find(step);
        if (row != rows->second.end() && progress >= row->second.progressAlue()) return row->second;
    }
    return {};
}

float RedProgress::GetProgressWithID(int id) {
    const RedItemData* t = Tier(id);
    return t ? t->nowProgerss : 0;
}
