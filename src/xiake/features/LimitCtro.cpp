/*
 * Loads and saves the event record as a whole and sums the rewards not yet collected.
 */
#include "xiake/features/LimitCtro.h"

#include <algorithm>

#include "engine/SaveStore.h"
#include "xiake/framework/config/StaticData.h"

void LimitCtro::ForChu() {
    engine::SaveStore::Load(kRecordId, limitPage);
}

void LimitCtro::Save() {
    engine::SaveStore::Save(kRecordId, limitPage);
}

const std::vector<LimitConfig>& LimitCtro::limitConfigs() {
    if (!loaded_) {
        // A flag, not an emptiness test, marks the rows as taken, so an empty sheet is not asked
        // for again.
        loaded_ = true;
        configs_ = StaticData::Instance().GetInfoList<LimitConfig>();
    }
    return configs_;
}

float LimitCtro::GetNoGetNum() {
    const auto& rows = limitConfigs();
    float sum = 0;
    // getIndex counts from 1: with 5 rows and getIndex 3, positions 2, 3 and 4 are summed.
    for (size_t i = size_t(std::max(limitPage.getIndex - 1, 0)); i < rows.size(); ++i) sum += rows[i].hbRew();
    return sum;
}
