#pragma once
// A list of records of which each entry can be shared with an object that keeps it up to date (the battle
// squad: each fighter unit holds its own entry of Play.nowPlaters and writes its live values into it). It
// reads like a std::vector<T> (entries are T&), is saved and shown as a JSON array of T (read back through
// RecordJson, which checks each entry), and compares by value. Copying the list copies the records, never
// the sharing: a save's copy or a test's snapshot does not follow the units afterwards, and nothing outside
// the main thread ever sees a shared entry.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Json.h"

template <class T>
class SharedList {
    using Slots = std::vector<std::shared_ptr<T>>;

    // Iterates the records rather than their pointers.
    template <class Slot, class Value>
    class Iter {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iter() = default;
        explicit Iter(Slot it) : it_(it) {}
        Value& operator*() const { return **it_; }
        Value* operator->() const { return it_->get(); }
        Iter& operator++() {
            ++it_;
            return *this;
        }
        Iter operator++(int) { return Iter(it_++); }
        Iter& operator--() {
            --it_;
            return *this;
        }
        Iter operator+(difference_type n) const { return Iter(it_ + n); }
        difference_type operator-(const Iter& o) const { return it_ - o.it_; }
        bool operator==(const Iter& o) const { return it_ == o.it_; }

      private:
        Slot it_{};
    };

  public:
    using value_type = T;
    using iterator = Iter<typename Slots::iterator, T>;
    using const_iterator = Iter<typename Slots::const_iterator, const T>;

    SharedList() = default;
    SharedList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }
    SharedList(const SharedList& o) { CopyFrom(o); }
    SharedList& operator=(const SharedList& o) {
        if (this != &o) CopyFrom(o);
        return *this;
    }
    SharedList(SharedList&&) noexcept = default;
    SharedList& operator=(SharedList&&) noexcept = default;

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    void clear() { slots_.clear(); }
    T& operator[](std::size_t i) { return *slots_[i]; }
    const T& operator[](std::size_t i) const { return *slots_[i]; }
    iterator begin() { return iterator(slots_.begin()); }
    iterator end() { return iterator(slots_.end()); }
    const_iterator begin() const { return const_iterator(slots_.begin()); }
    const_iterator end() const { return const_iterator(slots_.end()); }

    // Appends a record of its own.
    void push_back(T item) { slots_.push_back(std::make_shared<T>(std::move(item))); }
    // Appends `shared` itself: the list and its other holder see the same record.
    void push_back(std::shared_ptr<T> shared) { slots_.push_back(std::move(shared)); }
    // Entry `i` becomes `shared` itself (its old record is dropped).
    void Share(std::size_t i, std::shared_ptr<T> shared) { slots_[i] = std::move(shared); }
    // The record of entry `i`, to be held by another object.
    const std::shared_ptr<T>& Shared(std::size_t i) const { return slots_[i]; }

    bool operator==(const SharedList& o) const {
        if (size() != o.size()) return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (!(*slots_[i] == *o.slots_[i])) return false;
        return true;
    }

  private:
    void CopyFrom(const SharedList& o) {
        Slots copy;
        copy.reserve(o.size());
        for (const auto& p : o.slots_) copy.push_back(std::make_shared<T>(*p));
        slots_ = std::move(copy);
    }
    Slots slots_;
};

template <class T>
void to_json(engine::Json& j, const SharedList<T>& list) {
    j = engine::Json::array();
    for (const T& item : list) j.push_back(item);
}
