/*
 * Reports a refused analysis on standard error and hands back a failing exit status.
 */
#include "procedures/refusal.h"

#include <cstdio>

namespace host {

int refused(const std::string& analysis, const std::string& reason) {
    std::fprintf(stderr, "ztk %s: %s\n", analysis.c_str(), reason.c_str());
    return 1;
}

}  // namespace host
