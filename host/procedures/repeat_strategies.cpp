// The strategies of ztk repeat, one per kind of test, on the same computations as the
// test's own analysis: comparisons.h for the t tests and the analyses of variance,
// rank_tests.h for the rank tests, the library's Pearson r for the regression.
#include "procedures/repeat_strategies.h"

#include <algorithm>
#include <stdexcept>

#include "procedures/comparisons.h"
#include "procedures/fit_sheet.h"
#include "procedures/normality_check.h"
#include "procedures/rank_tests.h"
#include "sheet/text_layout.h"

namespace host::repeat {
namespace {

using why::kIdentical;
using why::kTooFewPairs;
using why::kTooFewValues;
constexpr const char* kRefused = why::kStudyRefused;

void loadOrRefuse(const Library& base, const std::vector<const std::vector<double>*>& series) {
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const auto n = static_cast<int32_t>(series[i]->size());
        if (initData(series[i]->data(), n, i == 0 ? 0 : 1, &flag) != n) throw std::runtime_error(kRefused);
    }
}

// A mean against mu, or the mean of differences, with the sign of the difference.
Verdict oneSampleVerdict(const OneMean& m) {
    if (m.large) return {true, "Z = " + statisticCell(m.statistic, m.p).text, m.p, {{"z", m.statistic}}};
    return {m.conditionsMet, "t = " + statisticCell(m.statistic, m.p).text + " (ddl " + std::to_string(m.n - 1) + ")",
            m.p, {{"t", m.statistic}, {"df", m.n - 1}}};
}

std::vector<Verdict> meanStrategy(const Study& study, const StrategyInput& in) {
    std::vector<Verdict> verdicts;
    for (const auto& values : study.series)
        verdicts.push_back(values.size() >= 2 ? oneSampleVerdict(compareMeanWith(in.base, values, in.mu))
                                              : Verdict::impossibleBecause(kTooFewValues));
    return verdicts;
}

// Two paired series through their differences (sample 2).
std::vector<Verdict> pairedStrategy(const Study& study, const StrategyInput& in) {
    return {oneSampleVerdict(comparePairedMeans(in.base, study.series[0], study.series[1]))};
}

std::vector<Verdict> twoMeansStrategy(const Study& study, const StrategyInput& in) {
    const TwoMeans t = compareTwoMeans(in.base, study.series[0], study.series[1], in.alpha);
    const std::string df = t.large ? "" : " (ddl " + number(t.df) + ")";
    return {{t.conditionsMet, (t.large ? "Z = " : "t = ") + statisticCell(t.statistic, t.p).text + df, t.p,
             t.large ? Values{{"z", t.statistic}} : Values{{"t", t.statistic}, {"df", t.df}}}};
}

// Pearson's r of Y and X (complete rows) with its t test on n - 2 degrees of freedom;
// both variables must be normal.
std::vector<Verdict> regressionStrategy(const Study& study, const StrategyInput& in) {
    const auto& y = study.series[0];
    const auto& x = study.series[1];
    bool normal = true;
    for (const auto* s : {&y, &x}) {
        const Normality n = checkNormality(in.base, *s);
        normal = normal && n.tested && !n.rejected;
    }
    loadOrRefuse(in.base, {&y, &x});
    ZTK_BIND(in.base, ClRCP)();
    const double r = ZTK_BIND(in.base, RetR)(), t = ZTK_BIND(in.base, Rett)();
    const auto variance = ZTK_BIND(in.base, RetVar);
    const auto n = static_cast<int32_t>(y.size());
    const PValue p = pearsonP(t, n - 2.0, !(variance(0) > 0) || !(variance(1) > 0));
    return {{normal,
             "r = " + statisticCell(r, p).text + ", t = " + statisticCell(t, p).text + " (ddl " + std::to_string(n - 2) + ")",
             p, {{"r", r}, {"t", t}, {"df", n - 2}}}};
}

// Newman-Keuls on the means of the loaded series, at the 5 % of its table.
void postHoc(Verdict& v, const OneWay& r, const Study& study, const StrategyInput& in) {
    std::vector<double> means;
    std::vector<int32_t> sizes;
    for (std::size_t g = 0; g < study.series.size(); ++g) {
        means.push_back(ZTK_BIND(in.base, RetM)(static_cast<int32_t>(g)));
        sizes.push_back(static_cast<int32_t>(study.series[g].size()));
    }
    const auto pairs = newmanKeuls(in.base, means, sizes, r.residual, static_cast<int32_t>(r.df2));
    v.postHoc = pairs ? (pairs->empty() ? in.L(kNone) : std::string()) : "-";
    if (pairs)
        for (const auto& [a, b] : *pairs)
            v.postHoc += (v.postHoc.empty() ? "" : " ; ") + study.groups[a] + in.L(kApart) + study.groups[b];
    v.postHocFromTable = true;
}

std::vector<Verdict> anovaOf(const Study& study, const StrategyInput& in, bool repeated) {
    const OneWay r = oneWayAnova(in.base, study.series, repeated, in.alpha);
    Verdict v{r.conditionsMet,
              "F = " + statisticCell(r.f, r.p).text + " (ddl " + number(r.df1) + " ; " + number(r.df2) + ")", r.p,
              {{"f", r.f}, {"df1", r.df1}, {"df2", r.df2}}};
    v.postHoc = in.L(kNotApplicable);
    if (significant(v, in.alpha)) postHoc(v, r, study, in);
    return {v};
}

std::vector<Verdict> anovaStrategy(const Study& study, const StrategyInput& in) { return anovaOf(study, in, false); }
std::vector<Verdict> repeatedAnovaStrategy(const Study& study, const StrategyInput& in) {
    return anovaOf(study, in, true);
}

// The statistic of a rank test, with the 5 % critical value where the printed table
// decided; its numbers likewise.
std::string withLimit(const std::string& statistic, bool fromTable, double limit) {
    return fromTable ? statistic + " ; limite 5 % : " + number(limit) : statistic;
}
Values withCritical(Values values, bool fromTable, double limit) {
    if (fromTable) values.emplace_back("critical_5", limit);
    return values;
}
template <typename RankTest>
std::optional<bool> tableRejects(const RankTest& r) {
    return r.fromTable ? std::optional(r.rejected) : std::nullopt;
}

// The conditions of use of a rank test are those of the way it decides: the printed
// table, or an approximation on enough values.
std::vector<Verdict> mannWhitneyStrategy(const Study& study, const StrategyInput& in) {
    // The normal score takes over where the exact table stops, at 20 values a group;
    // below, a table without a value leaves groups too small for either.
    const MannWhitneyTest r = mannWhitney(in.base, study.series[0], study.series[1], in.alpha);
    return {{r.fromTable || std::max(r.n1, r.n2) > 20,
             withLimit("U = " + precise(r.u) + ", Z = " + precise(r.z), r.fromTable, r.lim5), givenP(r.p),
             withCritical({{"u", r.u}, {"z", r.z}}, r.fromTable, r.lim5), tableRejects(r)}};
}

std::vector<Verdict> wilcoxonStrategy(const Study& study, const StrategyInput& in) {
    const WilcoxonTest r = wilcoxon(in.base, study.series[0], study.series[1], in.alpha);
    if (r.nonZero == 0) return {Verdict::impossibleBecause(kIdentical)};
    // The table starts at 6 non-zero differences; below, the normal score is no test.
    return {{r.nonZero >= 6, withLimit("T = " + precise(r.t) + ", Z = " + precise(r.z), r.fromTable, r.lim5),
             givenP(r.p), withCritical({{"t", r.t}, {"z", r.z}}, r.fromTable, r.lim5), tableRejects(r)}};
}

std::string degreesOf(const Study& study) { return " (ddl " + std::to_string(study.series.size() - 1) + ")"; }

std::vector<Verdict> kruskalStrategy(const Study& study, const StrategyInput& in) {
    const KruskalTest r = kruskalWallis(in.base, study.series, in.alpha);
    // Beyond the table the chi-square wants more than 5 values in every group.
    bool met = true;
    for (const auto& s : study.series) met = met && s.size() > 5;
    const auto df = static_cast<double>(study.series.size() - 1);
    return {{r.fromTable || met, withLimit("H = " + precise(r.h) + degreesOf(study), r.fromTable, r.critical),
             givenP(r.p), withCritical({{"h", r.h}, {"df", df}}, r.fromTable, r.critical), tableRejects(r)}};
}

std::vector<Verdict> friedmanStrategy(const Study& study, const StrategyInput& in) {
    const FriedmanTest r = friedman(in.base, study.series, in.alpha);
    // The table covers 3 to 5 series up to 14, 9 and 6 blocks; fewer blocks than it
    // starts at leave the chi-square on too few.
    const bool met = r.fromTable || r.k > 5 || r.blocks > (r.k == 3 ? 14 : r.k == 4 ? 9 : 6);
    const auto df = static_cast<double>(study.series.size() - 1);
    return {{met, withLimit("F = " + precise(r.f) + degreesOf(study), r.fromTable, r.lim5), givenP(r.p),
             withCritical({{"f", r.f}, {"df", df}}, r.fromTable, r.lim5), tableRejects(r)}};
}

std::vector<Verdict> spearmanStrategy(const Study& study, const StrategyInput& in) {
    const SpearmanTest r = spearman(in.base, study.series[0], study.series[1], in.alpha);
    // The table starts at 5 pairs.
    return {{r.n >= 5, withLimit("rho = " + precise(r.rho) + ", Z = " + precise(r.z), r.fromTable, r.lim5),
             givenP(r.p), withCritical({{"rho", r.rho}, {"z", r.z}}, r.fromTable, r.lim5), tableRejects(r)}};
}

using Strategy = std::vector<Verdict> (*)(const Study& study, const StrategyInput& input);

struct Entry {
    Test test;
    Strategy strategy;
    std::size_t leastValues;  // in every group; pairs for the correlations
};
constexpr Entry kStrategies[] = {
    {Test::kMean, meanStrategy, 0},
    {Test::kTTest, twoMeansStrategy, 2},
    {Test::kPaired, pairedStrategy, 2},
    {Test::kAnova, anovaStrategy, 2},
    {Test::kAnovaRepeated, repeatedAnovaStrategy, 2},
    {Test::kRegression, regressionStrategy, 4},
    {Test::kMannWhitney, mannWhitneyStrategy, 2},
    {Test::kWilcoxon, wilcoxonStrategy, 2},
    {Test::kKruskal, kruskalStrategy, 2},
    {Test::kFriedman, friedmanStrategy, 2},
    {Test::kSpearman, spearmanStrategy, 4},
};

const Entry* entryOf(Test test) {
    for (const Entry& e : kStrategies)
        if (e.test == test) return &e;
    return nullptr;
}

}  // namespace

