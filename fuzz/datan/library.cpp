// ZTKDatAn as the fuzzer sees it: the fresh state of each program, the sizes of what
// is loaded for the integer generators, and the lengths a truthful host allocates.
#include "contract.h"

#include "../harness/program.h"

#include <algorithm>
#include <vector>

#include "ZTKDatAn.h"

#include "loaders.h"
#include "state.h"

namespace fuzz::datan_contract {

// Connects the general fuzz harness to ZTKDatAn by reading the library's own state. The contract
// functions measure what earlier calls loaded, so that the export wrappers can size the arrays
// they lend, and loadedSizes offers the integer generators counts worth aiming at. The fixed run
// in analysis collects the figures of three analyses. The hooks at the end hand all this to run,
// which resets the state before a program and calls the last hook after it.
int64_t observations() {
    const ::datan::Sample* s = ::datan::column(0);
    return s != nullptr ? s->n : 0;
}

// Follows the last argument of AD_CTR: 1 picks the primary coordinates and any other value, 0 and
// negatives included, the secondary ones.
int64_t coordinateRows(int32_t set) {
    const ::datan::SharedSlots& s = ::datan::state().slots;
    return set == 1 ? s.primaryCoords.rows : s.secondaryCoords.rows;
}

int64_t contingencyItems(bool rows) { return rows ? observations() : ::datan::columnCount(); }

}  // namespace fuzz::datan_contract

