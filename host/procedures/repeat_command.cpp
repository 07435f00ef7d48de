// ztk repeat: one test repeated over several studies laid side by side, on the summary
// sheet of the TestMul set. The columns of the file (or those of --columns) are cut into
// --studies blocks of equal width, one block per study and one column per group, the
// groups in the same order in every block. Each study is run as its own analysis runs
// it, and the sheet shows, per study, the conditions of use, the statistic and whether
// the difference is significant at the critical p of the host's settings (at 5 % where a
// rank test decides from its printed table).
#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "procedures/procedure.h"
#include "procedures/whiskers.h"
#include "procedures/comparisons.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "sheet/text_layout.h"
#include "procedures/rank_tests.h"
#include "procedures/series_summary.h"
#include "texts.h"

namespace host {
namespace {

// Positions of the labels in the TestMul set.
enum Label {
    kTheoreticalMean = 12, kTestTIndependent = 13, kTestTPaired = 14, kAnovaIndependent = 15, kAnovaRepeated = 16,
    kRegression = 17, kMannWhitneyTest = 19, kWilcoxonTest = 20, kKruskalTest = 21, kFriedmanTest = 22,
    kSpearmanTest = 23, kNormalityTest = 25, kNotMultiple = 38, kSameWidth = 39, kAccordingTo = 41, kSameCount = 42,
    kAtMostTwo = 57, kAtLeastThree = 59, kResults = 62, kStudy = 63, kGroup = 64, kSubjects = 65, kMean = 66,
    kSd = 67, kMedian = 68, kMu = 71, kValidNumber = 72, kTitleMean = 73, kTitleTTest = 74, kTitleTPaired = 75,
    kTitleAnova = 76, kTitleAnovaRepeated = 77, kTitleRegression = 78, kTitleMannWhitney = 79, kTitleWilcoxon = 80,
    kTitleKruskal = 81, kTitleFriedman = 82, kTitleSpearman = 83, kSummaryStudy = 84, kConditions = 85, kMet = 86,
    kNotMet = 87, kStatistic = 88, kP = 89, kSignificant = 90, kNo = 91, kYes = 92, kImpossible = 93,
    kPostHoc = 94, kNotApplicable = 95, kThreshold = 96, kOutliersTitle = 97, kOutliers = 98, kNone = 99, kFence = 100, kNormalityTitle = 101,
    kNormality = 102, kAccepted = 103, kRejected = 104, kTooFew = 105, kNormalityNote = 106, kDescriptiveTitle = 107,
    kDescriptiveTest = 26, kOutliersTest = 27, kApart = 125,
};

// Position in the OptionForm set: the printed tables keep the 5 % level.
constexpr int kTablesKeepDefault = 8;

enum class Test {
    kMean, kTTest, kPaired, kAnova, kAnovaRepeated, kRegression, kNormality, kMannWhitney, kWilcoxon, kKruskal,
    kFriedman, kSpearman, kDescriptive, kOutliers,
};

// What each test is called on the command line and in the set, how many groups a study
// holds (2, or 0 for at least 3, or -1 for any number) and whether its series are
// paired by row.
struct TestKind {
    const char* name;
    bool repeated;  // the name with --repeated
    Test test;
    int choice, title;
    int groups;
    bool byRow;
};
constexpr TestKind kTests[] = {
    {"mean", false, Test::kMean, kTheoreticalMean, kTitleMean, -1, false},
    {"ttest", false, Test::kTTest, kTestTIndependent, kTitleTTest, 2, false},
    {"paired", false, Test::kPaired, kTestTPaired, kTitleTPaired, 2, true},
    {"anova", false, Test::kAnova, kAnovaIndependent, kTitleAnova, 0, false},
    {"anova", true, Test::kAnovaRepeated, kAnovaRepeated, kTitleAnovaRepeated, 0, true},
    {"regression", false, Test::kRegression, kRegression, kTitleRegression, 2, true},
    {"mannwhitney", false, Test::kMannWhitney, kMannWhitneyTest, kTitleMannWhitney, 2, false},
    {"wilcoxon", false, Test::kWilcoxon, kWilcoxonTest, kTitleWilcoxon, 2, true},
    {"kruskal", false, Test::kKruskal, kKruskalTest, kTitleKruskal, 0, false},
    {"friedman", false, Test::kFriedman, kFriedmanTest, kTitleFriedman, 0, true},
    {"spearman", false, Test::kSpearman, kSpearmanTest, kTitleSpearman, 2, true},
    {"normality", false, Test::kNormality, kNormalityTest, kNormalityTitle, -1, false},
    {"describe", false, Test::kDescriptive, kDescriptiveTest, kDescriptiveTitle, -1, false},
    {"outliers", false, Test::kOutliers, kOutliersTest, kOutliersTitle, -1, false},
};

struct Study {
    std::string name;
    std::vector<std::string> groups;
    std::vector<std::vector<double>> series;
};

constexpr const char* kSeparators = " ._-:";

// The study's name is what its column names share before the group's part
// ("Sepal.Length" for "Sepal.Length.setosa" and "Sepal.Length.virginica"), ending where
// a separator ends a word in every name ("CBT", not "CBT.P", for "CBT.Prewt" and
// "CBT.Postwt") or where the groups' numbers start.
std::string commonPrefix(const std::vector<std::string>& names) {
    const std::string_view separators(kSeparators);
    std::string prefix = names.front();
    for (const std::string& n : names) {
        std::size_t k = 0;
        while (k < prefix.size() && k < n.size() && prefix[k] == n[k]) ++k;
        prefix.resize(k);
    }
    // Numbered groups ("drug1", "drug2") keep the whole shared part.
    bool numbered = !prefix.empty();
    for (const std::string& n : names)
        numbered = numbered && prefix.size() < n.size() && std::isdigit(static_cast<unsigned char>(n[prefix.size()]));
    for (const std::string& n : names)
        if (!numbered && prefix.size() < n.size() && separators.find(n[prefix.size()]) == std::string_view::npos &&
            (prefix.empty() || separators.find(prefix.back()) == std::string_view::npos)) {
            const std::size_t cut = prefix.find_last_of(kSeparators);
            prefix.resize(cut == std::string::npos ? 0 : cut);
            break;
        }
    while (!prefix.empty() && std::string_view(kSeparators).find(prefix.back()) != std::string_view::npos)
        prefix.pop_back();
    return prefix;
}

// What the summary sheet shows of one test.
// values: the numbers of the statistic under their JSON keys ("t", "df", ...).
using Values = std::vector<std::pair<std::string, double>>;
struct Verdict {
    Verdict() = default;
    Verdict(bool met, std::string text, double pValue, Values numbers, std::optional<bool> table = std::nullopt)
        : conditionsMet(met), statistic(std::move(text)), p(pValue), values(std::move(numbers)), tableRejects(table) {}
    bool conditionsMet = false;
    std::string statistic;
    double p = 1;
    Values values;
    std::optional<bool> tableRejects;  // set where a printed table decided, at 5 %, instead of p
    std::string postHoc;               // the pairs of groups that differ, after an ANOVA
};

// A mean against mu: the normal deviate from 30 values on, Student's t with n - 1
// degrees of freedom below, where the series must also be normal.
Verdict theoreticalMean(const Library& base, const std::vector<double>& values, double mu) {
    const Normality normality = checkNormality(base, values);
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(values.size());
    if (ZTK_BIND(base, InitData)(values.data(), n, 0,
                                                                                            &flag) != n)
        throw std::runtime_error(msg::kSeriesRefused);
    const double t = ZTK_BIND(base, ClTMT)(mu);
    if (n >= 30) return {true, "Z = " + precise(t), 2 * normalCdf(-t), {{"z", t}}};
    return {normality.tested && !normality.rejected, "t = " + precise(t) + " (ddl " + std::to_string(n - 1) + ")",
            2 * studentUpperTail(t, n - 1), {{"t", t}, {"df", n - 1}}};
}

// Two paired series through their differences: the normal deviate from 30 pairs on,
// Student's t with n - 1 degrees of freedom below, where the differences must be normal.
Verdict pairedMeans(const Library& base, const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> differences(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) differences[i] = a[i] - b[i];
    const Normality normality = checkNormality(base, differences);
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(a.size());
    const std::vector<double>* series[] = {&a, &b, &differences};  // samples 0, 1 and 2
    for (const auto* s : series)
        if (initData(s->data(), n, s == &a ? 0 : 1, &flag) != n) throw std::runtime_error(msg::kSeriesRefused);
    const double t = ZTK_BIND(base, ClTP)();
    if (n >= 30) return {true, "Z = " + precise(t), 2 * normalCdf(-t), {{"z", t}}};
    return {normality.tested && !normality.rejected, "t = " + precise(t) + " (ddl " + std::to_string(n - 1) + ")",
            2 * studentUpperTail(t, n - 1), {{"t", t}, {"df", n - 1}}};
}

// Pearson's r of Y and X (complete rows) with its t test on n - 2 degrees of freedom;
// both variables must be normal.
Verdict pearson(const Library& base, const std::vector<double>& y, const std::vector<double>& x) {
    bool normal = true;
    for (const auto* s : {&y, &x}) {
        const Normality n = checkNormality(base, *s);
        normal = normal && n.tested && !n.rejected;
    }
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(y.size());
    if (initData(y.data(), n, 0, &flag) != n || initData(x.data(), n, 1, &flag) != n)
        throw std::runtime_error(msg::kSeriesRefused);
    ZTK_BIND(base, ClRCP)();
    const double r = ZTK_BIND(base, RetR)(), t = ZTK_BIND(base, Rett)();
    return {normal, "r = " + precise(r) + ", t = " + precise(t) + " (ddl " + std::to_string(n - 2) + ")",
            2 * studentUpperTail(t, n - 2), {{"r", r}, {"t", t}, {"df", n - 2}}};
}

// The statistic of a rank test, with the 5 % critical value where the printed table decided.
std::string withLimit(const std::string& statistic, bool fromTable, double limit) {
    return fromTable ? statistic + " ; limite 5 % : " + number(limit) : statistic;
}

template <typename RankTest>
std::optional<bool> tableRejects(const RankTest& r) {
    return r.fromTable ? std::optional(r.rejected) : std::nullopt;
}

// The numbers of a rank test's statistic, with its 5 % critical value where the printed
// table decided.
Values withCritical(Values values, bool fromTable, double limit) {
    if (fromTable) values.emplace_back("critical_5", limit);
    return values;
}

// One study through a rank test of rank_tests.h, as its own sheet runs it; nothing where
// the test cannot be run. The conditions of use are those of the way the test decides:
// the printed table, or an approximation on enough values.
std::optional<Verdict> rankVerdict(const Library& base, Test test, const std::vector<std::vector<double>>& series,
                                   double alpha) {
    const auto dfs = static_cast<double>(series.size() - 1);
    const std::string df = " (ddl " + std::to_string(series.size() - 1) + ")";
    switch (test) {
        case Test::kMannWhitney: {
            // The normal score takes over where the exact table stops, at 20 values a group;
            // below, a table without a value leaves groups too small for either.
            const MannWhitneyTest r = mannWhitney(base, series[0], series[1], alpha);
            return Verdict{r.fromTable || std::max(r.n1, r.n2) > 20,
                           withLimit("U = " + precise(r.u) + ", Z = " + precise(r.z), r.fromTable, r.lim5), r.p,
                           withCritical({{"u", r.u}, {"z", r.z}}, r.fromTable, r.lim5), tableRejects(r)};
        }
        case Test::kWilcoxon: {
            const WilcoxonTest r = wilcoxon(base, series[0], series[1], alpha);
            if (r.nonZero == 0) return std::nullopt;  // identical series
            // The table starts at 6 non-zero differences; below, the normal score is no test.
            return Verdict{r.nonZero >= 6,
                           withLimit("T = " + precise(r.t) + ", Z = " + precise(r.z), r.fromTable, r.lim5), r.p,
                           withCritical({{"t", r.t}, {"z", r.z}}, r.fromTable, r.lim5), tableRejects(r)};
        }
        case Test::kKruskal: {
            const KruskalTest r = kruskalWallis(base, series, alpha);
            // Beyond the table the chi-square wants more than 5 values in every group.
            bool met = true;
            for (const auto& s : series) met = met && s.size() > 5;
            return Verdict{r.fromTable || met, withLimit("H = " + precise(r.h) + df, r.fromTable, r.critical), r.p,
                           withCritical({{"h", r.h}, {"df", dfs}}, r.fromTable, r.critical), tableRejects(r)};
        }
        case Test::kFriedman: {
            const FriedmanTest r = friedman(base, series, alpha);
            // The table covers 3 to 5 series up to 14, 9 and 6 blocks; fewer blocks than it
            // starts at leave the chi-square on too few.
            const bool met = r.fromTable || r.k > 5 || r.blocks > (r.k == 3 ? 14 : r.k == 4 ? 9 : 6);
            return Verdict{met, withLimit("F = " + precise(r.f) + df, r.fromTable, r.lim5), r.p,
                           withCritical({{"f", r.f}, {"df", dfs}}, r.fromTable, r.lim5), tableRejects(r)};
        }
        case Test::kSpearman: {
            const SpearmanTest r = spearman(base, series[0], series[1], alpha);
            // The table starts at 5 pairs.
            return Verdict{r.n >= 5, withLimit("rho = " + precise(r.rho) + ", Z = " + precise(r.z), r.fromTable, r.lim5),
                           r.p, withCritical({{"rho", r.rho}, {"z", r.z}}, r.fromTable, r.lim5), tableRejects(r)};
        }
        default:
            throw std::logic_error("not a rank test");
    }
}

bool isRankTest(Test test) {
    return test == Test::kMannWhitney || test == Test::kWilcoxon || test == Test::kKruskal || test == Test::kFriedman ||
           test == Test::kSpearman;
}

// Whether a study differs: the printed table's decision where it decided, the p-value
// against the critical p elsewhere.
bool significant(const Verdict& v, double alpha) { return v.tableRejects.value_or(v.p < alpha); }

// The json entries of a verdict, in the section of its study (or of its group).
void writeVerdict(Report& sheet, const std::optional<Verdict>& v, double alpha, bool postHoc) {
    sheet.flag("possible", v.has_value());
    if (!v) return;
    sheet.flag("conditions_met", v->conditionsMet);
    sheet.datum("statistic", v->statistic);
    for (const auto& [key, value] : v->values) sheet.datum(key, exact(value));
    sheet.datum("p", exact(v->p));
    sheet.flag("from_table", v->tableRejects.has_value());
    sheet.flag("significant", significant(*v, alpha));
    if (postHoc) sheet.datum("post_hoc", v->postHoc);
}

int runRepeat(Run& run) {
    const Options& options = run.options;
    const std::vector<std::string>& words = options.operands;  // the test and the file
    const bool repeated = options.has("--repeated");
    const TestKind* kind = nullptr;
    bool named = false;
    for (const TestKind& t : kTests) {
        named = named || words[0] == t.name;
        if (words[0] == t.name && repeated == t.repeated) kind = &t;
    }
    if (!named) throw UsageError(say(msg::kNoTest, {words[0]}));
    if (kind == nullptr) throw UsageError(msg::kRepeatedWithAnova);
    const Test test = kind->test;
    const std::string studiesText = options.value("--studies");
    int studyCount = 0;
    try {
        studyCount = std::stoi(studiesText);
    } catch (const std::exception&) {
    }
    if (studyCount < 1 || std::to_string(studyCount) != studiesText)
        throw UsageError(say(msg::kStudies, {studiesText.empty() ? "" : say(msg::kNot, {studiesText})}));
    if (test != Test::kMean && options.has("--mu")) throw UsageError(msg::kMuWithMean);

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, TestMul));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    double mu = 0;
    if (test == Test::kMean) {
        const std::optional<double> given = numberIn(options.value("--mu"), '.');
        if (!given) throw UsageError(L(kMu) + " (--mu) : " + L(kValidNumber));
        mu = *given;
    }
    const Settings settings = run.settings();

