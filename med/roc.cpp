// ROC areas and their standard errors after Hanley and McNeil (1982), and the comparison
// of two correlated areas with the correlation of Hanley and McNeil (1983).
#include "roc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "diagnostic.h"
#include "loaders.h"
#include "tables/hanley_mcneil.h"

namespace med {
namespace {

// Status of each subject: 0 for the first label of the list, 1 for the second, -1 else.
std::vector<int8_t> statusOf(const QualTable& table, const ModalityList& list, std::size_t n) {
    // Every subject starts at -1, so a label matching neither status stays excluded. The first
    // label is tested first and wins if both entries are equal. Callers cap n at the table's label
    // count, since labels[i] is read unchecked.
    std::vector<int8_t> status(n, -1);
    if (list.labels.empty()) return status;  // a list never loaded has no status label
    const bool hasSecond = list.labels.size() >= 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (sameLabel(table.labels[i], list.labels[0]))
            status[i] = 0;
        else if (hasSecond && sameLabel(table.labels[i], list.labels[1]))
            status[i] = 1;
    }
    return status;
}

// Counts are kept as double because they go straight into the products and quotient of the
// standard error.
struct GroupSizes {
    double first = 0;
    double second = 0;
};

// Follows the matching rule of statusOf but counts the whole table, with no cut to the length of a
// paired series. An empty list gives 0 and 0.
GroupSizes groupSizes(const QualTable& table, const ModalityList& list) {
    GroupSizes g;
    if (list.labels.empty()) return g;
    const bool hasSecond = list.labels.size() >= 2;
    for (const LabelSlot& label : table.labels) {
        if (sameLabel(label, list.labels[0]))
            g.first += 1;
        else if (hasSecond && sameLabel(label, list.labels[1]))
            g.second += 1;
    }
    return g;
}

double hanleyMcNeilSe(double a, double q1, double q2, double m, double o) {
    return std::sqrt(((q1 - a * a) * (m - 1) + a * (1 - a) + (q2 - a * a) * (o - 1)) / (m * o));
}

// Slot 0 starts a new pair; the area of a slot adds onto what it holds.
RocResults startSlot(int32_t test) {
    // Returns a copy: callers fill it in and write it back whole at their end. For slot 1 the copy
    // carries the results of slot 0 along, which compareAreas needs.
    return test == 0 ? RocResults{} : state().roc;
}

// Position of each subject's label in the list (first occurrence), -1 when absent.
std::vector<int32_t> categoriesOf(const QualTable& table, const ModalityList& list, std::size_t n) {
    // The keys are views into the list's own label slots, so the list must stay unchanged while
    // the map lives. Each view ends at the first NUL, so bytes after it play no part in the match.
    std::unordered_map<std::string_view, int32_t> position;
    position.reserve(list.labels.size());
    // emplace leaves an existing key alone, which is what keeps the first occurrence of a repeated
    // label.
    for (std::size_t j = 0; j < list.labels.size(); ++j)
        position.emplace(std::string_view(list.labels[j].data()), static_cast<int32_t>(j));
    std::vector<int32_t> category(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const auto it = position.find(std::string_view(table.labels[i].data()));
        if (it != position.end()) category[i] = it->second;
    }
    return category;
}

// Pearson's r of two equal-length series paired by position.
double pearson(const Sample& x, const Sample& y) {
    double sxy = 0;
    for (std::size_t i = 0; i < x.entered.size(); ++i) sxy += (x.entered[i] - x.mean) * (y.entered[i] - y.mean);
    // An ssd of 0 makes the quotient non-finite; compareAreas tests for that rather than this
    // function.
    return sxy / std::sqrt(x.ssd * y.ssd);
}

// An empty series skips computeStatistics and stays a default Sample.
Sample sampleOf(const std::vector<double>& values) {
    Sample s;
    if (!values.empty()) core::computeStatistics(s, values);
    return s;
}

// Mean of Pearson's r among first-label and among second-label subjects; the four
// split series become samples 2 to 5.
std::optional<double> pearsonBetweenTests() {
    const QualTable* table = tableAt(0);
    const ModalityList* list = modalityListAt(0);
    const Sample* test0 = sampleAt(0);
    const Sample* test1 = sampleAt(1);
    // The size check matters for the resize to 2 below: it must only ever cut the chain, not add
    // blank samples to it.
    if (table == nullptr || list == nullptr || test0 == nullptr || test1 == nullptr ||
        state().samples.records.size() < 2)
        return std::nullopt;
    const std::size_t n = std::min({table->labels.size(), test0->entered.size(), test1->entered.size()});
    const auto status = statusOf(*table, *list, n);
    std::vector<double> split[4];
    for (std::size_t i = 0; i < n; ++i) {
        if (status[i] < 0) continue;
        // Status 0 fills series 0 (first test) and 1 (second test), status 1 fills series 2 and 3.
        // Both values of a subject are pushed together, so each pair of series stays aligned for
        // pearson.
        const std::size_t g = static_cast<std::size_t>(status[i]) * 2;
        split[g].push_back(test0->entered[i]);
        split[g + 1].push_back(test1->entered[i]);
    }
    std::vector<Sample> records;
    for (const auto& values : split) records.push_back(sampleOf(values));
    const double r = (pearson(records[0], records[1]) + pearson(records[2], records[3])) / 2;
    // The last read of test0 and test1 is behind us: growing the chain may move its samples and
    // leave such pointers dangling.
    auto& chain = state().samples.records;
    chain.reserve(2 + records.size());  // the only step that may throw, before any change
    // Cutting back to the two tests drops the split series of an earlier call, so repeated calls
    // do not lengthen the chain.
    chain.resize(2);
    for (auto& s : records) chain.push_back(std::move(s));
    return r;
}

// Kendall's tau-b of paired categories (x, y), 0 <= x, y < k: S counted with a Fenwick
// tree over y while the subjects are taken in ascending x, O(n log k).
double tauB(const std::vector<std::pair<int32_t, int32_t>>& pairs, int32_t k) {
    const auto size = static_cast<std::size_t>(k);
    std::vector<std::vector<int32_t>> byX(size);
    std::vector<double> rowTotal(size, 0), colTotal(size, 0);
    for (const auto& [x, y] : pairs) {
        byX[static_cast<std::size_t>(x)].push_back(y);
        rowTotal[static_cast<std::size_t>(x)] += 1;
        colTotal[static_cast<std::size_t>(y)] += 1;
    }
    // Fenwick tree with 1-based positions: category y is counted at position y + 1, hence the
    // extra entry.
    std::vector<int64_t> tree(size + 1, 0);
    auto below = [&](int32_t y) {  // earlier subjects with a category < y
        int64_t s = 0;
        // i &= i - 1 clears the lowest set bit. below(6) adds tree[6] (categories 4 and 5), then
        // tree[4] (categories 0 to 3).
        for (auto i = static_cast<std::size_t>(y); i > 0; i &= i - 1) s += tree[i];
        return s;
    };
    int64_t seen = 0;
    double s = 0;
    for (std::size_t x = 0; x < size; ++x) {
        // All subjects of one x are queried before any of them enters the tree. Merging the two
        // loops would count pairs tied in x.
        for (int32_t y : byX[x]) {
            const int64_t lower = below(y);
            // Subtracting below(y + 1) rather than below(y) leaves ties in y out of both counts.
            const int64_t higher = seen - below(y + 1);
            s += static_cast<double>(lower - higher);
        }
        for (int32_t y : byX[x]) {
            // i & (~i + 1) isolates the lowest set bit, so position 6 updates 6, then 8, and so on
            // up to size.
            for (auto i = static_cast<std::size_t>(y) + 1; i <= size; i += i & (~i + 1)) ++tree[i];
            ++seen;
        }
    }
    double r = 0, c = 0;
    for (std::size_t j = 0; j < size; ++j) {
        // Sums t(t - 1), twice the number of tied pairs, hence the halving below.
        r += rowTotal[j] * (rowTotal[j] - 1);
        c += colTotal[j] * (colTotal[j] - 1);
    }
    const double n = static_cast<double>(pairs.size());
    const double pairsAll = n * (n - 1) / 2;
    // For (0,0), (0,1), (1,1): S = 1, there are 3 pairs, one tied in x and one in y, so tau-b = 1
    // / sqrt(2 * 2) = 0.5. With no pairs, or one variable wholly tied, this is 0/0 and yields NaN.
    return s / std::sqrt((pairsAll - r / 2) * (pairsAll - c / 2));
}

// Status comes from table 0 alone, and list 1 orders the categories of both tests, so their
// positions are comparable.
std::optional<double> kendallBetweenTests() {
    const QualTable* status = tableAt(0);
    const ModalityList* statusList = modalityListAt(0);
    const QualTable* test0 = tableAt(1);
    const QualTable* test1 = tableAt(3);
    const ModalityList* categories = modalityListAt(1);
    if (status == nullptr || statusList == nullptr || test0 == nullptr || test1 == nullptr || categories == nullptr)
        return std::nullopt;
    const std::size_t n = std::min({status->labels.size(), test0->labels.size(), test1->labels.size()});
    const auto group = statusOf(*status, *statusList, n);
    const auto x = categoriesOf(*test0, *categories, n);
    const auto y = categoriesOf(*test1, *categories, n);
    // One set of pairs per status label; a subject needs a known status and a listed category in
    // both tests to enter.
    std::vector<std::pair<int32_t, int32_t>> pairs[2];
    for (std::size_t i = 0; i < n; ++i)
        if (group[i] >= 0 && x[i] >= 0 && y[i] >= 0) pairs[group[i]].emplace_back(x[i], y[i]);
    return (tauB(pairs[0], categories->m) + tauB(pairs[1], categories->m)) / 2;
}

// Column of the mean area in the Hanley-McNeil table, 0 below 0.7.
int32_t areaColumn(double meanArea) {
    // Lower limits of the columns, ascending: the column is the number of limits reached. A mean
    // area of 0.81 reaches five and gives column 5; NaN reaches none and gives 0.
    static constexpr double kFrom[] = {0.7, 0.725, 0.75, 0.775, 0.8, 0.825, 0.85, 0.875, 0.9, 0.925, 0.95, 0.975};
    int32_t column = 0;
    for (double from : kFrom)
        if (meanArea >= from) ++column;
    return column;
}

// This is Q1 + Q2 - 2A^2 with Q1 and Q2 derived from the area, as in areaFromPoints. Divided by a
// common group size it approximates the squared standard error; a = 0.8 gives 0.0978.
double areaVariance(double a) { return a / (2 - a) + 2 * a * a / (1 + a) - 2 * a * a; }

}  // namespace

