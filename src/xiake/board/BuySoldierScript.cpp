/*
 * Recruits fighters of one kind: it spends stock, picks the row to place, finds a cell and refills
 * the stock with a repeating tween. A press goes from UseAdd to Place, directly or through the
 * upgrade offer, and Place normally ends in ToRangeLevel, which picks the next fighter. curArms
 * supplies the maximum and the refill period, while the saved curArm is the fighter on offer.
 * HasKong hands its result on through curBox, so it has to run before curBox is read. Offers and
 * tweens finish later, so their callbacks reach the bar through a Handle and look the saved record
 * up again.
 */
#include "xiake/board/BuySoldierScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/board/UiXianPlayer.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/screens/MyMainPage.h"

namespace {

bool HasRow(const ArmsConfig& row) {
    return row.ID() != 0;
}

int Whole(float v) {
    return engine::Mathf::TruncToInt(v);
}

void ShowTip(const std::string& text) {
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) {
        page->ShowTip(text);
    } else {
        engine::Log::Warning("没有主界面显示提示: " + text);
    }
}

int CountCells(const TypeRoles& roles, BoxState state) {
    int n = 0;
    for (int i = 1; i <= TypeRoles::kCells; ++i) {
        auto cell = roles.boxItem.find(TypeRoles::BoxKey(i));
        if (cell != roles.boxItem.end() && cell->second.state == state) ++n;
    }
    return n;
}

}  // namespace

BuySoldierScript::Links& BuySoldierScript::links() {
    static Links links;
    static bool registered = false;
    if (!registered) {
        // Dropped with the other run-wide state, so a test (or a second game in one process) starts unwired.
        registered = true;
        SingletonRegistry::Add([] {
            links = Links{};
            // Cleared as well, so that the next call to links() registers this reset again.
            registered = false;
        });
    }
    return links;
}

TypeRoles* BuySoldierScript::typeRoles() const {
    auto& dic = PlayUtil::Instance().play.solDic;
    auto it = dic.find(type);
    return it == dic.end() ? nullptr : &it->second;
}

void BuySoldierScript::Start() {
    if (engine::Button* b = buyBt.Get()) b->onClick.AddListener(this, [this] { BuyBtClick(); });
    EventSystem::Register(Const::BuyItemChange, EventHandler(this, &BuySoldierScript::BuyItemChange));
}

void BuySoldierScript::InitBuy() {
    SetNormal();
    TypeRoles* roles = typeRoles();
    if (!roles) {
        engine::Log::Error("招募栏: 存档没有兵种 " + std::to_string(int(type)));
        return;
    }
    if (roles->isLock) return;

    if (roles->curHas == -1) {
        ToRangeLevel();
        roles = typeRoles();
        roles->curHas = Whole(
            StaticData::Instance().GlobalValue(Const::Global_InitialQuantity, std::size_t(int(type) - 1)));
        if (engine::Image* img = proImg.Get()) img->SetFillAmount(1);
    } else if (HasRow(roles->curArm)) {
        // Until the next ToRangeLevel the maximum and the period are those of the offered fighter's row.
        curArms = roles->curArm;
        if (engine::Text* t = LevTF.Get()) t->text = std::to_string(curArms.Level());
        ShowFigure(curArms);
    } else {
        ToRangeLevel();
    }
    RefreshHas();

    roles = typeRoles();
    if (roles->curHas < curArms.MaxNum()) {
        // A visible fill that adds nothing and hands over to the refill when it ends; not kept in proTween,
        // so the first unit after a set-up comes after two periods unless a refill was already running.
        engine::Handle<BuySoldierScript> self(this);
        FillFromEmpty(curArms.RestoreTime()).OnComplete([self] {
            if (BuySoldierScript* bar = self.Get()) bar->StartAdd();
        });
    }
}

void BuySoldierScript::BuyBtClick() {
    AudioManager::Instance().Play("click");
    UseAdd();
}