    const Table table = run.readCsv(words[1]);
    std::string columns = options.value("--columns");
    // The columns that do not fit the studies are a usage error when --columns names
    // them, and a fault of the file when it holds them all.
    const bool listed = !columns.empty();
    if (!listed)
        for (const Column& c : table.columns) columns += (columns.empty() ? "" : ",") + c.name;
    const std::vector<std::string> names = namesIn(columns);
    const int choice = kind->choice;
    const auto refuse = [&](const std::string& message) {
        if (listed) throw UsageError(message);
        throw std::runtime_error(message);
    };
    if (names.size() % static_cast<std::size_t>(studyCount) != 0) refuse(L(kNotMultiple) + " " + L(kSameWidth));
    const std::size_t k = names.size() / static_cast<std::size_t>(studyCount);
    if (kind->groups == 2 && k != 2) refuse(L(kAccordingTo) + L(choice) + L(kAtMostTwo));
    if (kind->groups == 0 && k < 3) refuse(L(kAccordingTo) + L(choice) + L(kAtLeastThree));

    std::vector<Study> studies;
    for (int s = 0; s < studyCount; ++s) {
        Study study;
        std::string list;
        for (std::size_t g = 0; g < k; ++g) {
            study.groups.push_back(names[static_cast<std::size_t>(s) * k + g]);
            list += (g ? "," : "") + study.groups.back();
        }
        study.series = numericColumns(table, list, run.sheet, kind->byRow);
        study.name = commonPrefix(study.groups);
        if (study.name.empty() || study.name == study.groups.front())
            study.name = L(kStudy) + " " + std::to_string(s + 1);
        else
            for (std::string& g : study.groups) {
                const std::size_t start = g.find_first_not_of(kSeparators, study.name.size());
                if (start != std::string::npos) g = g.substr(start);
            }
        studies.push_back(std::move(study));
    }

