/*
 * Prints the results and conclusions of rank tests straight to standard output.
 */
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

// Taking the lower tail at -|z| keeps small p-values accurate, where 1 - cdf would lose digits; z
// = 1.96 and z = -1.96 both give about 0.05.
double twoSidedNormalP(double z) { return 2 * normalCdf(-std::fabs(z)); }

void printKSampleConclusion(const std::vector<std::string>& label, const KSampleConclusion& at, bool rejected,
                            double p, double alpha) {
    // Positions count from 1, and at() throws on one outside the set.
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)).c_str(); };
    if (rejected)
        std::printf("  %s\n  %s\n  %s%s\n", L(at.rejected), L(at.oneDiffers), L(at.threshold), number(p).c_str());
    else
        std::printf("  %s%s\n  %s\n", L(at.kept), number(alpha).c_str(), L(at.noneDiffers));
}

std::string tabulated(double value, bool present) { return present ? number(value) : "non tabulé"; }

}  // namespace host
