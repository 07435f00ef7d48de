// ZTKBase as the fuzzer sees it: the fresh state of each program, the sizes of what is
// loaded for the integer generators, and the lengths a truthful host allocates.
#include "contract.h"

#include "../harness/program.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZTKBase.h"

#include "frame/state.h"
#include "frame/walks.h"

namespace fuzz::base_contract {

// The null test turns an index without a sample into length 0, which lets the family tables pass a
// fuzzed index here without checking it first.
int64_t sampleSize(int32_t i) {
    const ::base::Sample* s = ::base::sampleAt(i);
    return s != nullptr ? s->n : 0;
}

// Reads the stored count directly instead of calling RetK, so sizing an array adds no library call
// to the program being run.
int64_t classCount(int32_t i) {
    const ::base::Sample* s = ::base::sampleAt(i);
    return s != nullptr ? s->classCount : 0;
}

// Follows whichever list is current, so the value must be taken just before the call it serves: an
// earlier call may have changed the list.
int64_t modalityCount() {
    const ::base::QualTable* list = ::base::currentModalityList();
    return list != nullptr ? list->m : 0;
}

// Asks for the table at distance 0 from the cursor, and its slot count may differ from the m of
// the current modality list that modalityCount reads.
int64_t tableModalities() {
    const ::base::QualTable* table = ::base::tableFromCursor(0);
    return table != nullptr ? table->m : 0;
}

// Counts the values entered in the first sample, not its classCount. expandedSize takes its k from
// the same place, so both lengths describe one table.
int64_t classesToExpand() {
    const auto& records = ::base::state().samples.records;
    return static_cast<int64_t>(records.front().entered.size());
}

// Shows how long the output of CalculSDBOEOter has to be without making the call. The classes are
// in the first sample and their counts in a later one chosen by mode.
int64_t expandedSize(int32_t mode) {
    // The series the frequency table stands for: the sum of its whole counts.
    const auto& records = ::base::state().samples.records;
    // Mode 2 takes the counts from the third record; every other value, negative ones included,
    // takes them from the second.
    const std::size_t countSample = mode == 2 ? 2 : 1;
    // The chosen record must exist before it is indexed. With two samples loaded, mode 1 goes on
    // and mode 2 answers 0.
    if (records.size() <= countSample) return 0;
    const std::size_t k = records.front().entered.size();
    const auto& tally = records[countSample].entered;
    int64_t total = 0;
    // Both limits are needed: counts beyond the classes of the first sample are ignored, and a
    // tally shorter than the classes ends the sum early instead of being read past its end.
    for (std::size_t j = 0; j < k && j < tally.size(); ++j) {
        const double c = std::trunc(tally[j]);
        // Counts 3.9, 0.5, -2 and 4 add 3, 0, 0 and 4, so the total is 7. A NaN fails both
        // comparisons and is left out, as is a value above INT32_MAX, so the conversion to an
        // integer stays within range.
        if (c > 0 && c <= INT32_MAX) total += static_cast<int64_t>(c);
    }
    return total;
}

int64_t pooledSize(int32_t k) {
    const auto& records = ::base::state().samples.records;
    int64_t total = 0;
    // The index is made signed before it is compared with k, so a negative k gives 0 instead of
    // turning into a huge bound. A k beyond the loaded samples stops at the last one. With samples
    // of 12 and 10 values, k = 2 gives 22 and so does k = 5.
    for (std::size_t g = 0; g < records.size() && static_cast<int64_t>(g) < k; ++g) total += records[g].n;
    return total;
}

int64_t friedmanTreatments() { return ::base::state().rank.friedmanTreatments; }

int64_t kernelColumns() {
    const ::base::QrKernel& q = ::base::state().kernel;
    // The flag is tested first so that a column count is not taken from a kernel that has not been
    // started.
    return q.initialized ? q.ncol : 0;
}

int64_t modalityCountAfter(int32_t k) {
    const auto& lists = ::base::state().modalityLists;
    const std::size_t links = k <= 0 ? 0 : static_cast<std::size_t>(k);
    // The cursor is tested first because the sizes are unsigned: a cursor past the end would make
    // the subtraction wrap to a huge number. With 3 lists and the cursor at 1, one link reaches
    // the last record, while two links equal 3 - 1 and give 0.
    if (lists.cursor >= lists.size() || links >= lists.size() - lists.cursor) return 0;
    return lists.records[lists.cursor + links].m;
}

}  // namespace fuzz::base_contract

