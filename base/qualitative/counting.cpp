// Hashed counting of labels: FNV-1a over the bytes up to the NUL, and linear probing
// over the distinct modality labels.
#include "counting.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace base {
namespace {

struct Key {
    std::size_t length;
    uint64_t hash;
};

// One pass over the label finds its length and its hash (FNV-1a, then mixed so that
// the low bits that pick a bucket depend on every byte). A slot without a NUL (none
// that a loader fills) ends at its last byte.
Key keyOf(const LabelSlot& slot) {
    uint64_t h = 14695981039346656037ull;
    std::size_t n = 0;
    for (; n < kLabelSlot && slot[n] != '\0'; ++n) {
        h ^= static_cast<unsigned char>(slot[n]);
        h *= 1099511628211ull;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return {n, h};
}

}  // namespace

ModalityIndex::ModalityIndex(std::span<const LabelSlot> modalities) {
    buckets_.assign(std::bit_ceil(std::max<std::size_t>(4, 2 * modalities.size())), Bucket{0, -1});
    labelOf_.reserve(modalities.size());
    const std::size_t mask = buckets_.size() - 1;
    for (const LabelSlot& slot : modalities) {
        const Key key = keyOf(slot);
        int32_t label = find(slot.data(), key.length, key.hash);
        if (label < 0) {
            label = static_cast<int32_t>(labels_.size());
            labels_.push_back({slot.data(), key.length});
            std::size_t b = static_cast<std::size_t>(key.hash) & mask;
            while (buckets_[b].label >= 0) b = (b + 1) & mask;
            buckets_[b] = {key.hash, label};
        }
        labelOf_.push_back(label);
    }
}

int32_t ModalityIndex::find(const char* text, std::size_t length, uint64_t hash) const {
    const std::size_t mask = buckets_.size() - 1;
    // At most half of the buckets are used, so an empty one ends every probe.
    for (std::size_t b = static_cast<std::size_t>(hash) & mask;; b = (b + 1) & mask) {
        const Bucket& bucket = buckets_[b];
        if (bucket.label < 0) return -1;
        if (bucket.hash != hash) continue;
        const Distinct& d = labels_[static_cast<std::size_t>(bucket.label)];
        if (d.length == length && std::memcmp(d.text, text, length) == 0) return bucket.label;
    }
}

void ModalityIndex::count(std::span<const LabelSlot> labels, std::span<int32_t> counts) const {
    std::vector<int32_t> tally(labels_.size(), 0);
    for (const LabelSlot& slot : labels) {
        const Key key = keyOf(slot);
        const int32_t label = find(slot.data(), key.length, key.hash);
        if (label >= 0) ++tally[static_cast<std::size_t>(label)];
    }
    for (std::size_t j = 0; j < labelOf_.size() && j < counts.size(); ++j)
        counts[j] = tally[static_cast<std::size_t>(labelOf_[j])];
}

}  // namespace base
