// ztk repeat: one test repeated over several studies laid side by side, on the summary
// sheet of the TestMul set. The columns of the file (or those of --columns) are cut into
// --studies blocks of equal width, one block per study and one column per group, the
// groups in the same order in every block. Each study is run as its own analysis runs
// it, and the sheet shows, per study, the conditions of use, the statistic and whether
// the difference is significant at the critical p of the host's settings.
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "../analysis.h"
#include "../comparisons.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Positions of the labels in the TestMul set.
enum Label {
    // Positions count from 1 and the lambda L of runRepeat takes one off, so kTheoreticalMean = 12
    // reads element 11 of the set. Each value is written out, so the order of the names here is
    // free, but a number must change together with its text. The enum is unscoped so that a name
    // passes to L as a plain int.
    kTheoreticalMean = 12, kTestTIndependent = 13, kTestTPaired = 14, kAnovaIndependent = 15, kRegression = 17, kAnovaRepeated = 16, kNormalityTest = 25, kNotMultiple = 38,
    kSameWidth = 39, kAccordingTo = 41, kSameCount = 42, kAtMostTwo = 57, kAtLeastThree = 59, kResults = 62,
    kStudy = 63, kGroup = 64, kSubjects = 65, kMean = 66, kSd = 67, kMedian = 68, kMu = 71, kValidNumber = 72, kTitleMean = 73,
    kTitleTTest = 74, kTitleTPaired = 75, kTitleAnova = 76, kTitleAnovaRepeated = 77, kTitleRegression = 78, kSummaryStudy = 84, kConditions = 85, kMet = 86, kNotMet = 87, kStatistic = 88, kP = 89,
    kSignificant = 90, kNo = 91, kYes = 92, kImpossible = 93, kThreshold = 96, kNormalityTitle = 101,
    kNormality = 102, kAccepted = 103, kRejected = 104, kTooFew = 105, kNormalityNote = 106,
};

// The test word and --repeated are turned into one of these once, and the later choices (columns
// per study, complete rows, computation, title) are made from it. The word "anova" covers two
// values, kAnova and kAnovaRepeated.
enum class Test { kMean, kTTest, kPaired, kAnova, kAnovaRepeated, kRegression, kNormality };

// One block of k columns. groups[g] and series[g] describe the same column, so both vectors keep
// the same length and order.
struct Study {
    std::string name;
    // Filled with the full column names, which are needed to read the data, then cut down to the
    // group's part for display.
    std::vector<std::string> groups;
    std::vector<std::vector<double>> series;
};

// Used at both ends of the cut: commonPrefix drops these characters from the end of the study's
// name, and runRepeat skips them at the start of the group's name.
constexpr const char* kSeparators = " ._-:";

// The study's name is what its column names share before the group's part
// ("Sepal.Length" for "Sepal.Length.setosa" and "Sepal.Length.virginica").
std::string commonPrefix(const std::vector<std::string>& names) {
    // Starts from the whole first name and can only shrink, so the list must hold at least one
    // name. A list of one gives that name back whole, less any trailing separators.
    std::string prefix = names.front();
    for (const std::string& n : names) {
        // The comparison goes by character, not by word: "m1" and "m2" share "m", which leaves "1"
        // and "2" as the groups.
        std::size_t k = 0;
        while (k < prefix.size() && k < n.size() && prefix[k] == n[k]) ++k;
        prefix.resize(k);
    }
    // "Sepal.Length." loses its last dot here. A prefix made of separators alone ends up empty,
    // which the caller takes as no shared name.
    while (!prefix.empty() && std::string_view(kSeparators).find(prefix.back()) != std::string_view::npos)
        prefix.pop_back();
    return prefix;
}

// What the summary sheet shows of one test.
struct Verdict {
    bool conditionsMet = false;
    // Already formatted with its own symbol and degrees of freedom, so that one column of the
    // sheet can hold Z, t, r or F.
    std::string statistic;
    double p = 1;
};

// A mean against mu: the normal deviate from 30 values on, Student's t with n - 1
// degrees of freedom below, where the series must also be normal.
Verdict theoreticalMean(const Library& base, const std::vector<double>& values, double mu) {
    // The check receives the same library object as the computation, so it runs before InitData;
    // sample 0 then holds these values when ClTMT is called.
    const Normality normality = checkNormality(base, values);
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(values.size());
    if (base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData")(values.data(), n, 0,
                                                                                            &flag) != n)
        throw std::runtime_error("a series was refused");
    // ClTMT receives only mu and works on the sample loaded just before. Doubling one tail below
    // gives a two-sided p for a t that is not negative: 1.96 on the normal curve gives about 0.05.
    const double t = base.bind<double(ZTK_CALL*)(double)>("ClTMT")(mu);
    // From 30 values on the conditions count as met whatever the normality check found.
    if (n >= 30) return {true, "Z = " + precise(t), 2 * normalCdf(-t)};
    // A series too small to be tested counts as not meeting the conditions, just like a rejected
    // one.
    return {normality.tested && !normality.rejected, "t = " + precise(t) + " (ddl " + std::to_string(n - 1) + ")",
            2 * studentUpperTail(t, n - 1)};
}

