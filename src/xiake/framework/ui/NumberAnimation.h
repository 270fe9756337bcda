#pragma once
// A slot-machine digit reel (pooled template "Prefabs/ui/NumberAnimation"): a text one digit wide whose
// string holds the ten digits in a shuffled order, one line each, scrolling behind its parent's one-line
// mask. Show spins it through its ten lines twice a second; after `waitTime` seconds of game time it stops on
// the asked digit in `selectTime` seconds (ease out-expo) and broadcasts Const::MoneyGodNumEvent once.
// Const::AinHideEvent sends it back to the pool.
//
// Positions are anchored positions of the reel in its parent (the template is anchored at the parent's
// centre, so they are also its local positions). A stop doubles the reel's height (the strip written twice);
// the first layout is recorded on the first showing and restored on every later one.
#include <any>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NumberAnimation : public engine::Component {
  public:
    static constexpr const char* kTemplate = "NumberAnimation";  // pool template, folder "ui/"
    static constexpr const char* kFolder = "ui/";
    static constexpr float kSpinCycle = 0.5f;  // s for the strip to pass once

    engine::Handle<engine::RectTransform> now;
    engine::Handle<engine::Text> text;
    engine::Vector3 top{}, bottom{};  // the strip's lower / upper edge at the window's centre
    std::array<int, 10> numArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    float waitTime = 2;
    float selectTime = 1;
    std::string nowText;                       // the digits as shown
    std::map<int, engine::Vector3> numberPos;  // digit -> the position that centres it in the window
    engine::Vector3 backupSize{-1, -1, -1};    // (-1, -1, -1): not recorded yet
    engine::Vector3 backupPos{};

    // Spins, then stops on `num` (0 to 9). A digit outside that range logs "没找到这个数字丫老哥" at the stop
    // and reports nothing.
    void Show(int num, float waitTime, float selectTime);
    // Back to the pool; cancels this reel's listener.
    void Hide(const std::any& message = {});

    // Lays the digits out as the string (twice when isSelect) and fills numberPos for the current height.
    void SetString(const std::array<int, 10>& digits, bool isSelect);
    // Ends the spin and moves to `num`.
    void SelectNum(int num);

    // Shuffles in place: for each i, a swap with an index drawn from i up to the end.
    template <class T>
    static void RandomWash(T& array) {
        const int n = int(std::size(array));
        for (int i = 0; i < n; ++i) std::swap(array[size_t(i)], array[size_t(engine::Random::Range(i, n))]);
    }

  private:
    engine::Routine WaitAndSelect(int num);
    engine::RoutineHandle wait_;
};
