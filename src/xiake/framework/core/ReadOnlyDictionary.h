#pragma once
// A read-only view of a dictionary: reads pass through to the wrapped dictionary (later changes to it show),
// every write throws std::logic_error("This dictionary is read-only"). The wrapped dictionary must outlive
// the view.
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V, class Map = std::unordered_map<K, V>>
class ReadOnlyDictionary {
  public:
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : dictionary(dictionary) {}

    bool ContainsKey(const K& key) const { return dictionary.find(key) != dictionary.end(); }
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(dictionary.size());
        for (const auto& kv : dictionary) out.push_back(kv.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(dictionary.size());
        for (const auto& kv : dictionary) out.push_back(kv.second);
        return out;
    }
    bool TryGetValue(const K& key, V& value) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        value = it->second;
        return true;
    }
    // Read of a present key; std::out_of_range for an absent one.
    const V& operator[](const K& key) const { return dictionary.at(key); }
    bool Contains(const std::pair<const K, V>& item) const {
        auto it = dictionary.find(item.first);
        return it != dictionary.end() && it->second == item.second;
    }
    // Copies the entries into `array` from `arrayIndex` on; std::out_of_range when they do not fit.
    void CopyTo(std::vector<std::pair<K, V>>& array, size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < dictionary.size())
            throw std::out_of_range("ReadOnlyDictionary::CopyTo: array too small");
        for (const auto& kv : dictionary) array[arrayIndex++] = {kv.first, kv.second};
    }
    size_t Count() const { return dictionary.size(); }
    bool IsReadOnly() const { return true; }
    const_iterator begin() const { return dictionary.begin(); }
    const_iterator end() const { return dictionary.end(); }

    [[noreturn]] void Add(const K&, const V&) { Fail(); }
    [[noreturn]] void Add(const std::pair<const K, V>&) { Fail(); }
    [[noreturn]] bool Remove(const K&) { Fail(); }
    [[noreturn]] bool Remove(const std::pair<const K, V>&) { Fail(); }
    [[noreturn]] void Set(const K&, const V&) { Fail(); }  // the indexer's write
    [[noreturn]] void Clear() { Fail(); }

  private:
    [[noreturn]] static void Fail() { throw std::logic_error("This dictionary is read-only"); }

    const Map& dictionary;
};
