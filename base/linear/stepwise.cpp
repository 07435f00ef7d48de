// Stepwise selection: at each step the outside variable of largest partial correlation
// with Y given the model enters when it passes the 5 % critical r; it may take the
// place of a model variable that no longer reaches the removal threshold, after which
// a backward pass drops the variables that fall below it.
#include "stepwise.h"

#include <algorithm>
#include <cmath>

#include "frame/walks.h"
#include "simple_regression.h"
#include "tables/pearson_r.h"

namespace base {
namespace {

using core::Matrix;

bool inList(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

struct Candidate {
    int32_t variable = 0;
    double r = 0;
};

// The outside variable of largest |partial r| below 1; the lowest number on a tie.
std::optional<Candidate> bestCandidate(const Matrix& r, const std::vector<int32_t>& list) {
    std::optional<Candidate> best;
    for (int32_t c = 1; c < r.rows; ++c) {
        if (inList(list, c)) continue;
        const double pr = partialCorrelation(r, c, list);
        if (!(std::fabs(pr) < 1)) continue;
        if (!best || std::fabs(pr) > std::fabs(best->r)) best = Candidate{c, pr};
    }
    return best;
}

std::optional<CriticalLevel> removalLevelOf(int32_t level) {
    switch (level) {
        case -1: return CriticalLevel::onePercent;
        case 0: return CriticalLevel::fivePercent;
        case 1: return CriticalLevel::tenPercent;
        default: return std::nullopt;
    }
}

std::vector<int32_t> without(const std::vector<int32_t>& list, std::size_t position) {
    std::vector<int32_t> out = list;
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(position));
    return out;
}

}  // namespace

double partialCorrelation(const Matrix& r, int32_t c, const std::vector<int32_t>& given) {
    const auto s = static_cast<int32_t>(given.size());
    Matrix a(2, 2);
    a(0, 0) = a(1, 1) = 1;
    a(0, 1) = a(1, 0) = r(c, 0);
    Matrix p(2, 2);
    if (s > 0) {
        Matrix b(2, s);
        Matrix cs(s, s);
        for (int32_t j = 0; j < s; ++j) {
            const int32_t v = given[static_cast<std::size_t>(j)];
            b(0, j) = r(v, 0);
            b(1, j) = r(v, c);
            for (int32_t i = 0; i < s; ++i) cs(i, j) = r(given[static_cast<std::size_t>(i)], v);
        }
        // With one variable its correlation block is [1] and needs no inverse.
        const Matrix inverse = s == 1 ? cs : core::invert(cs);
        if (inverse.empty()) return 0;
        p = core::multiply(core::multiply(b, inverse), core::transpose(b));
    }
    const Matrix q = core::subtract(p, a);  // A - P
    if (!(q(0, 0) > 0) || !(q(1, 1) > 0)) return 0;
    return q(0, 1) / std::sqrt(q(0, 0) * q(1, 1));
}

std::optional<double> startStepwise(int32_t m) {
    BaseState& st = state();
    const Matrix& r = st.multiple.CorrMatrix;
    if (m < 1 || m >= r.rows) return std::nullopt;  // r holds Y and m series: m + 1 rows
    int32_t best = 1;
    for (int32_t v = 2; v <= m; ++v)
        if (std::fabs(r(v, 0)) > std::fabs(r(best, 0))) best = v;
    const double rv = r(best, 0);
    const double n = st.samples.head().n;
    std::vector<int32_t> list = {best};
    std::vector<StepEvent> trace = {StepEvent{best, 0, rv}};
    st.multiple.ModelList = std::move(list);
    st.multiple.StepTrace = std::move(trace);
    st.placeSampleCursor(SampleChainId::samples, 0);
    if (std::fabs(rv) >= 1) return std::copysign(ZTK_PERFECT_CORRELATION_T, rv);
    return rv * std::sqrt((n - 2) / (1 - rv * rv));
}

std::optional<int32_t> runStepwise(int32_t removalLevel) {
    BaseState& st = state();
    const Matrix& r = st.multiple.CorrMatrix;
    const std::optional<CriticalLevel> removal = removalLevelOf(removalLevel);
    std::vector<int32_t> list = st.multiple.ModelList;
    if (!removal || list.empty() || r.rows < 2 || st.samples.size() < static_cast<std::size_t>(r.rows)) return std::nullopt;
    for (int32_t v : list)
        if (v < 1 || v >= r.rows) return std::nullopt;
    const int32_t m = r.rows - 1;
    const int64_t n = st.samples.head().n;
    std::vector<StepEvent> trace = st.multiple.StepTrace;
    std::vector<std::vector<int32_t>> held = {list};
    while (static_cast<int32_t>(list.size()) < m) {
        const std::optional<Candidate> candidate = bestCandidate(r, list);
        if (!candidate) break;
        const int64_t df = std::min<int64_t>(n - static_cast<int64_t>(list.size()) - 2, 100);
        const auto tableDf = static_cast<int32_t>(std::max<int64_t>(df, 0));
        if (std::fabs(candidate->r) < criticalR(CriticalLevel::fivePercent, tableDf)) break;
        const double d = criticalR(*removal, tableDf);
        const int32_t c = candidate->variable;
        trace.push_back({c, 0, candidate->r});
        bool replaced = false;
        for (std::size_t j = 0; j < list.size() && !replaced; ++j) {
            std::vector<int32_t> trial = list;
            trial[j] = c;
            const int32_t o = list[j];
            const double ro = partialCorrelation(r, o, trial);
            if (!(std::fabs(ro) < d)) continue;
            list = trial;
            trace.push_back({0, o, ro});
            replaced = true;
            // Backward pass: after a removal the scan goes on at the next position of
            // the shortened list, so the variable moved into the freed place waits
            // for the next pass.
            for (std::size_t i = 0; i < list.size(); ++i) {
                const int32_t v = list[i];
                const double rv = partialCorrelation(r, v, without(list, i));
                if (std::fabs(rv) < d) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    trace.push_back({0, v, rv});
                }
            }
        }
        if (!replaced) list.push_back(c);
        // The search is deterministic: a list held before would repeat the same steps
        // for ever. Stop on it.
        if (std::find(held.begin(), held.end(), list) != held.end()) break;
        held.push_back(list);
    }
    std::sort(list.begin(), list.end());
    std::vector<Sample> chain;
    chain.reserve(list.size() + 1);
    chain.push_back(std::move(st.samples.records[0]));
    for (int32_t v : list) chain.push_back(std::move(st.samples.records[static_cast<std::size_t>(v)]));
    st.samples.records = std::move(chain);
    st.multiple.ModelList = std::move(list);
    st.multiple.StepTrace = std::move(trace);
    st.placeSampleCursor(SampleChainId::samples, 0);
    return static_cast<int32_t>(st.multiple.ModelList.size());
}

}  // namespace base
