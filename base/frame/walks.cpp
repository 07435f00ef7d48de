// The walks over the sample, table and modality-list chains.
#include "walks.h"

namespace base {

Sample* sampleAt(int32_t i) { return recordAt(state().samples, i); }

Sample* walkTo(int32_t i) {
    Sample* s = sampleAt(i);
    // Runs only once the record is known to exist, so a failed walk leaves the cursor alone.
    // Negative i clamps to 0 as in recordAt.
    if (s != nullptr) state().placeSampleCursor(SampleChainId::samples, i <= 0 ? 0 : static_cast<std::size_t>(i));
    return s;
}

SamplePlace findBySelector(int32_t set, int32_t i) {
    BaseState& st = state();
    SampleChainId chain = st.sampleCursorChain;
    std::size_t start = st.sampleChain(chain).cursor;
    if (set == 1 || set == 2 || set == 3) {
        chain = set == 1 ? SampleChainId::samples : set == 2 ? SampleChainId::factor1 : SampleChainId::factor2;
        start = 0;
    }
    auto& records = st.sampleChain(chain).records;
    // Comparing links with the records left after start avoids a sum that could wrap. With 5
    // records and start 3, i = 1 reaches position 4, while i = 2 is refused because only 2 records
    // remain.
    const std::size_t links = i <= 0 ? 0 : static_cast<std::size_t>(i);
    // A cursor left past its chain by a rebuild of that chain reaches nothing.
    const bool inside = start < records.size() && links < records.size() - start;
    const std::size_t position = inside ? start + links : start;
    return {chain, position, inside ? &records[position] : nullptr};
}

QualTable* tableFromCursor(int32_t t) {
    auto& tables = state().tables;
    if (tables.cursor >= tables.size()) return nullptr;
    const std::size_t links = t <= 0 ? 0 : static_cast<std::size_t>(t);
    // The subtraction cannot wrap below zero, since the cursor was just checked to lie inside the
    // chain.
    if (links >= tables.size() - tables.cursor) return nullptr;
    return &tables.records[tables.cursor + links];
}

const QualTable* currentModalityList() {
    const auto& lists = state().modalityLists;
    if (lists.cursor >= lists.size()) return nullptr;
    const QualTable& list = lists.records[lists.cursor];
    // A list with fewer labels than m also answers null, so callers can index labels up to m - 1.
    return list.m > 0 && list.labels.size() >= static_cast<std::size_t>(list.m) ? &list : nullptr;
}

}  // namespace base
