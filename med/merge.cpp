// Merge of Kaplan-Meier tables on their distinct event times. Each group keeps a row
// cursor into its table and a cursor into its sorted subjects; a group at an event time
// takes its run of tied rows, any other group loses its censorings since the previous
// row, which its own next event row then no longer counts (the pending count). Every
// subject is passed once: O(total subjects + rows x groups).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "log_rank.h"
#include "loaders.h"

namespace med {

std::optional<int32_t> distinctEventTimes(int32_t groups) {
    auto& tables = state().lifeTables.records;
    if (groups < 1 || static_cast<std::size_t>(groups) > tables.size()) return std::nullopt;
    // Each table's event times ascend: merged pairwise they need no sort.
    std::vector<double> times, merged;
    for (std::size_t g = 0; g < static_cast<std::size_t>(groups); ++g) {
        const auto& t = tables[g].times;
        merged.resize(times.size() + t.size());
        std::merge(times.begin(), times.end(), t.begin(), t.end(), merged.begin());
        times.swap(merged);
    }
    if (!std::is_sorted(times.begin(), times.end())) std::sort(times.begin(), times.end());
    const auto count = static_cast<int32_t>(std::unique(times.begin(), times.end()) - times.begin());
    auto& lr = state().logRank;
    std::vector<double> zeros(static_cast<std::size_t>(count), 0.0);
    std::vector<double> weightN = zeros, weightS = zeros, expected0 = zeros, expected1 = std::move(zeros);
    lr.weightN = std::move(weightN);
    lr.weightS = std::move(weightS);
    lr.expected0 = std::move(expected0);
    lr.expected1 = std::move(expected1);
    lr.distinctTimes = count;
    return count;
}

std::optional<MergedTable> mergeKaplanMeier(int32_t groups, int32_t rows, const LabelSlot* eventLabels) {
    auto& st = state();
    if (groups < 1 || rows < 0 || static_cast<std::size_t>(groups) > st.lifeTables.records.size() ||
        static_cast<std::size_t>(groups) > st.observations.records.size())
        return std::nullopt;
    // Rows past the distinct event times hold nothing, and there are no more distinct
    // times than rows in the tables: the merged table stops there.
    int64_t tableRows = 0;
    for (std::size_t g = 0; g < static_cast<std::size_t>(groups); ++g) tableRows += st.lifeTables.records[g].rows;
    rows = static_cast<int32_t>(std::min<int64_t>(rows, tableRows));
    const int64_t cells = static_cast<int64_t>(rows) * groups;
    if (cells > int64_t{1} << 23) return std::nullopt;
    const auto k = static_cast<std::size_t>(groups);
    MergedTable out;
    out.groups = groups;
    out.rows = rows;
    out.times.assign(static_cast<std::size_t>(rows), 0.0);
    out.atRisk.assign(static_cast<std::size_t>(cells), 0.0);
    out.deaths.assign(static_cast<std::size_t>(cells), 0.0);
    out.censored.assign(static_cast<std::size_t>(cells), 0.0);

    struct Cursor {
        std::size_t row = 0;      // in the group's table
        std::size_t subject = 0;  // in its sorted subjects
        double pending = 0;
        double n = 0, d = 0;      // previous merged row
    };
    std::vector<Cursor> cur(k);
    // A subject is an event when its label is the group's event label; the flags of the
    // sort serve when that is the label the table was built with.
    std::vector<uint8_t> builtLabel(k);
    for (std::size_t g = 0; g < k; ++g)
        builtLabel[g] = std::strncmp(st.lifeTables.records[g].eventLabel.data(), eventLabels[g].data(), kLabelSlot) == 0;
    auto isEvent = [&](std::size_t g, std::size_t i) {
        const ObservationList& obs = st.observations.records[g];
        if (builtLabel[g]) return obs.isEvent[i] != 0;
        const QualTable* table = tableAt(static_cast<int32_t>(g));
        const auto o = static_cast<std::size_t>(obs.labels[i]);
        return table != nullptr && o < table->labels.size() && sameLabel(table->labels[o], eventLabels[g]);
    };
    double tau = -std::numeric_limits<double>::infinity();
    for (std::size_t l = 0; l < static_cast<std::size_t>(rows); ++l) {
        double time = std::numeric_limits<double>::infinity();
        for (std::size_t g = 0; g < k; ++g) {
            const LifeTable& t = st.lifeTables.records[g];
            if (cur[g].row < static_cast<std::size_t>(t.rows)) time = std::min(time, t.times[cur[g].row]);
        }
        if (time == std::numeric_limits<double>::infinity()) break;  // every group exhausted
        out.times[l] = time;
        for (std::size_t g = 0; g < k; ++g) {
            const LifeTable& t = st.lifeTables.records[g];
            const ObservationList& obs = st.observations.records[g];
            Cursor& c = cur[g];
            // Censorings of the group in [tau, time), its subjects being passed in order.
            double censoredSince = 0;
            for (; c.subject < obs.times.size() && obs.times[c.subject] < time; ++c.subject)
                if (!isEvent(g, c.subject) && obs.times[c.subject] >= tau) censoredSince += 1;
            const std::size_t at = out.at(static_cast<int32_t>(l), static_cast<int32_t>(g));
            double n, d = 0, cens;
            if (c.row < static_cast<std::size_t>(t.rows) && t.times[c.row] == time) {
                n = t.atRisk[c.row];
                cens = 0;
                for (; c.row < static_cast<std::size_t>(t.rows) && t.times[c.row] == time; ++c.row) {
                    d += t.deaths[c.row];
                    cens += t.censored[c.row];
                }
                cens -= c.pending;
                c.pending = 0;
            } else {
                cens = censoredSince;
                c.pending += cens;
                n = l == 0 ? obs.count - cens : c.n - cens - c.d;
            }
            out.atRisk[at] = n;
            out.deaths[at] = d;
            out.censored[at] = cens;
            c.n = n;
            c.d = d;
        }
        tau = time;
    }
    return out;
}

}  // namespace med