namespace {

// Flattens five chains into one list, each as its length followed by pairs taken from its records:
// n and classCount for samples and factors, nObs and m for tables and modality lists.
std::vector<int32_t> loadedSizes() {
    const ::base::BaseState& st = ::base::state();
    std::vector<int32_t> sizes;
    auto chain = [&](const auto& c) {
        sizes.push_back(static_cast<int32_t>(c.size()));
        // The length pushed above is the full one, but at most four records are detailed. A chain
        // thus adds 9 values at most, and the whole list stays within 45.
        for (std::size_t k = 0; k < c.size() && k < 4; ++k) {
            sizes.push_back(c.records[k].n);
            sizes.push_back(c.records[k].classCount);
        }
    };
    chain(st.samples);
    chain(st.factor1);
    chain(st.factor2);
    for (const auto* qual : {&st.tables, &st.modalityLists}) {
        sizes.push_back(static_cast<int32_t>(qual->size()));
        for (std::size_t k = 0; k < qual->size() && k < 4; ++k) {
            sizes.push_back(qual->records[k].nObs);
            sizes.push_back(qual->records[k].m);
        }
    }
    return sizes;
}

// One analysis of each family, each starting its own chains as a host's dialog does
// (append = 0); every figure it answers goes into the list.
std::vector<double> analysis() {
    // The inputs below are constants, so the list depends on nothing but the library and the state
    // it starts from. The order of the pushes is part of the result.
    std::vector<double> out;
    const double x[] = {4.17, 5.58, 5.18, 6.11, 4.5, 4.61, 5.17, 4.53, 5.33, 5.14, 3.1, 7.9};
    const double y[] = {4.81, 4.17, 4.41, 3.59, 5.87, 3.83, 6.03, 4.89, 4.32, 4.69};
    int32_t flag = 0;
    // The third argument 0 starts the chain and the 1 in the next call adds to it, so x becomes
    // sample 0 and y sample 1. The calls below rely on these positions.
    out.push_back(InitData(x, 12, 0, &flag));
    out.push_back(InitData(y, 10, 1, &flag));
    for (int32_t i = 0; i < 2; ++i) {
        for (double (*statistic)(int32_t) : {RetM, RetVar, RetSd, RetCV, RetSEM, RetMed, RetQ25, RetQ75, RetMin,
                                              RetMax, RetPas})
            out.push_back(statistic(i));
        out.push_back(RetK(i));
    }
    // The arrays have fixed room, so x must not be changed to a series with more than 16 classes.
    // The 6 entries of d and a match the 6 passed to CalW, half of the 12 values of x.
    double bounds[16] = {}, d[6] = {}, a[6] = {};
    int32_t counts[16] = {};
    CalculSDBOEO(bounds, counts, 0);
    // RetK(0) limits the copy to the classes in use, so the unused tail of the 16 entries stays
    // out of the list.
    out.insert(out.end(), bounds, bounds + RetK(0));
    out.insert(out.end(), counts, counts + RetK(0));
    out.push_back(RetAsy(0));
    out.push_back(RetAp(0));
    out.push_back(RetMaxOutUp(1.5, 0, 0, 1));
    out.push_back(RetMinOutLo(1.5, 0, 0, 1));
    out.push_back(RetNExtUp(1.5, 0, 1, 1));
    out.push_back(RetNOutUp(0, 1));
    out.push_back(CalW(d, a, 6, 0));
    out.insert(out.end(), d, d + 6);
    out.push_back(ClTMT(5));
    out.push_back(CmpM());
    // 12 and 10 are the sizes of x and y and must follow them if the data changes.
    out.push_back(HVar(12, 10));
    out.push_back(ClVF(2));
    out.push_back(ClVR(2, 0, 0));
    out.push_back(Bartlett(2));

    out.push_back(InitDataQ(4, 2, 0, &flag));
    out.push_back(InitDataQ(3, 2, 1, &flag));
    const char* const labels[] = {"A", "B", "A", "A", "B", "B", "A"};
    // Seven labels fill two tables: s from 0 to 3 goes to positions 0 to 3 of table 0, and s from
    // 4 to 6 to positions 0 to 2 of table 1. Table 0 thus holds three A and one B, table 1 one A
    // and two B.
    for (int32_t s = 0; s < 7; ++s) InitTabQ(labels[s], s < 4 ? s : s - 4, s < 4 ? 0 : 1);
    InitMod(2, 0);
    InitTabMod("A", 0, 0);
    InitTabMod("B", 1, 0);
    int32_t obsA[2] = {}, obsB[2] = {}, totals[2] = {};
    out.push_back(CalEOQ(obsA, obsB, totals));
    out.insert(out.end(), {double(obsA[0]), double(obsA[1]), double(obsB[0]), double(obsB[1])});
    out.push_back(CalChi2Q(1));
    // The first four arguments 3, 1, 1, 2 are the A and B counts of the two tables loaded above.
    out.push_back(CalFisher(3, 1, 1, 2, 2));
    return out;
}

}  // namespace

// The reset function appears twice: as the hook that gives a program its fresh state, and as a
// template argument beside analysis, whose figures are tied to that same state.
const fuzz::Hooks fuzz::hooks{"ZTKBase", &::base::resetState, &loadedSizes,
                              &fuzz::figuresAsOnAFreshState<&analysis, &::base::resetState>};