void BuySoldierScript::UseAdd() {
    TypeRoles* roles = typeRoles();
    if (!roles) return;
    engine::Handle<BuySoldierScript> self(this);

    // With no stock nothing is spent and no cell is searched; the press only opens the offer, and
    // SupplyGrant adds the units when the offer calls its grant.
    if (roles->curHas <= 0) {
        AdControl::Instance().UMStatistics("supply_armoured_show", SupplyParam(roles->curArm));
        auto& offer = links().showRefillOffer;
        if (!offer) {
            engine::Log::Warning("招募栏: 没有补充兵的弹窗");
            return;
        }
        offer(
            roles->curArm,
            [self] {
                if (BuySoldierScript* bar = self.Get()) bar->SupplyGrant();
            },
            [self] {
                BuySoldierScript* bar = self.Get();
                TypeRoles* r = bar ? bar->typeRoles() : nullptr;
                if (r) GameData::Instance().SaveMai("supply_armoured_click", SupplyParam(r->curArm));
            });
        return;
    }

    if (!HasKong()) return;
    // A copy is needed, because a later HasKong call rewrites curBox while the upgrade offer is
    // open.
    const std::string key = curBox;

    // The unit is spent before the offer is answered; Place gives it back if no cell is left by
    // then.
    roles->curHas -= 1;
    RefreshHas();
    if (roles->curHas < curArms.MaxNum()) StartAdd();

    const StaticData& sd = StaticData::Instance();
    const bool canUpgrade = sd.GlobalValue(Const::Global_BeginLevel, 0) < float(roles->maxLevel);
    // The chance is entry 0 over entry 1: with 20 and 100, a roll from 0 to 100 wins below 20, one
    // time in five. No roll is made until maxLevel is above the first Global_BeginLevel value.
    const bool rolled = canUpgrade && engine::Random::Range(0.f, sd.GlobalValue(Const::Global_ArmsUpPro, 1)) <
                                          sd.GlobalValue(Const::Global_ArmsUpPro, 0);
    const ArmsConfig current = roles->curArm;
    if (rolled && links().showUpOffer) {
        // The integer Range leaves out its upper end, hence the + 1: with bounds 1 and 3 a level 4
        // fighter may be offered as level 5, 6 or 7.
        const int step = engine::Random::Range(Whole(sd.GlobalValue(Const::Global_UpLevel, 0)),
                                               Whole(sd.GlobalValue(Const::Global_UpLevel, 1)) + 1);
        if (const ArmsConfig* up = RowAtLevel(int(type), current.Level() + step)) {
            links().showUpOffer(current, *up, [self, key](const ArmsConfig& chosen) {
                if (BuySoldierScript* bar = self.Get()) bar->Place(key, chosen);
            });
        } else {
            Place(key, current);
        }
    } else {
        Place(key, current);
    }

    auto& needs = links().squadNeedsFighters;
    if (PlayUtil::Instance().play.FightLevel == 1 && needs && needs()) {
        if (auto& guide = links().levelOneGuide) guide();
    }
}

void BuySoldierScript::Place(const std::string& key, const ArmsConfig& row) {
    TypeRoles* roles = typeRoles();
    if (!roles) return;
    std::string cell = key;
    auto it = roles->boxItem.find(cell);
    if (it == roles->boxItem.end() || it->second.state != BoxState::NULL_) {
        // The cell chosen at the press filled while the upgrade offer was open: never overwrite a cell.
        if (!HasKong()) {
            // The unit spent in UseAdd comes back, for example 5 to 4 to 5. This path skips
            // ToRangeLevel, so the same fighter stays on offer.
            roles->curHas += 1;
            RefreshHas();
            engine::Log::Error("招募栏: 没有空格子放置侠客, 退回库存");
            return;
        }
        cell = curBox;
    }
    const OneRoleData data(BoxState::SOLDIER, row);
    PlayUtil::Instance().AddSol(cell, data);
    roles = typeRoles();
    if (auto& show = links().addBoxDeal) show(cell, roles->boxItem.at(cell), type);
    ToRangeLevel();
}