std::optional<int32_t> classFrequencies(double* bounds, int32_t* countsFirst, int32_t* countsSecond) {
    const Sample* sample = sampleAt(0);
    const QualTable* table = tableAt(0);
    const ModalityList* list = modalityListAt(0);
    if (bounds == nullptr || countsFirst == nullptr || countsSecond == nullptr || sample == nullptr ||
        table == nullptr || list == nullptr || sample->n <= 0 || sample->classCount <= 0)
        return std::nullopt;
    const auto k = static_cast<std::size_t>(sample->classCount);
    const double min = sample->min, w = sample->classWidth;
    std::vector<double> lower(k);
    // Each limit is computed from min directly, so rounding does not build up from class to class.
    for (std::size_t i = 0; i < k; ++i) lower[i] = min + static_cast<double>(i) * w;
    const std::size_t n = std::min(table->labels.size(), sample->entered.size());
    const auto status = statusOf(*table, *list, n);
    std::vector<int32_t> first(k, 0), second(k, 0);
    for (std::size_t o = 0; o < n; ++o) {
        if (status[o] < 0) continue;
        const double v = sample->entered[o];
        // The class whose lower limit is the last one not above v; values at or past
        // the top limit join the last class. With a zero width every value is there.
        // The quotient gives the class up to rounding, which the limits then settle.
        if (v < min) continue;  // never for the values of sample 0
        std::size_t cls = k - 1;
        // With min 10, width 5 and 4 classes, 22 gives quotient 2 and lands in class 2, from 20 to
        // 25; 30 fails this test and stays in the last class.
        if (w > 0 && v < min + static_cast<double>(k) * w) {
            const double q = std::floor((v - min) / w);
            cls = !(q > 0) ? 0 : q >= static_cast<double>(k) ? k - 1 : static_cast<std::size_t>(q);
            while (cls > 0 && v < lower[cls]) --cls;
            while (cls + 1 < k && v >= lower[cls + 1]) ++cls;
        }
        (status[o] == 0 ? first : second)[cls] += 1;
    }
    // The caller's arrays are written only here, so they are untouched when nullopt is returned.
    std::copy(lower.begin(), lower.end(), bounds);
    std::copy(first.begin(), first.end(), countsFirst);
    std::copy(second.begin(), second.end(), countsSecond);
    return sample->classCount;
}

