#pragma once
// Collection shortcuts. (The rectangle-transform, animation-clip and turntable helpers live with the UI
// layer.)
#include <vector>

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
};