// Two paired series through their differences: the normal deviate from 30 pairs on,
// Student's t with n - 1 degrees of freedom below, where the differences must be normal.
Verdict pairedMeans(const Library& base, const std::vector<double>& a, const std::vector<double>& b) {
    // Sized on a and filled by index, so b must be at least as long and in the same row order;
    // runRepeat ensures it by asking for complete rows.
    std::vector<double> differences(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) differences[i] = a[i] - b[i];
    const Normality normality = checkNormality(base, differences);
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(a.size());
    const std::vector<double>* series[] = {&a, &b, &differences};  // samples 0, 1 and 2
    for (const auto* s : series)
        if (initData(s->data(), n, s == &a ? 0 : 1, &flag) != n) throw std::runtime_error("a series was refused");
    const double t = base.bind<double(ZTK_CALL*)()>("ClTP")();
    if (n >= 30) return {true, "Z = " + precise(t), 2 * normalCdf(-t)};
    return {normality.tested && !normality.rejected, "t = " + precise(t) + " (ddl " + std::to_string(n - 1) + ")",
            2 * studentUpperTail(t, n - 1)};
}

// Pearson's r of Y and X (complete rows) with its t test on n - 2 degrees of freedom;
// both variables must be normal.
Verdict pearson(const Library& base, const std::vector<double>& y, const std::vector<double>& x) {
    // Both series must be tested and accepted. Unlike the tests on means, no number of rows waives
    // this.
    bool normal = true;
    for (const auto* s : {&y, &x}) {
        const Normality n = checkNormality(base, *s);
        normal = normal && n.tested && !n.rejected;
    }
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(y.size());
    if (initData(y.data(), n, 0, &flag) != n || initData(x.data(), n, 1, &flag) != n)
        throw std::runtime_error("a series was refused");
    // ClRCP works on samples 0 (Y) and 1 (X), and RetR and Rett read what it computed, so the
    // calls must stay in this order.
    base.bind<void(ZTK_CALL*)()>("ClRCP")();
    const double r = base.bind<double(ZTK_CALL*)()>("RetR")(), t = base.bind<double(ZTK_CALL*)()>("Rett")();
    return {normal, "r = " + precise(r) + ", t = " + precise(t) + " (ddl " + std::to_string(n - 2) + ")",
            2 * studentUpperTail(t, n - 2)};
}