namespace {

// A fuzz byte selects from this list by modulo. At most four records of each store go in, which
// keeps the list short however much a program loads, and the column count goes in even when it is
// 0, so the list is never empty.
std::vector<int32_t> loadedSizes() {
    const ::datan::DatAnState& st = ::datan::state();
    std::vector<int32_t> sizes;
    sizes.push_back(static_cast<int32_t>(st.samples.size()));
    for (std::size_t k = 0; k < st.samples.size() && k < 4; ++k) sizes.push_back(st.samples.records[k].n);
    for (const auto* qual : {&st.tables, &st.modalityLists}) {
        sizes.push_back(static_cast<int32_t>(qual->size()));
        for (std::size_t k = 0; k < qual->size() && k < 4; ++k) {
            sizes.push_back(qual->records[k].nObs);
            sizes.push_back(qual->records[k].m);
        }
    }
    sizes.push_back(st.slots.primaryCoords.rows);
    sizes.push_back(st.slots.primaryCoords.cols);
    sizes.push_back(static_cast<int32_t>(st.clustering.merges.size()));
    return sizes;
}

// Three variables of twelve observations in two groups.
constexpr int32_t kN = 12;
// The first six entries of each row form one group and the last six the other, the split on which
// the label loop in analysis relies.
constexpr double kData[3][kN] = {{5.1, 4.9, 4.7, 4.6, 5.0, 5.4, 7.0, 6.4, 6.9, 5.5, 6.5, 5.7},
                                 {3.5, 3.0, 3.2, 3.1, 3.6, 3.9, 3.2, 3.2, 3.1, 2.3, 2.8, 2.8},
                                 {1.4, 1.4, 1.3, 1.5, 1.4, 1.7, 4.7, 4.5, 4.9, 4.0, 4.6, 4.5}};

// One analysis of each kind, each loading its columns from append = 0 as a host's
// dialog does; every figure it answers goes into the list.
std::vector<double> analysis() {
    std::vector<double> out;
    int32_t flag = 0;
    const std::vector<double> unit(kN, 1.0);

    // Principal components, their accessors and a clustering on the factors.
    for (int32_t j = 0; j < 3; ++j) out.push_back(AD_InitData(kData[j], kN, j, &flag));
    // The twelve entries of unit are enough both for the 3 variable weights and for the 12
    // observation weights.
    AD_ClMCM(unit.data(), unit.data(), 3);
    AD_ClVPVP(3, 1);
    AD_ClFI(3, 3, kN);
    for (int32_t k = 0; k < 3; ++k) {
        out.push_back(AD_RetVP1(k));
        for (int32_t j = 0; j < 3; ++j) out.push_back(AD_RetVP2(k, j)), out.push_back(AD_RetMCM(k, j));
        for (int32_t i = 0; i < kN; ++i) {
            out.push_back(AD_RetF(k, i, 1));
            out.push_back(AD_CTR(unit.data(), k, i, 1));
            out.push_back(AD_QLT(3, k, i, 1));
        }
        for (int32_t j = 0; j < 3; ++j) out.push_back(AD_RetF(k, j, 2));
    }
    for (int32_t i = 0; i < kN; ++i) out.push_back(AD_DIS(3, i, 1, 0));
    out.push_back(AD_ITI(1.5));
    out.push_back(AD_ClCAH(unit.data(), unit.data(), 3, 0, 4, 0));
    AD_ClCoo(kN - 1);
    // Twelve observations take 11 merges to become one cluster, so k stops at 10.
    for (int32_t k = 0; k < kN - 1; ++k) {
        out.push_back(AD_RetDis(k));
        out.push_back(AD_RetKnot(k, 0));
        out.push_back(AD_RetKnot(k, 1));
        out.push_back(AD_RetCoo(0, k));
        out.push_back(AD_RetCoo(1, k));
    }
    for (int32_t k = 0; k < kN; ++k) out.push_back(AD_RetXDen(k)), out.push_back(AD_RetDisDen(k));

    // Correspondence analysis of the three columns as a table of counts.
    for (int32_t j = 0; j < 3; ++j) out.push_back(AD_InitDataAFC(kData[j], kN, j, &flag));
    const int32_t axes = AD_ClAFC();
    out.push_back(axes);
    for (int32_t k = 0; k < 3; ++k) out.push_back(AD_RetVPAFC(k));
    for (int32_t i = 0; i < kN; ++i) out.push_back(AD_RetMAFC(i)), out.push_back(AD_RetF(0, i, 1));
    for (int32_t j = 0; j < 3; ++j) out.push_back(AD_RetPAFC(j)), out.push_back(AD_RetF(0, j, 2));
    out.push_back(AD_ClCAH2(0, 4, 1));

    // Discriminant analysis of the two groups.
    for (int32_t j = 0; j < 3; ++j) out.push_back(AD_InitDataAFD(kData[j], kN, j, &flag));
    out.push_back(AD_InitDataQAFD(kN, 2, 0, &flag));
    // These labels have to be spelled as in the two AD_InitTabMod calls below, which name the
    // modalities.
    for (int32_t i = 0; i < kN; ++i) AD_InitTabQ(i < 6 ? "setosa" : "versicolor", i, 0);
    AD_InitMod(2, 0);
    AD_InitTabMod("setosa", 0, 0);
    AD_InitTabMod("versicolor", 1, 0);
    out.push_back(AD_ClAFD(3));
    double stats[6] = {};
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t g = 0; g < 2; ++g) {
            // The six statistics are copied out before the next pair reuses the array: 6 pairs of
            // 1 + 6 figures add 42.
            out.push_back(AD_StatDescAFD(stats, j, g));
            out.insert(out.end(), std::begin(stats), std::end(stats));
        }
    for (int32_t j = 0; j < 3; ++j) {
        out.push_back(AD_RetVP4(0, j));
        for (int32_t l = 0; l < 3; ++l) out.push_back(AD_RetCoV(j, l, 0)), out.push_back(AD_RetCoV(j, l, 1));
    }
    for (int32_t i = 0; i < kN; ++i) {
        for (int32_t g = 0; g < 2; ++g) out.push_back(AD_CalDisBary(3, g, i, 0));
        out.push_back(AD_CalProBa(0, i));
    }
    out.push_back(AD_RetBary(0, 0));
    return out;
}

}  // namespace

// The last entry starts from whatever the fuzzed program left in the library, since run does not
// reset in between.
const fuzz::Hooks fuzz::hooks{"ZTKDatAn", &::datan::resetState, &loadedSizes,
                              &fuzz::figuresAsOnAFreshState<&analysis, &::datan::resetState>};
