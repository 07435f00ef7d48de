#include "memory_budget.h"

#include <cstddef>
#include <limits>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace datan {

bool doublesFit(uint64_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(double) / 2) return false;
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    if (pages > 0 && size > 0)
        return count * sizeof(double) <= static_cast<uint64_t>(pages) / 2 * static_cast<uint64_t>(size);
#endif
    // Elsewhere (the 32-bit DLL) the address space is the bound, and the allocation
    // itself fails cleanly.
    return true;
}

}  // namespace datan