    // Everything is computed before the sheet is written, so that a study the
    // libraries refuse leaves no half sheet.
    const auto initData = ZTK_BIND(base, InitData);
    const auto load = [&](const std::vector<double>& values) {
        int32_t flag = 0;
        const auto n = static_cast<int32_t>(values.size());
        return n >= 1 && initData(values.data(), n, 0, &flag) == n;
    };
    // The descriptive statistics of every group of every study: its essentials before a
    // test, every statistic of the set's summary for the descriptive statistics themselves.
    const bool full = test == Test::kDescriptive;
    std::vector<std::vector<std::optional<SeriesStatistics>>> described(studies.size());
    for (std::size_t s = 0; s < studies.size(); ++s)
        for (const auto& values : studies[s].series) {
            std::optional<SeriesStatistics> t;
            if (load(values)) {
                if (full) histogramOf(base, 0);  // the grouped shape
                t = seriesStatistics(base, 0, static_cast<int32_t>(values.size()));
            }
            described[s].push_back(t);
        }

    // The values beyond the inner fences of each group, in ascending order, at the fence
    // coefficient of the settings; the normality of each group.
    std::vector<std::vector<std::vector<double>>> beyond(studies.size());
    std::vector<std::vector<Normality>> normality(studies.size());
    // The verdicts: one per group for the mean against mu, one per study otherwise.
    std::vector<std::vector<std::optional<Verdict>>> verdicts(studies.size());
    const bool perGroup = test == Test::kMean;
    const bool postHoc = test == Test::kAnova || test == Test::kAnovaRepeated;
    const auto groupMean = ZTK_BIND(base, RetM);
    bool tableDecided = false;
    for (std::size_t s = 0; s < studies.size(); ++s) {
        const Study& study = studies[s];
        if (test == Test::kDescriptive) break;
        if (test == Test::kOutliers) {
            for (const auto& values : study.series) {
                std::vector<double> list;  // finite: the cells are read as finite numbers
                if (load(values)) {
                    const Fences f = fencesOf(base, 0, settings.fence);
                    for (const auto* side : {&f.extremesLo, &f.outliersLo, &f.outliersUp, &f.extremesUp})
                        list.insert(list.end(), side->begin(), side->end());
                }
                std::sort(list.begin(), list.end());
                beyond[s].push_back(std::move(list));
            }
            continue;
        }
        if (test == Test::kNormality) {
            for (const auto& values : study.series) normality[s].push_back(checkNormality(base, values));
            continue;
        }
        auto& verdict = verdicts[s];
        if (perGroup) {
            for (const auto& values : study.series)
                verdict.push_back(values.size() >= 2 ? std::optional(theoreticalMean(base, values, mu)) : std::nullopt);
            continue;
        }
        bool possible = true;
        for (const auto& values : study.series) possible = possible && values.size() >= 2;
        if ((test == Test::kRegression || test == Test::kSpearman) && study.series[0].size() < 4) possible = false;
        if (!possible) {
            verdict.emplace_back();
            continue;
        }
        if (isRankTest(test)) {
            verdict.push_back(rankVerdict(base, test, study.series, settings.alpha));
            continue;
        }
        Verdict v;
        if (test == Test::kTTest) {
            const TwoMeans t = compareTwoMeans(base, study.series[0], study.series[1], settings.alpha);
            const std::string df = t.large ? "" : " (ddl " + number(t.df) + ")";
            v = {t.conditionsMet, (t.large ? "Z = " : "t = ") + precise(t.statistic) + df, t.p,
                 t.large ? Values{{"z", t.statistic}} : Values{{"t", t.statistic}, {"df", t.df}}};
        } else if (test == Test::kPaired) {
            v = pairedMeans(base, study.series[0], study.series[1]);
        } else if (test == Test::kRegression) {
            v = pearson(base, study.series[0], study.series[1]);
        } else {
            const OneWay r = oneWayAnova(base, study.series, test == Test::kAnovaRepeated, settings.alpha);
            v = {r.conditionsMet, "F = " + precise(r.f) + " (ddl " + number(r.df1) + " ; " + number(r.df2) + ")",
                 r.p, {{"f", r.f}, {"df1", r.df1}, {"df2", r.df2}}};
            v.postHoc = L(kNotApplicable);
            if (r.p < settings.alpha) {
                // Newman-Keuls on the means of the loaded series, at the 5 % of its table.
                std::vector<double> means;
                std::vector<int32_t> sizes;
                for (std::size_t g = 0; g < k; ++g) {
                    means.push_back(groupMean(static_cast<int32_t>(g)));
                    sizes.push_back(static_cast<int32_t>(study.series[g].size()));
                }
                const auto pairs = newmanKeuls(base, means, sizes, r.residual, static_cast<int32_t>(r.df2));
                v.postHoc = pairs ? (pairs->empty() ? L(kNone) : std::string()) : "-";
                if (pairs)
                    for (const auto& [a, b] : *pairs)
                        v.postHoc += (v.postHoc.empty() ? "" : " ; ") + study.groups[a] + L(kApart) + study.groups[b];
                tableDecided = true;
            }
        }
        verdict.push_back(std::move(v));
    }
    for (const auto& study : verdicts)
        for (const auto& v : study) tableDecided = tableDecided || (v && v->tableRejects.has_value());

