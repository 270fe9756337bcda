#include "xiake/features/LimitCtro.h"

#include "engine/SaveStore.h"

void LimitCtro::ForChu() {
    engine::SaveStore::Load(kRecordId, limitPage);
}

void LimitCtro::Save() {
    engine::SaveStore::Save(kRecordId, limitPage);
}