// Arguments are checked before the file is read, and the refusals worded from the label set wait
// until that set is loaded. The studies are then cut out, described in a first table and tested
// one by one for the second. Errors leave as exceptions; a study too small for its test only gets
// a row saying so.
int runRepeat(const Options& options) {
    const char* usage =
        "usage: ztk repeat mean|ttest|paired|anova|regression|normality FILE.csv --studies S [--columns A,B,...] "
        "[--mu M] [--repeated]";
    if (options.args.size() < 2) throw std::runtime_error(usage);
    const std::string& testName = options.args[0];
    const bool repeated = hasOption(options, "--repeated");
    // Left without a value because each branch below either sets it or throws. --repeated goes
    // with "anova" alone; with another test it brings up the usage text.
    Test test;
    if (testName == "mean" && !repeated)
        test = Test::kMean;
    else if (testName == "ttest" && !repeated)
        test = Test::kTTest;
    else if (testName == "paired" && !repeated)
        test = Test::kPaired;
    else if (testName == "regression" && !repeated)
        test = Test::kRegression;
    else if (testName == "anova")
        test = repeated ? Test::kAnovaRepeated : Test::kAnova;
    else if (testName == "normality" && !repeated)
        test = Test::kNormality;
    else
        throw std::runtime_error(usage);
    const Settings settings = analysisSettings(options);
    const std::string studiesText = optionValue(options, "--studies");
    int studyCount = 0;
    try {
        studyCount = std::stoi(studiesText);
    } catch (const std::exception&) {
        throw std::runtime_error(usage);
    }
    // std::stoi stops at the first character it can't use, so "3x" gives 3. Writing the number
    // back and comparing refuses that, as well as "+3" and "03".
    if (studyCount < 1 || std::to_string(studyCount) != studiesText) throw std::runtime_error(usage);

    const Table table = readCsv(options.args[1]);
    std::string columns = optionValue(options, "--columns");
    // Without --columns the whole file is taken in its own order, so a column of row labels would
    // count as a group too.
    if (columns.empty())
        for (const Column& c : table.columns) columns += (columns.empty() ? "" : ",") + c.name;
    const std::vector<std::string> names = namesIn(columns);

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "TestMul");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const int choice = test == Test::kMean ? kTheoreticalMean
                       : test == Test::kTTest ? kTestTIndependent
                       : test == Test::kPaired ? kTestTPaired
                       : test == Test::kAnova ? kAnovaIndependent
                       : test == Test::kAnovaRepeated ? kAnovaRepeated
                       : test == Test::kRegression ? kRegression
                                                   : kNormalityTest;
    // Positions start at 1, which leaves 0 free to mean that there is no second text.
    const auto refuse = [&](int first, int second) {
        throw std::runtime_error(L(first) + (second ? " " + L(second) : std::string()));
    };
    const auto refuseForTest = [&](int message) { throw std::runtime_error(L(kAccordingTo) + L(choice) + L(message)); };

    if (names.size() % static_cast<std::size_t>(studyCount) != 0) refuse(kNotMultiple, kSameWidth);
    // Columns per study: 6 names in 3 studies give k = 2, while 7 names are refused just above.
    const std::size_t k = names.size() / static_cast<std::size_t>(studyCount);
    // These tests need exactly two columns, so a single column per study is refused here as well.
    if ((test == Test::kTTest || test == Test::kPaired || test == Test::kRegression) && k != 2)
        refuseForTest(kAtMostTwo);
    double mu = 0;
    if (test == Test::kMean) {
        // --mu is read for this test only. A value that can't be read as a number with a decimal
        // point stops the run, so mu never falls back silently to 0.
        const std::optional<double> given = numberIn(optionValue(options, "--mu"), '.');
        if (!given) throw std::runtime_error(L(kMu) + " (--mu) : " + L(kValidNumber));
        mu = *given;
    }
    if ((test == Test::kAnova || test == Test::kAnovaRepeated) && k < 3) refuseForTest(kAtLeastThree);

    std::vector<Study> studies;
    for (int s = 0; s < studyCount; ++s) {
        Study study;
        std::string list;
        for (std::size_t g = 0; g < k; ++g) {
            // Study s takes names s * k to s * k + k - 1: with k = 2, the second study gets
            // names[2] and names[3].
            study.groups.push_back(names[static_cast<std::size_t>(s) * k + g]);
            list += (g ? "," : "") + study.groups.back();
        }
        // Complete rows are asked for where the values of a row belong together. The call is made
        // per study, so a gap in one study costs no row in another. It must come before the group
        // names are shortened.
        study.series = numericColumns(table, list,
                                      test == Test::kPaired || test == Test::kAnovaRepeated || test == Test::kRegression);
        study.name = commonPrefix(study.groups);
        // The prefix equals the first name when k is 1 or when the first name begins all the
        // others. Nothing would then be left to call the group, so the study gets a number and the
        // groups keep their full names.
        if (study.name.empty() || study.name == study.groups.front())
            study.name = L(kStudy) + " " + std::to_string(s + 1);
        else
            for (std::string& g : study.groups) {
                // For "Sepal.Length.setosa" the study's name is 12 characters long, the dot at
                // index 12 is skipped and "setosa" remains. A name with nothing but separators
                // after the prefix stays whole.
                const std::size_t start = g.find_first_not_of(kSeparators, study.name.size());
                if (start != std::string::npos) g = g.substr(start);
            }
        studies.push_back(std::move(study));
    }

    // The descriptive table of every group of every study.
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    const auto mean = base.bind<double(ZTK_CALL*)(int32_t)>("RetM");
    const auto sd = base.bind<double(ZTK_CALL*)(int32_t)>("RetSd");
    const auto median = base.bind<double(ZTK_CALL*)(int32_t)>("RetMed");
    Grid descriptive{{L(kStudy), L(kGroup), L(kSubjects), L(kMean), L(kSd), L(kMedian)}};
    for (const Study& study : studies)
        for (std::size_t g = 0; g < k; ++g) {
            const auto& values = study.series[g];
            std::vector<std::string> row{g == 0 ? study.name : "", study.groups[g], std::to_string(values.size())};
            int32_t flag = 0;
            const auto n = static_cast<int32_t>(values.size());
            // Each group is loaded in turn into sample 0, so its three figures must be read before
            // the next load. An empty or refused series gets dashes here instead of stopping the
            // run, and the three dashes keep the row as wide as the heading.
            if (n >= 1 && initData(values.data(), n, 0, &flag) == n)
                for (auto stat : {mean, sd, median}) row.push_back(number(stat(0)));
            else
                row.insert(row.end(), 3, "-");
            descriptive.push_back(std::move(row));
        }
    printGrid(L(kResults), descriptive);

    if (test == Test::kNormality) {
        Grid sheet{{L(kSummaryStudy), L(kGroup), L(kStatistic), L(kNormality)}};
        for (const Study& study : studies)
            for (std::size_t g = 0; g < k; ++g) {
                // No minimum size is tested here: the check itself reports through its tested flag
                // when a group has too few values.
                const Normality n = checkNormality(base, study.series[g]);
                sheet.push_back({g == 0 ? study.name : "", study.groups[g],
                                 n.tested ? std::string(n.test) + " = " + precise(n.statistic) : "-",
                                 !n.tested ? L(kTooFew) : n.rejected ? L(kRejected) : L(kAccepted)});
            }
        printGrid(L(kNormalityTitle), sheet);
        std::printf("%s\n", L(kNormalityNote).c_str());
        return 0;
    }

    // Normality has already returned, so the last branch can only be the regression.
    const int title = test == Test::kMean ? kTitleMean
                      : test == Test::kTTest ? kTitleTTest
                      : test == Test::kPaired ? kTitleTPaired
                      : test == Test::kAnova ? kTitleAnova
                      : test == Test::kAnovaRepeated ? kTitleAnovaRepeated
                                                     : kTitleRegression;
    // The test against mu judges each column alone and fills one row per group; the others give
    // one row per study and need no group column.
    const bool perGroup = test == Test::kMean;
    Grid sheet{{L(kSummaryStudy)}};
    if (perGroup) sheet[0].push_back(L(kGroup));
    for (int head : {kConditions, kStatistic, kP, kSignificant}) sheet[0].push_back(L(head));
    // An empty verdict means that the test could not be run. Both branches add four cells to match
    // the headings. The comparison with alpha is strict, so a p equal to alpha reads as not
    // significant.
    const auto addRow = [&](const Study& study, std::size_t group, std::optional<Verdict> v) {
        std::vector<std::string> row{perGroup && group > 0 ? "" : study.name};
        if (perGroup) row.push_back(study.groups[group]);
        if (v)
            row.insert(row.end(), {L(v->conditionsMet ? kMet : kNotMet), v->statistic, precise(v->p),
                                   L(v->p < settings.alpha ? kYes : kNo)});
        else
            row.insert(row.end(), {"-", "-", "-", L(kImpossible)});
        sheet.push_back(std::move(row));
    };
    for (const Study& study : studies) {
        if (perGroup) {
            for (std::size_t g = 0; g < k; ++g)
                addRow(study, g,
                       study.series[g].size() >= 2 ? std::optional(theoreticalMean(base, study.series[g], mu))
                                                   : std::nullopt);
            continue;
        }
        bool possible = true;
        for (const auto& values : study.series) possible = possible && values.size() >= 2;
        // Looking at the first series is enough, since the regression's two series come from the
        // same complete rows. Four rows leave two degrees of freedom.
        if (test == Test::kRegression && study.series[0].size() < 4) possible = false;
        if (!possible) {
            addRow(study, 0, std::nullopt);
            continue;
        }
        Verdict v;
        if (test == Test::kTTest) {
            // The large flag decides both the symbol and whether the degrees of freedom are shown,
            // as Z has none.
            const TwoMeans t = compareTwoMeans(base, study.series[0], study.series[1], settings.alpha);
            const std::string df = t.large ? "" : " (ddl " + number(t.df) + ")";
            v = {t.conditionsMet, (t.large ? "Z = " : "t = ") + precise(t.statistic) + df, t.p};
        } else if (test == Test::kPaired) {
            v = pairedMeans(base, study.series[0], study.series[1]);
        } else if (test == Test::kRegression) {
            v = pearson(base, study.series[0], study.series[1]);
        } else {
            // Both forms of the analysis of variance go through this call; the flag alone tells it
            // that the columns are repeated measures.
            const OneWay r = oneWayAnova(base, study.series, test == Test::kAnovaRepeated, settings.alpha);
            v = {r.conditionsMet, "F = " + precise(r.f) + " (ddl " + number(r.df1) + " ; " + number(r.df2) + ")",
                 r.p};
        }
        addRow(study, 0, v);
    }
    printGrid(L(title) + (test == Test::kMean ? number(mu) : std::string()), sheet);
    std::printf("%s%s\n", L(kThreshold).c_str(), number(settings.alpha).c_str());
    return 0;
}

}  // namespace

// The usage text is written here and again in runRepeat, so a new test or option has to be added
// to both.
ZTK_ANALYSIS(repeat,
             "repeat mean|ttest|paired|anova|regression|normality FILE.csv --studies S [--columns A,B,...] [--mu M] "
             "[--repeated]",
             runRepeat);

}  // namespace host