bool areaFromPoints(const double* se, const double* sp, int32_t count, int32_t test) {
    if (se == nullptr || sp == nullptr || count < 0 || count > kSheetRows || (test != 0 && test != 1)) return false;
    const QualTable* table = tableAt(test);
    const ModalityList* list = modalityListAt(test);
    if (table == nullptr || list == nullptr || list->labels.size() < 2) return false;
    for (int32_t i = 0; i < count; ++i)
        if (!std::isfinite(se[i]) || !std::isfinite(sp[i])) return false;
    RocResults roc = startSlot(test);
    const auto t = static_cast<std::size_t>(test);
    double a = roc.auc[t];
    // Trapezoids over 1 - specificity, so points must come in falling order of sp. No corner is
    // added: the caller supplies (se 0, sp 1) and (se 1, sp 0). With (0.8, 0.7) between them the
    // area is 0.12 + 0.63 = 0.75.
    for (int32_t i = 1; i < count; ++i) a += ((1 - sp[i]) - (1 - sp[i - 1])) * (se[i] + se[i - 1]) / 2;
    if (a > 1) a = 1;
    const GroupSizes g = groupSizes(*table, *list);
    roc.auc[t] = a;
    // Q1 and Q2 follow from the area alone here, whereas areaFromCategories counts them from the
    // data.
    roc.q1[t] = a / (2 - a);
    roc.q2[t] = 2 * a * a / (1 + a);
    roc.se[t] = hanleyMcNeilSe(a, roc.q1[t], roc.q2[t], g.first, g.second);
    state().roc = roc;
    return true;
}

