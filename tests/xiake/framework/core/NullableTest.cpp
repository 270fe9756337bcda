/*
 * Checks at compile time that IsNullable is true for std::optional and false for a plain struct or
 * int.
 */
#include <gtest/gtest.h>

#include <optional>

#include "xiake/framework/core/Nullable.h"

namespace {

TEST(Nullable, OnlyOptionalsAreNullable) {
    struct Row {
        int id = 0;
    };
    static_assert(!Utility::Nullable::IsNullable(Row{}));
    static_assert(!Utility::Nullable::IsNullable(3));
    static_assert(Utility::Nullable::IsNullable(std::optional<int>{}));
}

}  // namespace
