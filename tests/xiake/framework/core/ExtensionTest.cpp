/*
 * Checks the map helpers on a hash map and an ordered map: a lookup that falls back to a
 * default-constructed value, and a copy of the values in the map's iteration order.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "xiake/framework/core/Extension.h"

namespace {

TEST(Extension, TryGetGivesTheValueOrADefault) {
    std::unordered_map<std::string, int> counts{{"a", 3}};
    EXPECT_EQ(Extension::TryGet(counts, "a"), 3);
    EXPECT_EQ(Extension::TryGet(counts, "missing"), 0);
    EXPECT_EQ(counts.size(), 1u);  // a miss adds nothing

    std::map<int, std::shared_ptr<std::string>> sprites{{1, std::make_shared<std::string>("x")}};
    EXPECT_EQ(*Extension::TryGet(sprites, 1), "x");
    EXPECT_EQ(Extension::TryGet(sprites, 2), nullptr);
}

TEST(Extension, GetValueListCopiesTheValuesInOrder) {
    std::map<int, std::string> m{{2, "b"}, {1, "a"}};
    auto values = Extension::GetValueList(m);
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b"}));
    // Writing to the returned list must leave the map alone, so a caller may change its copy
    // freely.
    values[0] = "changed";
    EXPECT_EQ(m.at(1), "a");
}

}  // namespace
