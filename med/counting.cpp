// Label counts: every comparison is exact byte equality of NUL-terminated labels.
#include "counting.h"

#include <algorithm>

#include "loaders.h"

namespace med {
namespace {

// Resolves a modality number to its label through the modality lists and counts the observations
// whose table label equals it. Each public function first looks up the records it needs without
// moving a cursor and answers nullopt if one is missing, so a refusal stays distinct from a count
// of 0. countCrossed and countThreshold match two records by observation index, so both must be
// loaded in the same observation order.
const LabelSlot* modalityLabel(const ModalityList* list, int32_t modality) {
    if (list == nullptr || modality < 0 || static_cast<std::size_t>(modality) >= list->labels.size()) return nullptr;
    return &list->labels[static_cast<std::size_t>(modality)];
}

int32_t countEqual(const QualTable& table, const LabelSlot& label) {
    return static_cast<int32_t>(std::count_if(table.labels.begin(), table.labels.end(),
                                              [&](const LabelSlot& l) { return sameLabel(l, label); }));
}

}  // namespace

std::optional<int32_t> countModality(int32_t k, int32_t modality) {
    const LabelSlot* label = modalityLabel(modalityListAt(k), modality);
    if (label == nullptr || tableAt(k) == nullptr) return std::nullopt;
    // The cursors move only after both lookups have succeeded, so a refused call leaves them where
    // they were.
    walkModalityList(k);
    return countEqual(*walkTable(k), *label);
}

std::optional<int32_t> countLabel(const char* label, int32_t k) {
    if (label == nullptr || tableAt(k) == nullptr) return std::nullopt;
    return countEqual(*walkTable(k), toSlot(label));
}

std::optional<int32_t> countCrossed(int32_t i, int32_t j) {
    const LabelSlot* first = modalityLabel(modalityListAt(0), i);
    const LabelSlot* second = modalityLabel(modalityListAt(1), j);
    const QualTable* t0 = tableAt(0);
    const QualTable* t1 = tableAt(1);
    if (first == nullptr || second == nullptr || t0 == nullptr || t1 == nullptr) return std::nullopt;
    // Observations beyond the end of the shorter table have no partner and are left out: tables of
    // 10 and 8 labels are compared over 8 pairs.
    const std::size_t n = std::min(t0->labels.size(), t1->labels.size());
    int32_t count = 0;
    for (std::size_t o = 0; o < n; ++o)
        if (sameLabel(t0->labels[o], *first) && sameLabel(t1->labels[o], *second)) ++count;
    return count;
}

std::optional<int32_t> countThreshold(int32_t modality, int32_t strict, double threshold, int32_t direction,
                                      int32_t k, int32_t paired) {
    if (k < 0 || k > kSheetRows) return std::nullopt;
    // The range of k is checked before it is doubled. With paired equal to 1, sample 3 goes with
    // table and list 6; otherwise all three share the index k.
    const int32_t t = paired == 1 ? 2 * k : k;
    const LabelSlot* label = modalityLabel(modalityListAt(t), modality);
    const Sample* sample = sampleAt(k);
    const QualTable* table = tableAt(t);
    if (label == nullptr || sample == nullptr || table == nullptr) return std::nullopt;
    walkSample(k);
    walkTable(t);
    walkModalityList(t);
    // Changing strict alone gives the opposite test: with direction 0 and threshold 5, a value of
    // 5 passes for strict 0 and fails for strict 1. Other codes let no value pass.
    auto passes = [&](double v) {
        if (strict == 0 && direction == 0) return v <= threshold;
        if (strict == 0 && direction == 1) return v >= threshold;
        if (strict == 1 && direction == 0) return v > threshold;
        if (strict == 1 && direction == 1) return v < threshold;
        return false;
    };
    const std::size_t n = std::min(table->labels.size(), sample->entered.size());
    int32_t count = 0;
    for (std::size_t o = 0; o < n; ++o)
        if (sameLabel(table->labels[o], *label) && passes(sample->entered[o])) ++count;
    return count;
}

}  // namespace med
