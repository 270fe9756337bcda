/*
 * Awake loads the saved record and then starts a repeating Tick, which adds one second at a time
 * to the static RunTime. Tick changes memory only; within this class the record is written by
 * LoadData, when it is first created or its day has passed.
 */
#include "xiake/framework/core/ReckonTime.h"

#include "engine/GameObject.h"
#include "engine/SaveStore.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/ListenGameRunState.h"

ReckonTime::ReckonTime() {
    // InvokeRepeating looks Tick up by this text, so it must match the name used in Awake.
    RegisterMethod("Tick", [this] { Tick(); });
}

ReckonTime* ReckonTime::AutoRun() {
    auto* go = engine::GameObject::Create("ReckonTime");
    go->SetPersistent(true);
    return go->AddComponent<ReckonTime>();
}

void ReckonTime::Awake() {
    LoadData();
    InvokeRepeating("Tick", 1, 1);
}

void ReckonTime::Tick() {
    if (!ListenGameRunState::GameStatue_RunForward || !RunTime) return;
    ++RunTime->Seconds;
    RunTime_Second = RunTime->Seconds;
    // Whole minutes, rounded down: 125 seconds give 2.
    RunTime_Minute = RunTime->Seconds / 60;
}

void ReckonTime::LoadData() {
    RunTimeAttribute rec;
    if (engine::SaveStore::Load(DataKey, rec) != engine::LoadStatus::Ok) {
        rec = RunTimeAttribute{};
        rec.NowTime = GameClock::GetGameTime();
        RunTime = rec;
        SaveData();
    } else {
        RunTime = rec;
    }
    if (!TimeExtension::IsSameDay(RunTime->NowTime, GameClock::GetGameTime())) {
        RunTime->Seconds = 0;
        RunTime->NowTime = GameClock::GetGameTime();
        SaveData();
    }
}

void ReckonTime::SaveData() {
    if (RunTime) engine::SaveStore::Save(DataKey, *RunTime);
}
