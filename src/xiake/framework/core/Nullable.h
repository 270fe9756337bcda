#pragma once
// Whether a value's type is the "maybe a value" wrapper (std::optional). Class types are not.
#include <optional>
#include <type_traits>

namespace Utility {

class Nullable {
  public:
    template <class T>
    static constexpr bool IsNullable(const T& /*value*/) {
        return IsOptional<std::remove_cv_t<T>>::value;
    }

  private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class U>
    struct IsOptional<std::optional<U>> : std::true_type {};
};

}  // namespace Utility
