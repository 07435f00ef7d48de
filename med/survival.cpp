// Actuarial and Kaplan-Meier survival tables with Greenwood's variance
// S^2 sum d / (n (n - d)). Subjects are sorted by time with a stable O(n log n) sort,
// events before censorings at equal times and otherwise in entry order.
#include "survival.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/order.h"
#include "loaders.h"

namespace med {
namespace {

constexpr double kMaxTime = 2147483647.0;  // the host's integer bounds stay exact

using core::recordAt;

// The group's subjects from sample g and table g, sorted.
std::optional<ObservationList> observationsOf(const LabelSlot& eventLabel, int32_t g) {
    const Sample* sample = sampleAt(g);
    const QualTable* table = tableAt(g);
    // Every subject needs a label, so a shorter table is refused; labels beyond the last subject
    // are ignored.
    if (sample == nullptr || table == nullptr || table->labels.size() < sample->entered.size()) return std::nullopt;
    const std::size_t n = sample->entered.size();
    std::vector<uint8_t> event(n);
    for (std::size_t i = 0; i < n; ++i) event[i] = sameLabel(table->labels[i], eventLabel) ? 1 : 0;
    // Events first in entry order, then the others in entry order; the stable sort by
    // time keeps that order among equal times.
    std::vector<uint32_t> order;
    order.reserve(n);
    // Two passes put the events ahead of the rest. Times 5, 3, 5 with only the last two being
    // events give the order 1, 2, 0; the sort by time keeps it, so at time 5 the event comes
    // before the censoring.
    for (uint8_t wanted : {uint8_t{1}, uint8_t{0}})
        for (std::size_t i = 0; i < n; ++i)
            if (event[i] == wanted) order.push_back(static_cast<uint32_t>(i));
    const auto& t = sample->entered;
    core::stableOrderBy(t, order);
    ObservationList list;
    list.count = static_cast<int32_t>(n);
    // These are entry positions, not texts: subjectLabel uses them to index the qualitative table.
    list.labels.assign(order.begin(), order.end());
    list.times.resize(n);
    list.isEvent.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto o = static_cast<std::size_t>(order[i]);
        list.times[i] = t[o];
        list.isEvent[i] = event[o];
    }
    return list;
}

// All ten columns start at zero, and the builders rely on it: they add to the counts, and rows
// they skip keep their zeros.
LifeTable emptyTable(int32_t rows) {
    LifeTable table;
    const auto r = static_cast<std::size_t>(rows);
    for (auto* column : {&table.times, &table.atRisk, &table.censored, &table.deaths, &table.effAtRisk,
                         &table.condSurvival, &table.survival, &table.greenwood, &table.variance, &table.work})
        column->assign(r, 0.0);
    table.rows = rows;
    return table;
}

// The groups are built from 0 upwards: group g sits after group g - 1.
bool canBuild(int32_t g) {
    // A g equal to the size adds the next group, a smaller one addresses a group already built.
    // Both chains are tested because store writes to both at the same position.
    return g >= 0 && static_cast<std::size_t>(g) <= state().lifeTables.records.size() &&
           static_cast<std::size_t>(g) <= state().observations.records.size();
}

void store(ObservationList&& list, LifeTable&& table, int32_t g) {
    auto& st = state();
    // Room is made in both chains before either receives its record, so an allocation that fails
    // here leaves neither with half of the pair.
    st.observations.records.reserve(static_cast<std::size_t>(g) + 1);
    st.lifeTables.records.reserve(static_cast<std::size_t>(g) + 1);
    // The group's records sit at g, their cursors on them.
    placeAtPosition(st.observations, std::move(list), static_cast<std::size_t>(g), static_cast<std::size_t>(g));
    placeAtPosition(st.lifeTables, std::move(table), static_cast<std::size_t>(g), static_cast<std::size_t>(g));
    st.samples.cursor = static_cast<std::size_t>(g);
    st.tables.cursor = static_cast<std::size_t>(g);
}

// The log-rank accumulators start again with every table built.
void resetLogRank(LogRankState& lr) {
    // Only the running values are reset. The weight and expected arrays are left alone;
    // buildActuarialTable replaces them itself.
    lr.o0 = lr.o1 = lr.e0 = lr.e1 = lr.v = 0;
    lr.sumNDiff = lr.sumN2V = lr.sumSDiff = lr.sumS2V = 0;
    lr.runFactor = 1;
}

}  // namespace

// Subtracts sample g from sample g + 1 entry by entry: starts 10, 20 and ends 15, 32 give 5, 12.
// The test on g comes before g + 1 is formed, so the addition cannot overflow. The end sample may
// be longer, its extra values being ignored. The output array and the chain are written only after
// every difference has proved finite.
bool durationsFromDates(double* durations, int32_t g) {
    const Sample* start = sampleAt(g);
    const Sample* end = g >= 0 && g < kSheetRows ? sampleAt(g + 1) : nullptr;
    if (durations == nullptr || start == nullptr || end == nullptr || g < 0 ||
        end->entered.size() < start->entered.size() || start->entered.empty())
        return false;
    const std::size_t n = start->entered.size();
    std::vector<double> d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = end->entered[i] - start->entered[i];
    for (double x : d)
        if (!std::isfinite(x)) return false;
    Sample record;
    // The record is built from the local copy d, because placing it drops the sample that end
    // points to. Neither start nor end may be used after that.
    core::computeStatistics(record, d);
    // The durations replace the start dates and end the chain there, the end dates
    // included, whatever g.
    core::placeAt(state().samples, std::move(record), static_cast<std::size_t>(g), core::LaterRecords::dropped, 0);
    std::copy(d.begin(), d.end(), durations);
    return true;
}

