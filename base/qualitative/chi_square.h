// Frequency tables of qualitative series and their chi-square statistics. Table A is
// the table under the table cursor, table B the one after it; the M modalities are the
// labels of the list under the modality-list cursor. Every function refuses a call
// outside the host's limits: it changes nothing and returns no value (or false, or 0
// for a statistic). Refused: a null array, no modality list (M = 0), a missing table,
// a table with fewer than M modality slots, a negative count or table size, a grand
// total n <= 0, and a running total that would pass INT32_MAX.
#pragma once

#include <cstdint>
#include <optional>

namespace base {

// Counts tables A and B by modality into obsA, obsB and A's and B's observed counts,
// with totals[j] = obsA[j] + obsB[j], and adds the counts to both running totals.
// Returns the total of A plus the total of B. Each array holds M entries.
std::optional<int32_t> countTwoTables(int32_t* obsA, int32_t* obsB, int32_t* totals);

// The same from counts the host already has, over table A's own m modality slots
// (the arrays hold that many entries); no modality list is needed.
std::optional<int32_t> enterTwoTables(const int32_t* obsA, const int32_t* obsB, int32_t* totals);

// Expected counts totals[j] nA / n and totals[j] nB / n, into the arrays and the
// expected counts of tables A and B.
bool expectTwoTables(double* expA, double* expB, const int32_t* totals, int32_t nA, int32_t nB, int32_t n);

// Mode 1: the chi-square of the 2 x M table A, B. Any other mode: the chi-square of
// the observed counts of B against the given counts of A. Yates's correction is on
// when M = 2 and an expected count stored in table A is below 5.
double chiSquareTwoTables(int32_t mode);

// Counts table t of the chain from table A (t <= 0: table A itself) into obs and its
// observed counts, and adds them to its running total. Returns the count of the last
// modality.
std::optional<int32_t> countTable(int32_t* obs, int32_t t);

// Expected counts totals[j] nT / n of table t from table A.
bool expectTable(double* expected, const int32_t* totals, int32_t nT, int32_t n, int32_t t);

// The chi-square of the tables from table A to the end of the chain, with Yates's
// correction when any of their expected counts is below 5.
double chiSquareTables();

}  // namespace base
