// Definition of one text set and of its export. The entry count is checked by the
// compiler against the count the host relies on.
#pragma once

#include <iterator>

#include "core/guard.h"
#include "serving.h"
#include "text.h"
#include "ztk_export.h"

#define ZTK_TEXT_SET(name, count, ...)                                                  \
    namespace texts::sets {                                                             \
    inline constexpr const char* const k##name[] = {__VA_ARGS__};                       \
    static_assert(std::size(k##name) == (count), "set " #name " must hold " #count " entries"); \
    }                                                                                   \
    ZTK_EXPORT int32_t ZTK_CALL name(void) noexcept {                                   \
        return ::core::guarded(int32_t{0}, [] { return ::texts::serve(::texts::sets::k##name); }); \
    }

// A second export name that serves an existing set.
#define ZTK_TEXT_SET_ALIAS(name, target)                                                   \
    ZTK_EXPORT int32_t ZTK_CALL name(void) noexcept {                                      \
        return ::core::guarded(int32_t{0}, [] { return ::texts::serve(::texts::sets::k##target); }); \
    }
