// Lengths of the caller-owned arrays of ZTKBase, read from the state before a call as
// a host knows them from what it loaded: n of a sample, its class count (RetK), the
// modality count of the current list, the modality slots of table A. A sample or
// table that does not exist has length 0.
#pragma once

#include <cstdint>

namespace fuzz::base_contract {

int64_t sampleSize(int32_t i);
int64_t classCount(int32_t i);
int64_t modalityCount();
int64_t tableModalities();
// The frequency table that CalculSDBOEOter expands: its class count and the length of
// the series it stands for.
int64_t classesToExpand();
int64_t expandedSize(int32_t mode);
// N of the first k samples pooled (the rank tests of several groups).
int64_t pooledSize(int32_t k);
// The treatment count k of the last Friedman block, which its rank lookup reads.
int64_t friedmanTreatments();
// The column count ncol of the least-squares problem that startup began (0 before it):
// the length of the rows includ and hdiag read and of the flags sing writes.
int64_t kernelColumns();
// The modality count M of the list k links after the modality-list cursor (k <= 0:
// the list under it), which ClEOLog writes; 0 when there is no such list.
int64_t modalityCountAfter(int32_t k);

}  // namespace fuzz::base_contract
