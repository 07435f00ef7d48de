// Counting of observation labels by modality. A label counts for modality j when it
// equals label j of the list byte for byte, case included, up to its NUL. The
// modality labels are hashed once, so a table costs one lookup per observation
// instead of one comparison per observation and modality.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frame/state.h"

namespace base {

class ModalityIndex {
public:
    // Indexes the labels of a modality list, which must outlive the index. Throws
    // std::bad_alloc.
    explicit ModalityIndex(std::span<const LabelSlot> modalities);

    // counts[j] = the number of labels equal to modality j, for every modality; a
    // label that matches none is counted nowhere, and modalities with the same label
    // get the same count. Throws std::bad_alloc.
    void count(std::span<const LabelSlot> labels, std::span<int32_t> counts) const;

private:
    struct Bucket {
        uint64_t hash;
        int32_t label;  // index into labels_, -1 for an empty bucket
    };
    struct Distinct {
        const char* text;
        std::size_t length;
    };

    int32_t find(const char* text, std::size_t length, uint64_t hash) const;

    std::vector<Distinct> labels_;       // the distinct modality labels
    std::vector<int32_t> labelOf_;       // modality j -> its distinct label
    std::vector<Bucket> buckets_;        // open addressing, a power of two at least twice labels_
};

}  // namespace base
