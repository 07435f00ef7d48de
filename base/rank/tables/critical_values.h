// The marker of the rank tables for a cell without a critical value: no statistic
// reaches it, so a host that rejects when the statistic is at most the critical value
// never rejects there.
#pragma once

#include <cstdint>

namespace base {

inline constexpr int32_t kNoCriticalValue = -1;

}  // namespace base
