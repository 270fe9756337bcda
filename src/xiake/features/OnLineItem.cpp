/*
 * Draws one online reward row by first hiding its changeable looks and then turning on those that
 * fit the online time and the number of claimed rows. SignPanel calls Init again and again while
 * it is open, so each call must give a full picture by itself.
 */
#include "xiake/features/OnLineItem.h"

#include <string>

#include "engine/Log.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/data/GameData.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
void SetActive(const engine::Handle<engine::Text>& t, bool on) {
    if (engine::Text* text = t.Get()) text->gameObject()->SetActive(on);
}
}  // namespace

void OnLineItem::Init() {
    const OnLineConfig* row = StaticData::Instance().GetInfo<OnLineConfig>(type);
    if (!row) {
        engine::Log::Error("在线奖励配置缺少第" + std::to_string(type) + "档");
        return;
    }
    o = *row;
    if (engine::Text* t = timeTF.Get()) t->text = std::to_string(o.duration() / 60) + "分钟";
    if (engine::Text* t = numTF.Get()) t->text = std::to_string(o.reward());
    SetActive(lig1, false);
    SetActive(lig, false);
    SetActive(get, false);
    SetActive(timeTF, false);
    SetActive(numTF, false);

    GameData& gd = GameData::Instance();
    const PlayerInfo& info = gd.playerInfo;
    if (info.onLineTime >= float(o.duration())) {
        SetActive(lig1, true);
        gd.SaveMai("arrive_request_online", std::to_string(o.duration()));
        // Rows are claimed in order, so getOL is also the id of the last claimed row. With getOL 1
        // and three rows reached, row 1 shows get, row 2 shows lig and row 3 only its texts and
        // lig1.
        if (info.getOL < type) {
            SetActive(lig, info.getOL + 1 == type);
            SetActive(timeTF, true);
            SetActive(numTF, true);
            // SignPanel answers by turning the claim dot on; its ClaimDot runs after the rows and
            // has the last word.
            EventSystem::Broadcast(Const::Red_OnLine);
        } else {
            SetActive(get, true);
        }
    } else {
        SetActive(bg, true);
        SetActive(timeTF, true);
        SetActive(numTF, true);
    }
}
