#pragma once
// The number of named members of an enumeration. C++ cannot list an enumeration's members, so an enumeration
// that wants this declares the count next to itself, found by argument-dependent lookup:
//     enum class RoleType { Car = 1, Tank = 2, Air = 3 };
//     constexpr int EnumMemberCount(RoleType) { return 3; }
// An enumeration without that declaration does not compile with GetEnumLength.
#include <type_traits>

class EnumExtension {
  public:
    template <class E>
    requires std::is_enum_v<E> && requires { EnumMemberCount(E{}); }
    static constexpr int GetEnumLength() { return EnumMemberCount(E{}); }
};
