// ZTKMed as the fuzzer sees it: the fresh state of each program, the sizes of what is
// loaded for the integer generators, and the lengths a truthful host allocates.
#include "contract.h"

#include "../harness/program.h"

#include <vector>

#include "ZTKMed.h"

#include "loaders.h"
#include "state.h"

namespace fuzz::med_contract {

int64_t sampleSize(int32_t i) {
    const ::med::Sample* s = ::med::sampleAt(i);
    return s != nullptr ? s->n : 0;
}

int64_t headClassCount() {
    const ::med::Sample* s = ::med::sampleAt(0);
    return s != nullptr ? s->classCount : 0;
}

}  // namespace fuzz::med_contract

namespace {

std::vector<int32_t> loadedSizes() {
    const ::med::MedState& st = ::med::state();
    std::vector<int32_t> sizes;
    sizes.push_back(static_cast<int32_t>(st.samples.records.size()));
    for (std::size_t k = 0; k < st.samples.records.size() && k < 4; ++k) {
        sizes.push_back(st.samples.records[k].n);
        sizes.push_back(st.samples.records[k].classCount);
    }
    sizes.push_back(static_cast<int32_t>(st.tables.records.size()));
    for (std::size_t k = 0; k < st.tables.records.size() && k < 4; ++k) sizes.push_back(st.tables.records[k].nObs);
    sizes.push_back(static_cast<int32_t>(st.modalityLists.records.size()));
    for (std::size_t k = 0; k < st.modalityLists.records.size() && k < 4; ++k) sizes.push_back(st.modalityLists.records[k].m);
    sizes.push_back(static_cast<int32_t>(st.lifeTables.records.size()));
    for (std::size_t k = 0; k < st.lifeTables.records.size() && k < 4; ++k) sizes.push_back(st.lifeTables.records[k].rows);
    sizes.push_back(st.logRank.distinctTimes);
    return sizes;
}

// Group g of a survival analysis as a host's dialog loads it: times as sample g, the
// end states as table g, at position g.
void loadGroup(const double* times, const char* const* states, int32_t n, int32_t g) {
    int32_t flag = 0;
    Med_InitData(times, n, g, &flag);
    Med_InitDataQ(n, 2, g, &flag);
    for (int32_t i = 0; i < n; ++i) Med_InitTabQ(states[i], i, g);
}

// One analysis of each family: the Kaplan-Meier tables of two groups with their
// log-rank test and the test of several groups, the actuarial tables, a diagnostic
// table and a ROC area; every figure it answers goes into the list.
std::vector<double> analysis() {
    std::vector<double> out;
    const double t0[] = {6, 6, 6, 7, 10, 13, 16, 22, 23, 6, 9, 10, 11, 17, 19, 20, 25, 32};
    const double t1[] = {1, 1, 2, 2, 3, 4, 4, 5, 5, 8, 8, 8, 8, 11, 11, 12, 12, 15};
    const char* const s0[] = {"D", "D", "D", "C", "D", "D", "D", "D", "D", "C", "C", "C", "C", "C", "C", "C", "C", "C"};
    const char* const s1[] = {"D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "D", "C"};
    loadGroup(t0, s0, 18, 0);
    loadGroup(t1, s1, 18, 1);
    for (int32_t g = 0; g < 2; ++g) {
        const int32_t events = Med_RetND("D", g);
        out.push_back(events);
        Med_ClSurKap("D", events, g);
        for (int32_t row = 0; row < 6; ++row)
            for (double (*column)(int32_t, int32_t) :
                 {Med_RetSurTps, Med_RetSurTot, Med_RetSurCen, Med_RetSurDec, Med_RetSurSTot, Med_RetSurVarS})
                out.push_back(column(row, g));
    }
    const int32_t rows = Med_ClNDTLR(2);
    out.push_back(rows);
    Med_ClLgRkKap("D", "D", rows, 18, 18, 0);
    for (int32_t kind = 0; kind < 3; ++kind) out.push_back(Med_RetLgRk(kind));
    out.push_back(Med_RetRR2(rows, 4));
    Med_InitMatHet(2);
    Med_ClLgRkKapHet(rows, 2, 0);
    out.push_back(Med_ClKapHet(2, rows));
    out.push_back(Med_RetRR2Het(0, 1, rows));
    for (int32_t g = 0; g < 2; ++g) Med_ClSurAct("D", 35, 5, 7, g);
    for (int32_t j = 0; j < 7; ++j)
        for (int32_t step = 1; step <= 6; ++step) out.push_back(Med_ClLgRkAct(step, j, 7, 7));
    out.push_back(Med_RetSeSp(40, 10, 20, 30, 7));
    out.push_back(Med_RetROC(40, 10, 20, 30, 1));
    // The ROC area of the status in table 0, whose modality list the dialog loads.
    Med_InitMod(2, 0);
    Med_InitTabMod("D", 0, 0);
    Med_InitTabMod("C", 1, 0);
    const double se[] = {0, 0.4, 0.9, 1}, sp[] = {1, 0.8, 0.3, 0};
    Med_AUCROCNum(se, sp, 4, 0);
    out.push_back(Med_RetAUCROC(0, 1));
    out.push_back(Med_RetAUCROC(0, 2));
    return out;
}

}  // namespace

const fuzz::Hooks fuzz::hooks{"ZTKMed", &::med::resetState, &loadedSizes,
                              &fuzz::figuresAsOnAFreshState<&analysis, &::med::resetState>};
