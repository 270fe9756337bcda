#include "xiake/framework/core/TimerSystem.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace {

constexpr int kLastTid = 2147483646;  // the id after it is 0; 2147483647 is never handed out

std::mutex& TidLock() {
    static std::mutex lock;  // shared by every TimerSystem
    return lock;
}

float NowMs(bool realtime) {
    return float(realtime ? engine::Time::realtimeSinceStartup() : engine::Time::time()) * 1000.f;
}

int CurrentFrame() {
    return static_cast<int>(engine::Time::frameCount());
}

// Runs a task's callback once; true when the task has no callback (it is then finished).
bool RunGuarded(const std::function<void()>& callBack) {
    if (!callBack) {
        engine::Log::Error("定时任务的回调为空");
        return true;
    }
    std::function<void()> cb = callBack;  // the callback may replace or delete its own task
    try {
        cb();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("调用定时任务回调出错...:") + e.what());
    } catch (...) {
        engine::Log::Error("调用定时任务回调出错...:unknown exception");
    }
    return false;
}

// True when the task is finished after this run. Counts below 0 go down through the wrap from the lowest to
// the highest value (done in unsigned arithmetic) until they reach 1.
bool CountDown(int& count) {
    if (count == 0) return false;
    if (count == 1) return true;
    count = static_cast<int>(static_cast<uint32_t>(count) - 1u);
    return false;
}

}  // namespace

bool PETimeTask::CallCallBack() {
    if (RunGuarded(callBack)) return true;
    if (CountDown(count)) return true;
    destTime += dest;
    return false;
}

bool PEFrameTask::CallCallBack() {
    if (RunGuarded(callBack)) return true;
    if (CountDown(count)) return true;
    destFrame = static_cast<int>(static_cast<uint32_t>(destFrame) + static_cast<uint32_t>(dest));
    return false;
}

float TimerSystem::TimeUnitConvert(float delay, PETimeUnit unit) {
    switch (unit) {
        case PETimeUnit::Millisecond:
            return delay;
        case PETimeUnit::Second:
            return delay * 1000.f;
        case PETimeUnit::Minute:
            return delay * 60000.f;
        case PETimeUnit::Hour:
            return delay * 3600000.f;
        case PETimeUnit::Day:
            return delay * 86400000.f;
    }
    return delay;
}

int TimerSystem::GetTid() {
    std::lock_guard<std::mutex> lock(TidLock());
    while (true) {
        tid = (tid >= kLastTid || tid < 0) ? 0 : tid + 1;
        if (!tidList.count(tid)) return tid;
    }
}

std::shared_ptr<PETimeTask> TimerSystem::MakeTimeTask(int id, Callback cb, float delay, int count,
                                                      bool realtime, PETimeUnit unit, Owner owner) const {
    auto t = std::make_shared<PETimeTask>();
    t->id = id;
    t->dest = TimeUnitConvert(delay, unit);
    t->destTime = NowMs(realtime) + t->dest;
    t->callBack = std::move(cb);
    t->count = count;
    t->isRealtime = realtime;
    t->owner = std::move(owner);
    return t;
}

std::shared_ptr<PEFrameTask> TimerSystem::MakeFrameTask(int id, Callback cb, int delay, int count,
                                                        Owner owner) const {
    auto t = std::make_shared<PEFrameTask>();
    t->id = id;
    t->dest = delay;
    t->destFrame = static_cast<int>(static_cast<uint32_t>(CurrentFrame()) + static_cast<uint32_t>(delay));
    t->callBack = std::move(cb);
    t->count = count;
    t->owner = std::move(owner);
    return t;
}

int TimerSystem::AddTimeTask(Callback callback, float delay, int count, bool isRealtime, PETimeUnit unit,
                             Owner owner) {
    const int id = GetTid();
    tidList.insert(id);
    tempTaskTimeList.push_back(
        MakeTimeTask(id, std::move(callback), delay, count, isRealtime, unit, std::move(owner)));
    return id;
}

int TimerSystem::AddFrameTask(Callback callback, int delay, int count, PETimeUnit /*unit*/, Owner owner) {
    const int id = GetTid();
    tidList.insert(id);
    tempTaskFrameList.push_back(MakeFrameTask(id, std::move(callback), delay, count, std::move(owner)));
    return id;
}

template <class Task>
std::shared_ptr<Task>* TimerSystem::Find(TaskList<Task>& active, TaskList<Task>& waiting, int id) {
    for (auto* list : {&active, &waiting})
        for (auto& slot : *list)
            if (slot && slot->id == id) return &slot;
    return nullptr;
}

