// ztk repeat: one test repeated over several studies laid side by side, on the summary
// sheet of the TestMul set. The columns of the file (or those of --columns) are cut into
// --studies blocks of equal width, one block per study and one column per group, the
// groups in the same order in every block. Each study is run as its own analysis runs
// it, and the sheet shows, per study, the conditions of use, the statistic and whether
// the difference is significant at the critical p of the host's settings.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../comparisons.h"
#include "../csv.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Positions of the labels in the TestMul set.
enum Label {
    kTestTIndependent = 13, kAnovaIndependent = 15, kAnovaRepeated = 16, kNormalityTest = 25, kNotMultiple = 38,
    kSameWidth = 39, kAccordingTo = 41, kSameCount = 42, kAtMostTwo = 57, kAtLeastThree = 59, kResults = 62,
    kStudy = 63, kGroup = 64, kSubjects = 65, kMean = 66, kSd = 67, kMedian = 68, kTitleTTest = 74, kTitleAnova = 76,
    kTitleAnovaRepeated = 77, kSummaryStudy = 84, kConditions = 85, kMet = 86, kNotMet = 87, kStatistic = 88, kP = 89,
    kSignificant = 90, kNo = 91, kYes = 92, kImpossible = 93, kThreshold = 96, kNormalityTitle = 101,
    kNormality = 102, kAccepted = 103, kRejected = 104, kTooFew = 105, kNormalityNote = 106,
};

enum class Test { kTTest, kAnova, kAnovaRepeated, kNormality };

struct Study {
    std::string name;
    std::vector<std::string> groups;
    std::vector<std::vector<double>> series;
};

// The study's name is what its column names share before the group's part
// ("Sepal.Length" for "Sepal.Length.setosa" and "Sepal.Length.virginica").
std::string commonPrefix(const std::vector<std::string>& names) {
    std::string prefix = names.front();
    for (const std::string& n : names) {
        std::size_t k = 0;
        while (k < prefix.size() && k < n.size() && prefix[k] == n[k]) ++k;
        prefix.resize(k);
    }
    while (!prefix.empty() && std::string(" ._-:").find(prefix.back()) != std::string::npos) prefix.pop_back();
    return prefix;
}

int runRepeat(const Options& options) {
    const char* usage = "usage: ztk repeat ttest|anova|normality FILE.csv --studies S [--columns A,B,...] [--repeated]";
    if (options.args.size() < 2) throw std::runtime_error(usage);
    const std::string& testName = options.args[0];
    const bool repeated = hasOption(options, "--repeated");
    Test test;
    if (testName == "ttest" && !repeated)
        test = Test::kTTest;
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
    if (studyCount < 1 || std::to_string(studyCount) != studiesText) throw std::runtime_error(usage);

    const Table table = readCsv(options.args[1]);
    std::string columns = optionValue(options, "--columns");
    if (columns.empty())
        for (const Column& c : table.columns) columns += (columns.empty() ? "" : ",") + c.name;
    const std::vector<std::string> names = namesIn(columns);

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "TestMul");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const int choice = test == Test::kTTest ? kTestTIndependent
                       : test == Test::kAnova ? kAnovaIndependent
                       : test == Test::kAnovaRepeated ? kAnovaRepeated
                                                      : kNormalityTest;
    const auto refuse = [&](int first, int second) {
        throw std::runtime_error(L(first) + (second ? " " + L(second) : std::string()));
    };
    const auto refuseForTest = [&](int message) { throw std::runtime_error(L(kAccordingTo) + L(choice) + L(message)); };

    if (names.size() % static_cast<std::size_t>(studyCount) != 0) refuse(kNotMultiple, kSameWidth);
    const std::size_t k = names.size() / static_cast<std::size_t>(studyCount);
    if (test == Test::kTTest && k != 2) refuseForTest(kAtMostTwo);
    if ((test == Test::kAnova || test == Test::kAnovaRepeated) && k < 3) refuseForTest(kAtLeastThree);

    std::vector<Study> studies;
    for (int s = 0; s < studyCount; ++s) {
        Study study;
        std::string list;
        for (std::size_t g = 0; g < k; ++g) {
            study.groups.push_back(names[static_cast<std::size_t>(s) * k + g]);
            list += (g ? "," : "") + study.groups.back();
        }
        study.series = numericColumns(table, list, test == Test::kAnovaRepeated);
        study.name = commonPrefix(study.groups);
        if (study.name.empty() || study.name == study.groups.front())
            study.name = L(kStudy) + " " + std::to_string(s + 1);
        else
            for (std::string& g : study.groups) g = g.substr(study.name.size() + 1);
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
                const Normality n = checkNormality(base, study.series[g]);
                sheet.push_back({g == 0 ? study.name : "", study.groups[g],
                                 n.tested ? std::string(n.test) + " = " + precise(n.statistic) : "-",
                                 !n.tested ? L(kTooFew) : n.rejected ? L(kRejected) : L(kAccepted)});
            }
        printGrid(L(kNormalityTitle), sheet);
        std::printf("%s\n", L(kNormalityNote).c_str());
        return 0;
    }

    const int title = test == Test::kTTest ? kTitleTTest : test == Test::kAnova ? kTitleAnova : kTitleAnovaRepeated;
    Grid sheet{{L(kSummaryStudy), L(kConditions), L(kStatistic), L(kP), L(kSignificant)}};
    for (const Study& study : studies) {
        bool possible = true;
        for (const auto& values : study.series) possible = possible && values.size() >= 2;
        if (test == Test::kAnovaRepeated && possible && study.series.front().size() < 2) possible = false;
        if (!possible) {
            sheet.push_back({study.name, "-", "-", "-", L(kImpossible)});
            continue;
        }
        bool met = false;
        std::string statistic;
        double p = 1;
        if (test == Test::kTTest) {
            const TwoMeans t = compareTwoMeans(base, study.series[0], study.series[1], settings.alpha);
            met = t.conditionsMet;
            statistic = t.large ? "Z = " + precise(t.statistic) : "t = " + precise(t.statistic) + " (ddl " + number(t.df) + ")";
            p = t.p;
        } else {
            const OneWay r = oneWayAnova(base, study.series, test == Test::kAnovaRepeated, settings.alpha);
            met = r.conditionsMet;
            statistic = "F = " + precise(r.f) + " (ddl " + number(r.df1) + " ; " + number(r.df2) + ")";
            p = r.p;
        }
        sheet.push_back({study.name, L(met ? kMet : kNotMet), statistic, precise(p), L(p < settings.alpha ? kYes : kNo)});
    }
    printGrid(L(title), sheet);
    std::printf("%s%s\n", L(kThreshold).c_str(), number(settings.alpha).c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(repeat, "repeat ttest|anova|normality FILE.csv --studies S [--columns A,B,...] [--repeated]", runRepeat);

}  // namespace host
