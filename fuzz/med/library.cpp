// ZTKMed as the fuzzer sees it: the fresh state of each program, the sizes of what is
// loaded for the integer generators, and the lengths a truthful host allocates.
#include "contract.h"

#include "../harness/program.h"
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

}  // namespace

const fuzz::Hooks fuzz::hooks{"ZTKMed", &::med::resetState, &loadedSizes};