void BuySoldierScript::SupplyGrant() {
    TypeRoles* roles = typeRoles();
    if (!roles) return;
    // Added before the fly-in, so the units count even when there is no layer to show them.
    roles->curHas += kRefillGrant;

    if (auto& flight = links().refillFlight) {
        if (std::optional<FigureFlight> f = flight(); f && f->layer) {
            f->layer->DoAnimPos(kRefillGrant, CentreRelative(f->cardScreenPoint), {f->target.x, f->target.y},
                                f->face);
        }
    }

    RefreshHas();
    PlayUtil::SavePlayData();
    GameData::Instance().SaveMai("supply_armoured_get", SupplyParam(roles->curArm));
}

void BuySoldierScript::StartAdd() {
    TypeRoles* roles = typeRoles();
    if (!roles) return;
    if (roles->curHas < curArms.MaxNum()) {
        // A running cycle keeps its progress: a recruit made halfway through a refill does not
        // start it over.
        if (proTween.IsActive()) return;
        engine::Handle<BuySoldierScript> self(this);
        proTween = FillFromEmpty(curArms.RestoreTime()).OnComplete([self] {
            BuySoldierScript* bar = self.Get();
            TypeRoles* r = bar ? bar->typeRoles() : nullptr;
            if (!r) return;
            r->curHas += 1;
            bar->RefreshHas();
            // Dropped before StartAdd is called, whose IsActive check could otherwise take the
            // finished cycle for a running one and end the chain. From 8 of 10 the chain runs
            // twice, then the else branch shows a full image and stops.
            bar->proTween.Kill();
            bar->proTween = {};
            bar->StartAdd();
        });
    } else {
        if (engine::Image* img = proImg.Get()) img->SetFillAmount(1);
        proTween.Kill();
        proTween = {};
    }
}

void BuySoldierScript::ToRangeLevel() {
    TypeRoles* roles = typeRoles();
    if (!roles) return;
    maxLevel = roles->maxLevel;
    // A new highest level changes the stock maximum, the refill period and the recruit cycle
    // together, as all three are read from this row. Without the row, the old curArms and the old
    // offer stay in place.
    if (const ArmsConfig* top = RowAtLevel(int(type), maxLevel)) {
        curArms = *top;
    } else {
        engine::Log::Error("招募栏: 兵种 " + std::to_string(int(type)) + " 没有配置");
        return;
    }
    // An unused position of -1 becomes 0 here and is stepped below, so a first cycle of levels 1,
    // 2, 3 starts with level 2 and reaches level 1 after the wrap.
    if (roles->rangeInd == -1) roles->rangeInd = 0;

    if (roles->rewardArms.empty()) {
        const std::vector<int>& cycle = curArms.SummonLevel();
        if (cycle.empty()) {
            engine::Log::Error("招募栏: 等级 " + std::to_string(curArms.Level()) + " 的 SummonLevel 为空");
            if (!HasRow(roles->curArm)) roles->curArm = curArms;
        } else {
            // ">=" rather than "==": after the highest level changed, the saved position may lie beyond the
            // new cycle, which then starts again.
            roles->rangeInd += 1;
            if (roles->rangeInd >= int(cycle.size()) || roles->rangeInd < 0) roles->rangeInd = 0;
            if (const ArmsConfig* next = RowAtLevel(int(type), cycle[std::size_t(roles->rangeInd)]))
                roles->curArm = *next;
        }
    } else {
        // Reward rows go out in order, one per call, and leave the cycle position where it was, so
        // the cycle later resumes from there.
        roles->curArm = roles->rewardArms.front();
        roles->rewardArms.erase(roles->rewardArms.begin());
    }

    if (engine::Text* t = LevTF.Get()) t->text = std::to_string(roles->curArm.Level());
    if (roles->curArm.ID() != oldId) ShowFigure(roles->curArm);
}

