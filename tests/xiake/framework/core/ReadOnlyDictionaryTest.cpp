/*
 * Exercises a dictionary wrapper that forwards reads to a map it refers to and refuses writes with
 * a std::logic_error. The first test backs it with an ordered std::map so that the expected key
 * and value order is fixed; the second uses the default backing.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "xiake/framework/core/ReadOnlyDictionary.h"

namespace {

TEST(ReadOnlyDictionary, ReadsPassThroughToTheWrappedDictionary) {
    std::map<std::string, int> source{{"a", 1}, {"b", 2}};
    ReadOnlyDictionary<std::string, int, std::map<std::string, int>> view(source);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_TRUE(view.ContainsKey("a"));
    EXPECT_EQ(view["b"], 2);
    // Unlike operator[] of std::map, a missing key throws and is not inserted, which is why the
    // count below goes from 2 to exactly 3.
    EXPECT_THROW(view["zz"], std::out_of_range);
    int v = 0;
    EXPECT_TRUE(view.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(view.TryGetValue("zz", v));
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));

    std::vector<std::pair<std::string, int>> out(3);
    view.CopyTo(out, 1);
    EXPECT_EQ(out[1], (std::pair<std::string, int>{"a", 1}));
    // Two entries from index 2 would need slots 2 and 3, but out ends at slot 2.
    EXPECT_THROW(view.CopyTo(out, 2), std::out_of_range);

    source["c"] = 3;  // a view, not a copy
    EXPECT_EQ(view.Count(), 3u);
    int sum = 0;
    for (const auto& kv : view) sum += kv.second;
    EXPECT_EQ(sum, 6);
}

TEST(ReadOnlyDictionary, EveryWriteThrowsAndChangesNothing) {
    std::unordered_map<int, int> source{{1, 10}};
    ReadOnlyDictionary<int, int> view(source);
    auto expectReadOnly = [](auto&& write) {
        try {
            write();
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            // std::out_of_range is a std::logic_error too, so only the text proves that the write
            // was refused for being read-only.
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    };
    expectReadOnly([&] { view.Add(2, 20); });
    expectReadOnly([&] { view.Add({2, 20}); });
    expectReadOnly([&] { view.Remove(1); });
    expectReadOnly([&] { view.Remove({1, 10}); });
    expectReadOnly([&] { view.Set(1, 11); });
    expectReadOnly([&] { view.Clear(); });
    EXPECT_EQ(source, (std::unordered_map<int, int>{{1, 10}}));
}

}  // namespace