bool areaFromCategories(int32_t test) {
    if (test != 0 && test != 1) return false;
    const QualTable* status = tableAt(2 * test);
    const ModalityList* statusList = modalityListAt(2 * test);
    const QualTable* results = tableAt(2 * test + 1);
    const ModalityList* categories = modalityListAt(2 * test + 1);
    if (status == nullptr || statusList == nullptr || results == nullptr || categories == nullptr ||
        statusList->labels.size() < 2)
        return false;
    const std::size_t n = std::min(status->labels.size(), results->labels.size());
    const auto group = statusOf(*status, *statusList, n);
    const auto category = categoriesOf(*results, *categories, n);
    const std::size_t k = categories->labels.size();
    std::vector<double> first(k, 0), second(k, 0);
    double e = 0, f = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (group[i] < 0) continue;
        (group[i] == 0 ? e : f) += 1;
        if (category[i] >= 0) (group[i] == 0 ? first : second)[static_cast<std::size_t>(category[i])] += 1;
    }
    // The area is the share of first/second pairs where the first-label subject is in the later
    // category, a tie counting half. With first = {1, 3} and second = {3, 1}, area sums to 10.5 +
    // 1.5 = 12, and 12/16 = 0.75.
    double area = 0, q1 = 0, q2 = 0, firstSoFar = 0, secondBefore = 0;
    for (std::size_t j = 0; j < k; ++j) {
        const double v = first[j], d = second[j];
        firstSoFar += v;
        const double x = e - firstSoFar;  // first-label subjects in later categories
        const double s = secondBefore;    // second-label subjects in earlier categories
        area += d * (x + v / 2);
        // Two first-label subjects against one second-label subject: both later counts 1, one
        // later and one tied 1/2, both tied 1/3. q2 mirrors this with two second-label subjects.
        // In the example above both sums are 40, giving 40/64 = 0.625.
        q1 += d * (x * x + x * v + v * v / 3);
        q2 += v * (s * s + s * d + d * d / 3);
        // Added only after use, since s must exclude category j itself.
        secondBefore += d;
    }
    RocResults roc = startSlot(test);
    const auto t = static_cast<std::size_t>(test);
    // If either status group is empty, e * f is 0 and the stored area is NaN.
    roc.auc[t] += area / (e * f);
    roc.q1[t] = q1 / (e * e * f);
    roc.q2[t] = q2 / (e * f * f);
    const double a = roc.auc[t];
    roc.se[t] = hanleyMcNeilSe(a, roc.q1[t], roc.q2[t], e, f);
    state().roc = roc;
    return true;
}

