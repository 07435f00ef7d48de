// The memory a test process holds, measured as the build allows. A plain build reads
// the resident size. Under the address sanitizer the resident size says nothing (its
// quarantine holds freed blocks back, its shadow memory grows with every address the
// run touched), so the live heap is read from the sanitizer's allocator instead: the
// bytes allocated and not yet freed, which is what a leak of unreachable records grows.
#pragma once

#include <cstddef>

#include "resident_size.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZTK_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZTK_TEST_ASAN 1
#endif
#if defined(ZTK_TEST_ASAN)
// From the sanitizer runtime's allocator interface (not every compiler installs its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ztk_test {

struct Footprint {
    const char* measure;
    long kib;
};

inline Footprint footprint() {
#if defined(ZTK_TEST_ASAN)
    return {"live heap", static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024)};
#else
    return {"resident size", residentKiB()};
#endif
}

}  // namespace ztk_test