    Report& sheet = run.sheet;
    sheet.datum("test", std::string(kind->name));
    sheet.flag("repeated", kind->repeated);
    // The descriptive table.
    std::vector<Row> descriptive{{L(kStudy), L(kGroup)}};
    std::vector<std::string> descriptiveKeys{"study", "group", "n"};
    for (const char* key : {"min", "max", "range", "mean", "sd", "variance", "cv", "sem", "ci", "median", "q25", "q75",
                            "iqr", "skewness", "kurtosis"})
        if (full || std::string_view(key) == "mean" || std::string_view(key) == "sd" || std::string_view(key) == "median")
            descriptiveKeys.emplace_back(key);
    for (int head = full ? kDescriptiveTitle + 1 : kSubjects; head <= (full ? kDescriptiveTitle + 16 : kMedian); ++head)
        descriptive[0].emplace_back(L(head));
    for (std::size_t s = 0; s < studies.size(); ++s)
        for (std::size_t g = 0; g < k; ++g) {
            Row row{g == 0 ? studies[s].name : "", studies[s].groups[g], whole(static_cast<int64_t>(studies[s].series[g].size()))};
            if (const auto& t = described[s][g]) {
                if (full)
                    row.insert(row.end(), {num(t->min), num(t->max), num(t->max - t->min), num(t->mean), num(t->sd),
                                           num(t->variance), num(t->cv), num(t->sem), interval(t->ciLow, t->ciHigh),
                                           num(t->median), num(t->q25), num(t->q75), num(t->q75 - t->q25),
                                           num(t->skewness), num(t->kurtosis)});
                else
                    row.insert(row.end(), {num(t->mean), num(t->sd), num(t->median)});
            } else {
                row.insert(row.end(), descriptive[0].size() - row.size(), Cell("-"));
            }
            descriptive.push_back(std::move(row));
        }
    sheet.table("descriptive", L(full ? kDescriptiveTitle : kResults), descriptiveKeys, descriptive);

