#pragma once
// Timed and per-frame callbacks: after a delay on the game clock (scaled time, stops at time scale 0) or the
// real clock, or after a number of frames; once, a given number of times, or for ever. TimerSystem is the
// scene's one instance (MonoSingleton) and runs its pass in Update, once per frame.
//
// The pass: the tasks that were added since the last pass join the active lists first; then every due time
// task runs, in the order the tasks were added (not by due time), then every due frame task; at the end the
// ids of tasks that finished in the pass are freed. A repeating task runs at most once per pass and keeps its
// rhythm: its next due point is one interval after the previous one, not after now.
//
// Changes during a pass (callbacks that add, delete or replace tasks):
// - Added: the task waits in its waiting list and joins at the next frame's pass, even with delay 0 (also a
//   frame task added by a time task's callback).
// - Deleted: the task is marked and skipped for the rest of the pass, swept after it; its id is free at once.
// - Replaced: the new task takes the old one's place and id and is checked when the walk reaches that place,
//   so it runs in this pass only if its place is still ahead and it is already due. A task that replaces or
//   deletes itself from its own callback is not counted down afterwards: the replacement stands as made.
// No task is skipped, run twice or lost because another one changed the lists.
//
// A task may name an owner (a scene object or component): once the owner is destroyed the task is dropped
// without running. Ids come from one counter shared by both kinds: the first is 1; after 2147483646 the next
// is 0; ids in use (pending, or finished in the running pass) are skipped.
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/Handle.h"
#include "xiake/framework/core/MonoSingleton.h"
#include "xiake/framework/core/PETimeUnit.h"

// One time task. Times in milliseconds on the clock that isRealtime selects.
class PETimeTask {
  public:
    int id = 0;
    float destTime = 0;  // next due time (ms)
    float dest = 0;      // interval between runs (ms)
    std::function<void()> callBack;
    int count = 1;            // runs still to do; 0 runs for ever; below 0 counts down through the wrap to 1
    bool isRealtime = false;  // real time since start-up instead of game time
    engine::Handle<engine::Object> owner;  // optional; the task is dropped once it is destroyed

    // Runs the task once; true when it is finished. An empty callback is logged and finishes the task; a
    // throwing one is logged and counts as a run. The callback is run from a copy, so it may replace or
    // delete this task.
    bool CallCallBack();
};

// One frame task: due at or after frame destFrame, then every dest frames.
class PEFrameTask {
  public:
    int id = 0;
    int destFrame = 0;
    int dest = 0;
    std::function<void()> callBack;
    int count = 1;  // as for PETimeTask
    engine::Handle<engine::Object> owner;

    bool CallCallBack();
};

class TimerSystem : public MonoSingleton<TimerSystem> {
  public:
    using Callback = std::function<void()>;
    using Owner = engine::Handle<engine::Object>;

    // Due after `delay` in `unit` on the chosen clock, then every `delay`; returns the task id.
    int AddTimeTask(Callback callback, float delay, int count = 1, bool isRealtime = false,
                    PETimeUnit unit = PETimeUnit::Second, Owner owner = {});
    // Due `delay` frames from the current frame, then every `delay` frames. The unit is ignored.
    int AddFrameTask(Callback callback, int delay, int count = 1, PETimeUnit unit = PETimeUnit::Millisecond,
                     Owner owner = {});
    // Removes a pending task (active or still waiting) and frees its id at once; false when there is none.
    bool DeleteTimeTask(int id);
    bool DeleteFrameTask(int id);  // logs when not found
    // A new task under the same id, in the same place, timed from now; false (and logged) when there is none.
    bool ReplaceTimeTask(int id, Callback callback, float delay, int count = 1, bool isRealtime = false,
                         PETimeUnit unit = PETimeUnit::Second, Owner owner = {});
    bool ReplaceFrameTask(int id, Callback callback, int delay, int count = 1,
                          PETimeUnit unit = PETimeUnit::Millisecond, Owner owner = {});

    // The delay in milliseconds (single precision).
    static float TimeUnitConvert(float delay, PETimeUnit unit);

    void Update() override;

    // The last id handed out (0 at creation). Public so that a test can place it near the wrap.
    int tid = 0;

  private:
    template <class Task>
    using TaskList = std::vector<std::shared_ptr<Task>>;

    int GetTid();
    std::shared_ptr<PETimeTask> MakeTimeTask(int id, Callback cb, float delay, int count, bool realtime,
                                             PETimeUnit unit, Owner owner) const;
    std::shared_ptr<PEFrameTask> MakeFrameTask(int id, Callback cb, int delay, int count, Owner owner) const;
    template <class Task>
    bool Delete(TaskList<Task>& active, TaskList<Task>& waiting, bool& sweep, int id);
    template <class Task>
    std::shared_ptr<Task>* Find(TaskList<Task>& active, TaskList<Task>& waiting, int id);
    template <class Task, class Due>
    void CheckTasks(TaskList<Task>& list, bool& sweep, Due due);
    void RecycleTid();

    std::unordered_set<int> tidList;  // ids in use: pending, or finished in the running pass
    std::vector<int> tempTidList;     // ids of tasks that finished in the running pass
    TaskList<PETimeTask> taskTimeList, tempTaskTimeList;
    TaskList<PEFrameTask> taskFrameList, tempTaskFrameList;
    bool inPass_ = false;
    bool sweepTime_ = false, sweepFrame_ = false;  // the active list has holes left by the pass
};