std::optional<int32_t> changeUnit(int32_t g, int32_t factor) {
    Sample* s = sampleAt(g);
    if (s == nullptr) return std::nullopt;
    // All products are tested before one is written, so the sample is either scaled throughout or
    // left as it was. Observation lists built earlier hold their own copies of the times and do
    // not follow the change.
    for (double x : s->entered)
        if (!std::isfinite(x * factor)) return std::nullopt;
    walkSample(g);
    for (double& x : s->entered) x *= factor;
    return s->n;
}

// Takes the first step whose limit is not below maxTime, so the scale must stay in ascending
// order. A maximum of 50 gives width 10, 60.5 gives 20, and anything above 30000 gives 10000.
int32_t intervalWidth(double maxTime) {
    static constexpr struct {
        double upTo;
        int32_t width;
    } kScale[] = {{10, 2},     {20, 4},     {30, 5},     {50, 10},     {100, 20},    {200, 40},
                  {300, 50},   {500, 100},  {1000, 200}, {2000, 400},  {3000, 500},  {5000, 1000},
                  {10000, 2000}, {20000, 4000}, {30000, 5000}};
    for (const auto& step : kScale)
        if (maxTime <= step.upTo) return step.width;
    return 10000;
}

std::optional<int32_t> intervalCount(double maxTime, int32_t width) {
    // Written as a negated range so that NaN is refused too. The bound also keeps the result
    // within int32_t for every width from 1 up.
    if (!(maxTime >= 0 && maxTime <= kMaxTime) || width <= 0) return std::nullopt;
    const auto whole = static_cast<int64_t>(maxTime);
    // The fraction is cut before rounding up: 60.5 with width 20 gives 3 intervals, not 4, and 75
    // gives 4. buildActuarialTable absorbs the lost fraction by closing its last interval at
    // maxTime, here at 20, 40 and 60.5.
    return static_cast<int32_t>(whole / width + (whole % width != 0 ? 1 : 0));
}

// Works in three stages on local data: count deaths and censorings per interval, run down the rows
// for survival and variance, then store the group and restart the log-rank state. A refused call
// returns before the table is stored. An interval count of 0 is refused, since row 0 is written
// unconditionally.
bool buildActuarialTable(const char* eventLabel, double maxTime, int32_t width, int32_t intervals, int32_t g) {
    if (eventLabel == nullptr || !std::isfinite(maxTime) || width <= 0 || intervals <= 0 || intervals > kSheetRows ||
        !canBuild(g))
        return false;
    std::optional<ObservationList> list = observationsOf(toSlot(eventLabel), g);
    if (!list) return false;
    LifeTable table = emptyTable(intervals);
    const auto rows = static_cast<std::size_t>(intervals);
    const std::size_t n = list->times.size();
    std::size_t next = 0;
    table.atRisk[0] = static_cast<double>(n);
    // The times are sorted, so one index moves through subjects and intervals together. The loop
    // ends once every subject is placed, leaving later rows with time 0 and nobody at risk for the
    // next loop to complete.
    for (std::size_t c = 1; c <= rows && next < n; ++c) {
        // The last interval closes at the maximum time, the others at width x c.
        const double bound = c == rows ? maxTime : static_cast<double>(width) * static_cast<double>(c);
        table.times[c - 1] = bound;
        if (c >= 2)
            table.atRisk[c - 1] = table.atRisk[c - 2] - table.censored[c - 2] - table.deaths[c - 2];
        for (; next < n && list->times[next] <= bound; ++next)
            (list->isEvent[next] ? table.deaths : table.censored)[c - 1] += 1;
    }
    double survival = 1, greenwood = 0, variance = 0;
    for (std::size_t j = 0; j < rows; ++j) {
        if (table.times[j] == 0) table.times[j] = j + 1 == rows ? maxTime : static_cast<double>(width) * static_cast<double>(j + 1);
        // With subjects present, this happens only in rows after the last one has left. Row 0 gets
        // here only for an empty sample, whose survival is set to 0.
        if (table.atRisk[j] == 0) {
            // Nobody left: the survival reached stays, it does not fall to 0.
            table.survival[j] = j == 0 ? 0 : survival;
            table.greenwood[j] = j == 0 ? 0 : greenwood;
            table.variance[j] = j == 0 ? 0 : variance;
            continue;
        }
        // A subject censored in the interval counts as half at risk. With 10 at risk, 2 censored
        // and 3 deaths, effective is 9, p is 2/3, the Greenwood term 3 / (9 x 6) = 0.0556 and, in
        // row 0, the variance 4/9 x 0.0556 = 0.0247. Effective cannot be 0 here, because
        // censorings never exceed the number at risk.
        const double effective = table.atRisk[j] - table.censored[j] / 2;
        const double d = table.deaths[j];
        const double p = 1 - d / effective;
        table.effAtRisk[j] = effective;
        table.condSurvival[j] = p;
        survival = j == 0 ? p : p * survival;
        // When everyone effectively at risk dies, the term would divide by zero. The sum is set to
        // 0 instead; survival is 0 as well, so the variance is 0.
        greenwood = effective == d ? 0 : d / (effective * (effective - d)) + (j == 0 ? 0 : greenwood);
        variance = survival * survival * greenwood;
        table.survival[j] = survival;
        table.greenwood[j] = greenwood;
        table.variance[j] = variance;
    }
    // The two-group drive walks every interval of the longer table.
    auto& lr = state().logRank;
    // The arrays must cover the longest table among groups 0 to g: after a group of 8 rows, a
    // group of 5 still gets arrays of 8.
    std::size_t longest = rows;
    for (std::size_t k = 0; k < static_cast<std::size_t>(g) && k < state().lifeTables.records.size(); ++k)
        longest = std::max(longest, static_cast<std::size_t>(state().lifeTables.records[k].rows));
    // Allocated before store touches the chains; afterwards the arrays are only moved into place.
    std::vector<double> zeros(longest, 0.0);
    std::vector<double> weightN = zeros, weightS = zeros, expected0 = zeros, expected1 = std::move(zeros);
    store(std::move(*list), std::move(table), g);
    resetLogRank(lr);
    lr.weightN = std::move(weightN);
    lr.weightS = std::move(weightS);
    lr.expected0 = std::move(expected0);
    lr.expected1 = std::move(expected1);
    return true;
}