template <class Task>
bool TimerSystem::Delete(TaskList<Task>& active, TaskList<Task>& waiting, bool& sweep, int id) {
    std::shared_ptr<Task>* slot = Find(active, waiting, id);
    if (!slot) return false;
    tidList.erase(id);
    const bool inActive = slot >= active.data() && slot < active.data() + active.size();
    if (inActive && inPass_) {
        slot->reset();  // the walk is on this list: leave a hole, swept after the pass
        sweep = true;
    } else {
        auto& list = inActive ? active : waiting;
        list.erase(list.begin() + (slot - list.data()));
    }
    return true;
}

bool TimerSystem::DeleteTimeTask(int id) {
    return Delete(taskTimeList, tempTaskTimeList, sweepTime_, id);
}

bool TimerSystem::DeleteFrameTask(int id) {
    if (Delete(taskFrameList, tempTaskFrameList, sweepFrame_, id)) return true;
    engine::Log::Warning("删除计帧任务" + std::to_string(id) + "失败，找不到这个ID的计帧任务");
    return false;
}

bool TimerSystem::ReplaceTimeTask(int id, Callback callback, float delay, int count, bool isRealtime,
                                  PETimeUnit unit, Owner owner) {
    std::shared_ptr<PETimeTask>* slot = Find(taskTimeList, tempTaskTimeList, id);
    if (!slot) {
        engine::Log::Warning("替换计时任务" + std::to_string(id) + "失败，找不到这个ID的计时任务");
        return false;
    }
    *slot = MakeTimeTask(id, std::move(callback), delay, count, isRealtime, unit, std::move(owner));
    return true;
}

bool TimerSystem::ReplaceFrameTask(int id, Callback callback, int delay, int count, PETimeUnit /*unit*/,
                                   Owner owner) {
    std::shared_ptr<PEFrameTask>* slot = Find(taskFrameList, tempTaskFrameList, id);
    if (!slot) {
        engine::Log::Warning("替换计时任务" + std::to_string(id) + "失败，找不到这个ID的计时任务");
        return false;
    }
    *slot = MakeFrameTask(id, std::move(callback), delay, count, std::move(owner));
    return true;
}

template <class Task, class Due>
void TimerSystem::CheckTasks(TaskList<Task>& list, bool& sweep, Due due) {
    // Nothing appends to `list` during the walk (new tasks wait in the other list), so indices stay valid.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Task* t = list[i].get();
        if (!t) continue;  // deleted earlier in this pass
        const bool ownerGone = t->owner.Raw() && !t->owner.Alive();
        if (!ownerGone && !due(*t)) continue;
        std::shared_ptr<Task> running = list[i];  // stays alive even if its callback replaces or deletes it
        const bool finished = ownerGone || running->CallCallBack();
        if (list[i] != running)
            continue;  // replaced or deleted by a callback: the place is not ours any more
        if (finished) {
            tempTidList.push_back(running->id);
            list[i].reset();
            sweep = true;
        }
    }
}

void TimerSystem::RecycleTid() {
    if (tempTidList.empty()) return;
    for (int id : tempTidList) tidList.erase(id);
    tempTidList.clear();
}

void TimerSystem::Update() {
    if (inPass_) return;  // a callback that calls Update directly must not start a second walk
    inPass_ = true;
    // Both waiting lists join now, so anything added by a callback below waits for the next frame.
    taskTimeList.insert(taskTimeList.end(), std::make_move_iterator(tempTaskTimeList.begin()),
                        std::make_move_iterator(tempTaskTimeList.end()));
    tempTaskTimeList.clear();
    taskFrameList.insert(taskFrameList.end(), std::make_move_iterator(tempTaskFrameList.begin()),
                         std::make_move_iterator(tempTaskFrameList.end()));
    tempTaskFrameList.clear();

    const float gameNow = NowMs(false);
    const float realNow = NowMs(true);
    CheckTasks(taskTimeList, sweepTime_,
               [&](const PETimeTask& t) { return (t.isRealtime ? realNow : gameNow) >= t.destTime; });
    const int frame = CurrentFrame();
    CheckTasks(taskFrameList, sweepFrame_, [&](const PEFrameTask& t) { return frame >= t.destFrame; });

    inPass_ = false;
    if (sweepTime_) std::erase(taskTimeList, nullptr);
    if (sweepFrame_) std::erase(taskFrameList, nullptr);
    sweepTime_ = sweepFrame_ = false;
    RecycleTid();
}