    // The summary table of the test, then the study by study entries of json.
    std::vector<Row> summary;
    std::vector<std::string> summaryKeys;
    if (test == Test::kOutliers) {
        summary.push_back({L(kSummaryStudy), L(kGroup), L(kOutliers)});
        summaryKeys = {"study", "group", "outliers"};
        for (std::size_t s = 0; s < studies.size(); ++s)
            for (std::size_t g = 0; g < k; ++g) {
                // One value is a number of the sheet; several are a list.
                std::string list;
                for (double v : beyond[s][g]) list += (list.empty() ? "" : " ; ") + number(v);
                const Cell cell = beyond[s][g].size() == 1 ? num(beyond[s][g][0]) : Cell(list.empty() ? L(kNone) : list);
                summary.push_back({g == 0 ? studies[s].name : "", studies[s].groups[g], cell});
            }
        sheet.table("summary", L(kOutliersTitle), summaryKeys, summary);
        sheet.line(L(kFence) + number(settings.fence));
        sheet.datum("fence", num(settings.fence));
    } else if (test == Test::kNormality) {
        summary.push_back({L(kSummaryStudy), L(kGroup), L(kStatistic), L(kNormality)});
        summaryKeys = {"study", "group", "statistic", "normality"};
        for (std::size_t s = 0; s < studies.size(); ++s)
            for (std::size_t g = 0; g < k; ++g) {
                const Normality& n = normality[s][g];
                summary.push_back({g == 0 ? studies[s].name : "", studies[s].groups[g],
                                   n.tested ? std::string(n.test) + " = " + precise(n.statistic) : "-",
                                   !n.tested ? L(kTooFew) : n.rejected ? L(kRejected) : L(kAccepted)});
            }
        sheet.table("summary", L(kNormalityTitle), summaryKeys, summary);
        sheet.line(L(kNormalityNote));
    } else if (test != Test::kDescriptive) {
        summary.push_back({L(kSummaryStudy)});
        summaryKeys = {"study"};
        if (perGroup) {
            summary[0].emplace_back(L(kGroup));
            summaryKeys.emplace_back("group");
        }
        for (int head : {kConditions, kStatistic, kP, kSignificant}) summary[0].emplace_back(L(head));
        summaryKeys.insert(summaryKeys.end(), {"conditions", "statistic", "p", "significant"});
        if (postHoc) {
            summary[0].emplace_back(L(kPostHoc));
            summaryKeys.emplace_back("post_hoc");
        }
        for (std::size_t s = 0; s < studies.size(); ++s)
            for (std::size_t g = 0; g < verdicts[s].size(); ++g) {
                const std::optional<Verdict>& v = verdicts[s][g];
                Row row{perGroup && g > 0 ? "" : studies[s].name};
                if (perGroup) row.emplace_back(studies[s].groups[g]);
                if (v)
                    row.insert(row.end(), {L(v->conditionsMet ? kMet : kNotMet), v->statistic, exact(v->p),
                                           L(significant(*v, settings.alpha) ? kYes : kNo)});
                else
                    row.insert(row.end(), {"-", "-", "-", L(kImpossible)});
                if (postHoc) row.emplace_back(v ? v->postHoc : "-");
                summary.push_back(std::move(row));
            }
        sheet.table("summary", L(kind->title) + (test == Test::kMean ? number(mu) : std::string()), summaryKeys, summary);
        sheet.line(L(kThreshold) + number(settings.alpha));
        sheet.datum("alpha", num(settings.alpha));
        if (test == Test::kMean) sheet.datum("mu", num(mu));
        if (tableDecided && settings.alpha != kTableAlpha)
            sheet.line(readTextSet(texts, ZTK_BIND(texts, OptionForm)).at(kTablesKeepDefault - 1));
    }