// Works by side effect: success leaves the key in curBox, failure clears it and shows the toast. A
// pickup that finds the board full therefore brings up the message too.
bool BuySoldierScript::HasKong() {
    if (const TypeRoles* roles = typeRoles()) {
        for (int i = 1; i <= TypeRoles::kCells; ++i) {
            const std::string key = TypeRoles::BoxKey(i);
            auto cell = roles->boxItem.find(key);
            if (cell != roles->boxItem.end() && cell->second.state == BoxState::NULL_) {
                curBox = key;
                return true;
            }
        }
    }
    curBox.clear();
    ShowTip(kFullTip);
    return false;
}

void BuySoldierScript::BuyItemChange(const std::any& o) {
    const RoleType* kind = std::any_cast<RoleType>(&o);
    // A payload of another type gives a null pointer, and an event for another kind concerns
    // another bar; both are ignored.
    if (!kind || *kind != type) return;
    const TypeRoles* roles = typeRoles();
    if (!roles) return;
    RefreshHas();
    // Below the maximum only the text changes. At or above it StartAdd takes its stopping branch,
    // which ends the refill and shows a full image.
    if (roles->curHas >= curArms.MaxNum()) StartAdd();
}

void BuySoldierScript::SetNormal() {
    if (engine::GameObject* g = normal.Get()) g->SetActive(true);
    if (engine::GameObject* g = recovery.Get()) g->SetActive(false);
}

void BuySoldierScript::SetRecovery() {
    if (engine::GameObject* g = normal.Get()) g->SetActive(false);
    if (engine::GameObject* g = recovery.Get()) g->SetActive(true);
}

bool BuySoldierScript::HasMaxKt() const {
    const TypeRoles* roles = typeRoles();
    const RedConfig* row = StaticData::Instance().GetInfo<RedConfig>(2);
    // Missing data counts as a full board, so the callers place nothing rather than place without
    // a limit.
    if (!roles || !row) return true;
    return CountCells(*roles, BoxState::RED) >= row->RedMax();
}

bool BuySoldierScript::HasMaxKj() const {
    const TypeRoles* roles = typeRoles();
    const RedConfig* row = StaticData::Instance().GetInfo<RedConfig>(5);
    if (!roles || !row) return true;
    return CountCells(*roles, BoxState::PEO) >= row->PeoMax();
}

void BuySoldierScript::AddKt() {
    // HasKong comes first for its side effect: the cell it leaves in curBox is used below, and
    // HasMaxKt does not touch it.
    if (!HasKong() || HasMaxKt()) return;
    const RedConfig* row = StaticData::Instance().GetInfo<RedConfig>(2);
    if (!row || row->RedUp().size() < 2) return;
    // RedUp holds the winning share and the whole: 3 and 10 place a box in about three calls out
    // of ten.
    if (!(engine::Random::Range(0.f, row->RedUp()[1]) < row->RedUp()[0])) return;

    TypeRoles* roles = typeRoles();
    const std::string key = curBox;
    const OneRoleData box(BoxState::RED, ArmsConfig{});
    PlayUtil::Instance().AddRed(key, box, *roles);
    if (auto& show = links().addBoxDeal) show(key, roles->boxItem.at(key), type);

    const std::string level = std::to_string(PlayUtil::Instance().play.FightLevel);
    const std::string label = GameManager::GetTypeName(type, 0, true);
    GameData::Instance().SaveMai("empty_hbp", level + "_" + label);
    AdControl::Instance().UMStatistics("empty_hbu", level + label);
}

void BuySoldierScript::AddKjBox() {
    TypeRoles* roles = typeRoles();
    if (!roles) return;
    const int top = roles->maxLevel;
    const ArmsConfig* topRow = RowAtLevel(int(type), top);
    const int n = topRow ? topRow->KjNum() : 0;
    for (int i = 0; i < n; ++i) {
        // Checked anew in each round, because a placed gift takes up a cell and PlaceGift reads
        // the key that HasKong has just found.
        if (!HasKong() || HasMaxKj()) {
            // One gift waits for room; the rest of this merge's gifts are not placed.
            typeRoles()->kjSolNum += 1;
            PlayUtil::SavePlayData();
            return;
        }
        PlaceGift(top);
    }
}