Verdict Verdict::impossibleBecause(std::string reason) {
    Verdict v;
    v.impossible = std::move(reason);
    return v;
}

bool significant(const Verdict& v, double alpha) { return v.tableRejects.value_or(rejects(v.p, alpha)); }

bool hasVerdicts(Test test) { return entryOf(test) != nullptr; }

std::vector<Verdict> verdictsOf(Test test, const Study& study, const StrategyInput& input) {
    const Entry* entry = entryOf(test);
    if (entry == nullptr) throw std::logic_error("no verdict for this test");
    // The mean is tested group by group, every other test once for the study.
    const std::size_t verdicts = test == Test::kMean ? study.series.size() : 1;
    const auto impossible = [&](const std::string& reason) {
        return std::vector<Verdict>(verdicts, Verdict::impossibleBecause(reason));
    };
    if (!study.unreadable.empty()) return impossible(study.unreadable);
    for (const auto& values : study.series)
        if (values.size() < std::min<std::size_t>(entry->leastValues, 2)) return impossible(kTooFewValues);
    if (study.series[0].size() < entry->leastValues) return impossible(kTooFewPairs);
    try {
        return entry->strategy(study, input);
    } catch (const std::runtime_error&) {
        return impossible(kRefused);
    }
}

}  // namespace host::repeat