double areaResult(int32_t test, int32_t what) {
    if (test != 0 && test != 1) return 0;
    const RocResults& roc = state().roc;
    const auto t = static_cast<std::size_t>(test);
    switch (what) {
        case 0: return roc.auc[t];
        case 1: return roc.se[t];
        case 2: return roc.q1[t];
        case 3: return roc.q2[t];
        default: return 0;
    }
}

// Both areas must have been stored first, slot 0 before slot 1, because slot 0 resets the pair.
// The early returns leave seDiff as it was.
double compareAreas(int32_t design, int32_t correlationKind) {
    RocResults& roc = state().roc;
    const double se0 = roc.se[0], se1 = roc.se[1];
    double seDiff = 0;
    if (design == 1) {
        seDiff = std::sqrt(se0 * se0 + se1 * se1);
    } else {
        const double meanArea = (roc.auc[0] + roc.auc[1]) / 2;
        const int32_t column = areaColumn(meanArea);
        if (column == 0) return ZTK_UNDEFINED_RATIO;
        // The Pearson path also replaces samples 2 to 5; the Kendall path only reads.
        const std::optional<double> r = correlationKind == 1 ? pearsonBetweenTests() : kendallBetweenTests();
        if (!r) return 0.0;
        // A correlation that cannot be formed (an empty group) has no table row.
        if (!std::isfinite(*r)) return ZTK_UNDEFINED_RATIO;
        // Rows are steps of 0.02 in r, truncated toward zero: r = 0.37 gives 18.5 and row 18.
        // Clamping before the cast holds the row between -1 and 45, so any r from 0.9 up shares
        // row 45.
        const int32_t row = static_cast<int32_t>(std::clamp(50 * *r, -1.0, 45.0));
        const double rA = areaCorrelation(row, column);
        // A positive correlation shrinks the error of the difference: se 0.05 and 0.04 with rA =
        // 0.3 give sqrt(0.0029) = 0.0539, against 0.0640 for independent groups.
        seDiff = std::sqrt(se0 * se0 + se1 * se1 - 2 * rA * se0 * se1);
    }
    roc.seDiff = seDiff;
    return seDiff == 0 ? ZTK_ZERO_STANDARD_ERROR : std::fabs(roc.auc[0] - roc.auc[1]) / seDiff;
}

std::optional<int32_t> subjectsToCompare(double area1, double area2, double zAlpha, double zBeta) {
    const double v1 = areaVariance(area1), v2 = areaVariance(area2);
    // The zAlpha term uses the variance of area1 for both groups, so swapping the areas changes
    // the result; the sign of the difference vanishes on squaring. Areas 0.9 and 0.8 with z 1.645
    // and 0.84 give q = 8.48, q^2 = 71.9 and 72 subjects.
    const double q = (zAlpha * std::sqrt(2 * v1) + zBeta * std::sqrt(v1 + v2)) / (area1 - area2);
    // The whole number of subjects that reaches the power asked: q^2 rounded up.
    const double n = std::ceil(q * q);
    // Equal areas divide by zero and end here. The range test must precede the cast, as converting
    // a double beyond int32_t is undefined.
    if (!std::isfinite(n) || n > static_cast<double>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(n);
}

}  // namespace med
