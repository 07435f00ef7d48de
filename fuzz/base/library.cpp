// ZTKBase as the fuzzer sees it: the fresh state of each program, the sizes of what is
// loaded for the integer generators, and the lengths a truthful host allocates.
#include "contract.h"

#include "../harness/program.h"

#include <algorithm>
#include <cmath>

#include "frame/state.h"
#include "frame/walks.h"

namespace fuzz::base_contract {

int64_t sampleSize(int32_t i) {
    const ::base::Sample* s = ::base::sampleAt(i);
    return s != nullptr ? s->n : 0;
}

int64_t classCount(int32_t i) {
    const ::base::Sample* s = ::base::sampleAt(i);
    return s != nullptr ? s->classCount : 0;
}

int64_t modalityCount() {
    const ::base::QualTable* list = ::base::currentModalityList();
    return list != nullptr ? list->m : 0;
}

int64_t tableModalities() {
    const ::base::QualTable* table = ::base::tableFromCursor(0);
    return table != nullptr ? table->m : 0;
}

int64_t classesToExpand() {
    const auto& records = ::base::state().samples.records;
    return static_cast<int64_t>(records.front().entered.size());
}

int64_t expandedSize(int32_t mode) {
    // The series the frequency table stands for: the sum of its whole counts.
    const auto& records = ::base::state().samples.records;
    const std::size_t countSample = mode == 2 ? 2 : 1;
    if (records.size() <= countSample) return 0;
    const std::size_t k = records.front().entered.size();
    const auto& tally = records[countSample].entered;
    int64_t total = 0;
    for (std::size_t j = 0; j < k && j < tally.size(); ++j) {
        const double c = std::trunc(tally[j]);
        if (c > 0 && c <= INT32_MAX) total += static_cast<int64_t>(c);
    }
    return total;
}

}  // namespace fuzz::base_contract

namespace {

std::vector<int32_t> loadedSizes() {
    const ::base::BaseState& st = ::base::state();
    std::vector<int32_t> sizes;
    auto chain = [&](const auto& c) {
        sizes.push_back(static_cast<int32_t>(c.size()));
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

}  // namespace

const fuzz::Hooks fuzz::hooks{"ZTKBase", &::base::resetState, &loadedSizes};
