#pragma once

#include <limits>
#include <optional>

namespace tessaron::test {

// Short names for the missing values in tables of cases.
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr std::nullopt_t none = std::nullopt;

} // namespace tessaron::test