    for (std::size_t s = 0; s < studies.size(); ++s) {
        const Study& study = studies[s];
        sheet.beginItem("studies");
        sheet.datum("name", study.name);
        for (std::size_t g = 0; g < k; ++g) {
            sheet.beginItem("groups");
            sheet.datum("name", study.groups[g]);
            sheet.datum("n", whole(static_cast<int64_t>(study.series[g].size())));
            // The cells of the descriptive row, under the keys of its columns.
            const Row& row = descriptive[1 + s * k + g];
            for (std::size_t c = 3; c < row.size(); ++c)
                if (described[s][g]) sheet.datum(descriptiveKeys[c], row[c]);
            if (test == Test::kOutliers) {
                for (double v : beyond[s][g]) {
                    sheet.beginItem("outliers");
                    sheet.datum("value", num(v));
                    sheet.end();
                }
                sheet.datum("outlier_count", whole(static_cast<int64_t>(beyond[s][g].size())));
            } else if (test == Test::kNormality) {
                const Normality& n = normality[s][g];
                sheet.flag("tested", n.tested);
                if (n.tested) {
                    sheet.datum("normality_test", std::string(n.test));
                    sheet.datum("statistic", exact(n.statistic));
                    sheet.flag("normal", !n.rejected);
                }
            } else if (perGroup) {
                writeVerdict(sheet, verdicts[s][g], settings.alpha, false);
            }
            sheet.end();
        }
        if (!perGroup && !verdicts[s].empty()) writeVerdict(sheet, verdicts[s][0], settings.alpha, postHoc);
        sheet.end();
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(repeat, runRepeat,
             "Répète un test sur S études ; les colonnes (toutes, ou celles de --columns) coupées en S blocs de même "
             "largeur, une étude par bloc et un groupe par colonne, côte à côte.",
             (Operands{"mean|ttest|paired|anova|regression|mannwhitney|wilcoxon|kruskal|friedman|spearman|normality|"
                       "describe|outliers FICHIER.csv",
                       2, 2}),
             {required("--studies", "S", "le nombre d'études"),
              names(optional("--columns", "A,B,...", "les colonnes lues, dans l'ordre des études"), 1, 0),
              optional("--mu", "M", "mean : la moyenne théorique"),
              toggle("--repeated", "anova : mesures répétées")});

}  // namespace host
