/*
 * Checks at compile time that GetEnumLength returns the count an enum declares through its
 * EnumMemberCount overload, and that it cannot be called for a type without one.
 */
#include <gtest/gtest.h>

#include "xiake/framework/core/EnumExtension.h"

namespace {

enum class Counted { A = 1, B = 2, C = 3 };
constexpr int EnumMemberCount(Counted) {
    return 3;
}
enum class Uncounted { X };

template <class E>
concept HasLength = requires {
    EnumExtension::GetEnumLength<E>();
};

TEST(EnumExtension, GetEnumLengthReportsTheDeclaredCountAndRejectsEnumsWithout) {
    static_assert(EnumExtension::GetEnumLength<Counted>() == 3);
    static_assert(HasLength<Counted>);
    static_assert(!HasLength<Uncounted>);
    static_assert(!HasLength<int>);
}

}  // namespace