// Gives each event its own row, up to the number the caller asks for. Times 2, 3, 5, 7 with events
// at 2 and 5 give 4 then 2 at risk, conditional survivals 0.75 and 0.5, and cumulative survival
// 0.75 then 0.375. Unlike the actuarial builder it accepts 0 rows and leaves the log-rank arrays
// as they are.
bool buildKaplanMeierTable(const char* eventLabel, int32_t events, int32_t g) {
    if (eventLabel == nullptr || events < 0 || events > kSheetRows || !canBuild(g)) return false;
    std::optional<ObservationList> list = observationsOf(toSlot(eventLabel), g);
    if (!list) return false;
    LifeTable table = emptyTable(events);
    std::memcpy(table.eventLabel.data(), toSlot(eventLabel).data(), kLabelSlot);
    const auto rows = static_cast<std::size_t>(events);
    std::size_t j = 0;
    // Censorings are charged to the row of the next event, and those after the last requested
    // event are not counted. Tied events take separate rows without changing the end result: two
    // deaths among 4 give 3/4 x 2/3 = 1/2, and Greenwood terms 1/12 + 1/6 = 1/4, the same as one
    // row with 2 deaths.
    for (std::size_t i = 0; i < list->times.size() && j < rows; ++i) {
        if (list->isEvent[i]) {
            table.times[j] = list->times[i];
            table.deaths[j] = 1;
            ++j;
        } else {
            table.censored[j] += 1;
        }
    }
    double survival = 0, greenwood = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        table.atRisk[r] = r == 0 ? list->count - table.censored[0]
                                 : table.atRisk[r - 1] - (table.censored[r] + table.deaths[r - 1]);
        const double n = table.atRisk[r], d = table.deaths[r];
        // A row with an event has at least that subject at risk. Only rows past the last event
        // reach 0, and they keep zero survival and variance.
        if (n == 0) continue;
        const double p = 1 - d / n;
        table.effAtRisk[r] = p;
        survival = r == 0 ? p : p * survival;
        greenwood = n == d ? 0 : d / (n * (n - d)) + (r == 0 ? 0 : greenwood);
        table.survival[r] = survival;
        table.greenwood[r] = greenwood;
        table.variance[r] = survival * survival * greenwood;
    }
    LogRankState& lr = state().logRank;
    store(std::move(*list), std::move(table), g);
    resetLogRank(lr);
    return true;
}

ObservationList* walkObservations(int32_t g) { return core::walkTo(state().observations, g); }

LifeTable* walkLifeTable(int32_t g) { return core::walkTo(state().lifeTables, g); }

// Goes from sorted position to entry position to label. The entry position is checked against the
// table because the table can have changed since the list was built. The cursor is walked only
// once a label is found, and the pointer refers to the stored table, not to a copy.
const LabelSlot* subjectLabel(int32_t i, int32_t g) {
    const ObservationList* list = recordAt(state().observations, g);
    const QualTable* table = tableAt(g);
    if (list == nullptr || table == nullptr || i < 0 || static_cast<std::size_t>(i) >= list->labels.size()) return nullptr;
    const auto o = static_cast<std::size_t>(list->labels[static_cast<std::size_t>(i)]);
    if (o >= table->labels.size()) return nullptr;
    walkObservations(g);
    return &table->labels[o];
}

}  // namespace med
