// Observed and expected counts of qualitative tables, and the chi-square sum over them.
// A term is (O - E)^2 / E, or (|O - E| - 0.5)^2 / E under Yates's correction. It is
// infinite when E = 0 < O, and 0 for a modality that has neither an expected nor an
// observed count: such a modality carries no information, and 0/0 would turn the
// whole sum into NaN.
#include "chi_square.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "ZTKBase.h"
#include "counting.h"
#include "frame/walks.h"

namespace base {
namespace {

constexpr double kSmallExpected = ZTK_YATES_EXPECTED_BELOW;

// A table whose observed and expected counts have room for M modalities.
bool holds(const QualTable* table, std::size_t M) {
    return table != nullptr && table->m >= 0 && static_cast<std::size_t>(table->m) >= M &&
           table->observed.size() >= M && table->expected.size() >= M;
}

std::span<const LabelSlot> modalitiesOf(const QualTable& list) {
    return {list.labels.data(), static_cast<std::size_t>(list.m)};
}

// The observation labels of a table, or nothing when it has fewer slots than nObs.
std::optional<std::span<const LabelSlot>> observationsOf(const QualTable& table) {
    if (table.nObs < 0 || table.labels.size() < static_cast<std::size_t>(table.nObs)) return std::nullopt;
    return std::span<const LabelSlot>(table.labels.data(), static_cast<std::size_t>(table.nObs));
}

// The running total once counts are added, or nothing when it would pass INT32_MAX.
std::optional<int32_t> grownTotal(int32_t total, std::span<const int32_t> counts) {
    int64_t sum = total;
    for (int32_t c : counts) sum += c;
    if (sum > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(sum);
}

bool nonNegative(const int32_t* values, std::size_t n) {
    for (std::size_t j = 0; j < n; ++j)
        if (values[j] < 0) return false;
    return true;
}

// total x size / n. The product is formed in 64 bits: 40,000 x 60,000 already
// overflows 32, and sheet-sized tables reach that.
double expectedCount(int32_t total, int32_t size, int32_t n) {
    return static_cast<double>(int64_t{total} * size) / n;
}

double term(double observed, double expected, bool corrected) {
    if (expected == 0) return observed == 0 ? 0.0 : std::numeric_limits<double>::infinity();
    const double gap = corrected ? std::fabs(observed - expected) - 0.5 : observed - expected;
    return gap * gap / expected;
}

// Stores counts as the observed counts of a table and its grown running total.
void record(QualTable& table, std::span<const int32_t> counts, int32_t total) {
    std::copy(counts.begin(), counts.end(), table.observed.begin());
    table.total = total;
}

// Stores the counts of tables A and B with their grown totals, writes the column
// totals (and the counts into obsA and obsB when given) and returns the sum of the two
// totals; nothing is written when a total would pass INT32_MAX.
std::optional<int32_t> storeTwoTables(QualTable& a, QualTable& b, std::span<const int32_t> countA,
                                      std::span<const int32_t> countB, int32_t* obsA, int32_t* obsB,
                                      int32_t* totals) {
    for (std::size_t j = 0; j < countA.size(); ++j)
        if (int64_t{countA[j]} + countB[j] > INT32_MAX) return std::nullopt;
    const auto totalA = grownTotal(a.total, countA);
    const auto totalB = grownTotal(b.total, countB);
    if (!totalA || !totalB || int64_t{*totalA} + *totalB > INT32_MAX) return std::nullopt;
    for (std::size_t j = 0; j < countA.size(); ++j) {
        if (obsA != nullptr) obsA[j] = countA[j];
        if (obsB != nullptr) obsB[j] = countB[j];
        totals[j] = countA[j] + countB[j];
    }
    record(a, countA, *totalA);
    record(b, countB, *totalB);
    return *totalA + *totalB;
}

}  // namespace

std::optional<int32_t> countTwoTables(int32_t* obsA, int32_t* obsB, int32_t* totals) {
    const QualTable* list = currentModalityList();
    QualTable* a = tableFromCursor(0);
    QualTable* b = tableFromCursor(1);
    if (obsA == nullptr || obsB == nullptr || totals == nullptr || list == nullptr) return std::nullopt;
    const auto M = static_cast<std::size_t>(list->m);
    if (!holds(a, M) || !holds(b, M)) return std::nullopt;
    const auto labelsA = observationsOf(*a);
    const auto labelsB = observationsOf(*b);
    if (!labelsA || !labelsB) return std::nullopt;
    std::vector<int32_t> countA, countB;
    countA.resize(M);
    countB.resize(M);
    const ModalityIndex index(modalitiesOf(*list));
    index.count(*labelsA, countA);
    index.count(*labelsB, countB);
    return storeTwoTables(*a, *b, countA, countB, obsA, obsB, totals);
}

std::optional<int32_t> enterTwoTables(const int32_t* obsA, const int32_t* obsB, int32_t* totals) {
    QualTable* a = tableFromCursor(0);
    QualTable* b = tableFromCursor(1);
    if (obsA == nullptr || obsB == nullptr || totals == nullptr || a == nullptr || a->m <= 0) return std::nullopt;
    const auto m = static_cast<std::size_t>(a->m);
    if (!holds(a, m) || !holds(b, m) || !nonNegative(obsA, m) || !nonNegative(obsB, m)) return std::nullopt;
    std::vector<int32_t> countA, countB;
    countA.assign(obsA, obsA + m);
    countB.assign(obsB, obsB + m);
    return storeTwoTables(*a, *b, countA, countB, nullptr, nullptr, totals);
}

bool expectTwoTables(double* expA, double* expB, const int32_t* totals, int32_t nA, int32_t nB, int32_t n) {
    const QualTable* list = currentModalityList();
    QualTable* a = tableFromCursor(0);
    QualTable* b = tableFromCursor(1);
    if (expA == nullptr || expB == nullptr || totals == nullptr || list == nullptr || n <= 0 || nA < 0 || nB < 0)
        return false;
    const auto M = static_cast<std::size_t>(list->m);
    if (!holds(a, M) || !holds(b, M) || !nonNegative(totals, M)) return false;
    for (std::size_t j = 0; j < M; ++j) {
        const int32_t total = totals[j];
        expA[j] = a->expected[j] = expectedCount(total, nA, n);
        expB[j] = b->expected[j] = expectedCount(total, nB, n);
    }
    return true;
}

double chiSquareTwoTables(int32_t mode) {
    const QualTable* list = currentModalityList();
    const QualTable* a = tableFromCursor(0);
    const QualTable* b = tableFromCursor(1);
    if (list == nullptr) return 0;
    const auto M = static_cast<std::size_t>(list->m);
    if (!holds(a, M) || !holds(b, M)) return 0;
    // Table B's expected counts are not consulted: with M = 2 they fall below 5 only
    // where table A's already do.
    const bool corrected = M == 2 && (a->expected[0] < kSmallExpected || a->expected[1] < kSmallExpected);
    double chi2 = 0;
    for (std::size_t j = 0; j < M; ++j) {
        if (mode == 1)
            chi2 += term(a->observed[j], a->expected[j], corrected) + term(b->observed[j], b->expected[j], corrected);
        else
            chi2 += term(b->observed[j], a->observed[j], corrected);  // table A holds the given counts
    }
    return chi2;
}

std::optional<int32_t> countTable(int32_t* obs, int32_t t) {
    const QualTable* list = currentModalityList();
    QualTable* table = tableFromCursor(t);
    if (obs == nullptr || list == nullptr) return std::nullopt;
    const auto M = static_cast<std::size_t>(list->m);
    if (!holds(table, M)) return std::nullopt;
    const auto labels = observationsOf(*table);
    if (!labels) return std::nullopt;
    std::vector<int32_t> counts;
    counts.resize(M);
    ModalityIndex(modalitiesOf(*list)).count(*labels, counts);
    const auto total = grownTotal(table->total, counts);
    if (!total) return std::nullopt;
    std::copy(counts.begin(), counts.end(), obs);
    record(*table, counts, *total);
    return counts[M - 1];
}

bool expectTable(double* expected, const int32_t* totals, int32_t nT, int32_t n, int32_t t) {
    const QualTable* list = currentModalityList();
    QualTable* table = tableFromCursor(t);
    if (expected == nullptr || totals == nullptr || list == nullptr || n <= 0 || nT < 0) return false;
    const auto M = static_cast<std::size_t>(list->m);
    if (!holds(table, M) || !nonNegative(totals, M)) return false;
    for (std::size_t j = 0; j < M; ++j) expected[j] = table->expected[j] = expectedCount(totals[j], nT, n);
    return true;
}

double chiSquareTables() {
    const QualTable* list = currentModalityList();
    const auto& tables = state().tables;
    if (list == nullptr || tables.cursor >= tables.size()) return 0;
    const auto M = static_cast<std::size_t>(list->m);
    const std::span<const QualTable> from(tables.records.data() + tables.cursor, tables.size() - tables.cursor);
    bool corrected = false;
    for (const QualTable& table : from) {
        if (!holds(&table, M)) return 0;
        for (std::size_t j = 0; j < M; ++j) corrected = corrected || table.expected[j] < kSmallExpected;
    }
    double chi2 = 0;
    for (const QualTable& table : from)
        for (std::size_t j = 0; j < M; ++j) chi2 += term(table.observed[j], table.expected[j], corrected);
    return chi2;
}

}  // namespace base