void BuySoldierScript::ToSuppleKj() {
    TypeRoles* roles = typeRoles();
    if (!roles) return;
    // Fixed before the loop, as kjSolNum shrinks inside it. With 3 owed and room for 2, two are
    // placed and one stays owed.
    const int owed = roles->kjSolNum;
    for (int i = 0; i < owed; ++i) {
        if (!HasKong() || HasMaxKj()) return;
        TypeRoles* r = typeRoles();
        r->kjSolNum -= 1;
        // The level follows the kind's maximum at the time of placing, not the one in force when
        // the gift was deferred.
        PlaceGift(r->maxLevel);
    }
}

void BuySoldierScript::PlaceGift(int maxLevelOfKind) {
    const RedConfig* row = StaticData::Instance().GetInfo<RedConfig>(5);
    int drop = 0;
    // LevelDif holds the smallest and the largest drop, both reachable: with 1 and 3 a maximum of
    // 10 gives a gift of level 7, 8 or 9. Without these values the gift has the maximum level
    // itself.
    if (row && row->LevelDif().size() >= 2)
        drop = engine::Random::Range(row->LevelDif()[0], row->LevelDif()[1] + 1);
    const ArmsConfig* gift = RowAtLevel(int(type), maxLevelOfKind - drop);
    if (!gift) return;
    TypeRoles* roles = typeRoles();
    const std::string key = curBox;
    PlayUtil::Instance().AddRed(key, OneRoleData(BoxState::PEO, *gift), *roles);
    if (auto& show = links().addBoxDeal) show(key, roles->boxItem.at(key), type);
}

const ArmsConfig* BuySoldierScript::RowAtLevel(int kind, int level) {
    if (const ArmsConfig* row = StaticData::Instance().FindArms(kind, level)) return row;
    engine::Log::Error("配置错误: 兵种 " + std::to_string(kind) + " 没有等级 " + std::to_string(level));
    return nullptr;
}

std::string BuySoldierScript::SupplyParam(const ArmsConfig& row) {
    return std::to_string(PlayUtil::Instance().play.FightLevel) + "_" +
           GameManager::GetTypeName(RoleType::Car, row.Type(), false) + "_" + std::to_string(row.Level());
}

engine::Vector2 BuySoldierScript::CentreRelative(engine::Vector2 screenPoint) {
    return {screenPoint.x - float(engine::Screen::width() / 2),
            screenPoint.y - float(engine::Screen::height() / 2)};
}

void BuySoldierScript::RefreshHas() {
    const TypeRoles* roles = typeRoles();
    if (!roles) return;
    // The stock can stand above the maximum after a refill grant: 20 units with a maximum of 10
    // read "20/10".
    if (engine::Text* t = hasTF.Get())
        t->text = std::to_string(roles->curHas) + "/" + std::to_string(curArms.MaxNum());
}

void BuySoldierScript::ShowFigure(const ArmsConfig& row) {
    oldId = row.ID();
    if (UiXianPlayer* figure = uiPlayItem.Get()) figure->ChangeSkin(row);
}

engine::Tween BuySoldierScript::FillFromEmpty(float seconds) {
    if (engine::Image* img = proImg.Get()) {
        img->SetFillAmount(0);
        // Linear easing makes the fill equal to the share of the period that has passed: 4 s into
        // 8 s it stands at one half.
        return engine::UITweens::DOFillAmount(img, 1, seconds).SetEase(engine::Ease::Linear);
    }
    // Without a fill image the period still has to pass.
    return engine::Tweens::Float(0, 1, seconds, [](float) {}).SetTarget(this).SetEase(engine::Ease::Linear);
}
