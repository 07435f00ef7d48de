#include "rank_sheet.h"

#include <cmath>
#include <cstdio>

#include "distributions.h"
#include "format.h"

namespace host {

void printResults(const std::string& title, const ResultRows& rows) {
    std::printf("%s\n", title.c_str());
    for (const auto& [label, value] : rows) std::printf("  %s%s\n", padded(label, 44).c_str(), value.c_str());
}

double twoSidedNormalP(double z) { return 2 * normalCdf(-std::fabs(z)); }

std::string tabulated(double value, bool present) { return present ? number(value) : "non tabulé"; }

}  // namespace host
