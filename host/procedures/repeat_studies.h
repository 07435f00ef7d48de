// The studies of ztk repeat: the test kinds it runs, the positions of its labels in the
// TestMul set, and the studies cut from the columns of the file, one block of columns
// per study and one column per group.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "io/csv.h"
#include "texts.h"

namespace host::repeat {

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
inline constexpr TestKind kTests[] = {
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

// One study: its name, its groups and their numbers. A study whose columns hold no
// number, or no row complete over its columns when they pair by row, keeps no series
// and says why in `unreadable`; the other studies are run all the same.
struct Study {
    std::string name;
    std::vector<std::string> groups;
    std::vector<std::vector<double>> series;
    std::string unreadable;
};

inline constexpr const char* kSeparators = " ._-:";

// The study's name is what its column names share before the group's part
// ("Sepal.Length" for "Sepal.Length.setosa" and "Sepal.Length.virginica"), ending where
// a separator ends a word in every name ("CBT", not "CBT.P", for "CBT.Prewt" and
// "CBT.Postwt") or where the groups' numbers start.
std::string commonPrefix(const std::vector<std::string>& names);

// The studies of the named columns, k columns a study in the order of names; the
// numbers of each group (complete rows only when byRow). A column that is not in the
// table throws; one without a number makes its study unreadable.
std::vector<Study> readStudies(const Table& table, const std::vector<std::string>& names, std::size_t k, bool byRow,
                               Report& notes, const Labels& L);

}  // namespace host::repeat
