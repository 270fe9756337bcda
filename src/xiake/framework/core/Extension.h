#pragma once
// Collection shortcuts and the turntable spin. (The rectangle-transform and animation-clip helpers live
// with the UI layer.)
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

class Extension {
  public:
    // The value under `key`, or a default-constructed value when the key is absent.
    template <class Map>
    static typename Map::mapped_type TryGet(const Map& dic, const typename Map::key_type& key) {
        auto it = dic.find(key);
        return it != dic.end() ? it->second : typename Map::mapped_type{};
    }
    // A new list of the values, in the map's iteration order.
    template <class Map>
    static std::vector<typename Map::mapped_type> GetValueList(const Map& dic) {
        std::vector<typename Map::mapped_type> out;
        out.reserve(dic.size());
        for (const auto& kv : dic) out.push_back(kv.second);
        return out;
    }

    // Spins the wheel's local rotation about z to the target angle + 1800 degrees (five extra turns) over
    // `time` seconds of game time, turning beyond 360 degrees, with the tween library's default ease, and
    // runs `callback` when it stops. With isRange the target is rangeNum x 45 degrees and rangeNum is
    // returned; otherwise a uniform whole angle 0..359 and its sector (angle / 60, 0..5). `distance` and
    // `sprites` are not used.
    static int StartTurn(engine::Transform* wheel, float distance, float time, bool isRange, int rangeNum,
                         std::function<void()> callback, const std::vector<std::string>& sprites = {});
};
