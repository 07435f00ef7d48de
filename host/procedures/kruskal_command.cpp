// ztk kruskal: Kruskal-Wallis test of k independent numeric columns, computed by
// kruskalWallis() of rank_tests.h: each group's rank sum and mean rank, H corrected for
// ties with its chi-square p-value, and for three groups of at most five the tabulated
// 5 % H and probability. --svg draws the box plots of the groups around their medians.
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/long_layout.h"
#include "procedures/whiskers.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/rank_sheet.h"
#include "procedures/rank_tests.h"
#include "texts.h"

namespace host {
namespace {

// Positions in the KruskalWallis set.
enum Label {
    kTitle = 14, kGroups = 15, kSubjects = 16, kPerGroup = 18, kGroupSize = 20, kRankSum = 24, kMeanRank = 25,
    kOverallMeanRank = 26, kHypotheses = 28, kH0 = 29, kH1 = 30, kTestResults = 31, kH = 32, kTieCorrected = 33,
    kDf = 34, kLimit = 35, kP = 36, kConclusions = 38, kToChiSquare = 39, kToTable = 40, kRejected = 41,
    kOneDiffers = 42, kThreshold = 43, kKept = 46, kNoneDiffers = 47, kBoxPlots = 48,
};


int runKruskal(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const auto [names, series] = readComparedSeries(run, Design::independent, 2, 0);
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, KruskalWallis));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const KruskalTest r = kruskalWallis(base, series, settings.alpha);
    ResultRows test{{"h", L(kH), exact(r.h)},
                    {"df", L(kDf), whole(static_cast<int64_t>(series.size()) - 1)},
                    {"p", L(kP), exact(r.p)}};
    // Three groups of at most five: H against the exact table.
    if (r.fromTable) {
        test.push_back({"critical_5", L(kLimit) + " 5 %", tabulated(r.critical, r.critical < 100)});
        test.push_back({"p_table", "p tabulé", num(r.tableP)});
    }
    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line();
    sheet.value("groups_count", L(kGroups), whole(static_cast<int64_t>(series.size())));
    sheet.value("subjects", L(kSubjects), whole(static_cast<int64_t>(r.total)));
    sheet.line();
    printHypotheses(run.sheet, L(kHypotheses), {L(kH0), L(kH1)});
    sheet.line(L(kPerGroup));
    for (std::size_t g = 0; g < series.size(); ++g) {
        sheet.beginItem("groups");
        sheet.datum("name", names[g]);
        sheet.value("n", L(kGroupSize) + " " + names[g], whole(static_cast<int64_t>(series[g].size())));
        sheet.value("rank_sum", L(kRankSum) + " " + names[g], num(r.rankSum[g]));
        sheet.value("mean_rank", L(kMeanRank) + " " + names[g], num(r.meanRank[g]));
        sheet.end();
    }
    sheet.value("overall_mean_rank", L(kOverallMeanRank), num(r.overallMeanRank));
    sheet.line();
    printResults(run.sheet, L(kTestResults), test);
    sheet.flag("ties", r.ties);
    if (r.ties) sheet.line("  " + L(kTieCorrected));
    sheet.line();
    sheet.line(L(kConclusions));
    sheet.line(L(r.fromTable ? kToTable : kToChiSquare));
    sheet.flag("from_table", r.fromTable);
    printKSampleConclusion(run.sheet, label, {kRejected, kOneDiffers, kThreshold, kKept, kNoneDiffers}, r.rejected,
                           r.fromTable ? kTableAlpha : r.p, r.fromTable ? kTableAlpha : settings.alpha);
    saveSeriesBoxPlots(options.svg, base, series, names, boxTextsOf(label, kBoxPlots), settings.fence,
                       valueAxisTitle(options));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(kruskal, runKruskal,
             "Test de Kruskal-Wallis de k séries indépendantes ; une série par colonne, côte à côte, ou en format "
             "long (une ligne par mesure).",
             kOneFile,
             {names(optional("--columns", "A,B,C,...", "les séries comparées, deux au moins"), 2, 0), kValueOption,
              kGroupsOption},
             kDraws);

}  // namespace host
