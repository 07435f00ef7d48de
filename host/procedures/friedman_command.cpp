// ztk friedman: Friedman test of k related numeric columns, one row per block (the rows
// where every column is filled), computed by friedman() of rank_tests.h: the rank sums
// of the series, the statistic without tie correction with its chi-square p-value, and
// the tabulated critical values for k = 3 to 5. --svg draws the box plots of the series
// (the complete blocks) around their medians.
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

// Positions in the Friedman set.
enum Label {
    kTitle = 13, kSeries = 14, kBlocks = 15, kPerSeries = 17, kRankSum = 23, kMeanRank = 24, kHypotheses = 26,
    kH0H1 = 27, kTestResults = 28, kF = 29, kToChiSquare = 30, kTooFew = 31, kToTable = 32, kConclusions = 33,
    kRejected = 34, kOneDiffers = 35, kThreshold = 36, kKept = 39, kNoneDiffers = 40, kBoxPlots = 41,
};


int runFriedman(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const auto [names, series] = readComparedSeries(run, Design::paired, 2, 0);
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, Friedman));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const FriedmanTest r = friedman(base, series, settings.alpha);
    const int32_t k = r.k, n = r.blocks;
    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line();
    sheet.value("series_count", L(kSeries), whole(k));
    sheet.value("blocks", L(kBlocks), whole(n));
    sheet.line();
    printHypotheses(run.sheet, L(kHypotheses), {L(kH0H1)});
    sheet.line(L(kPerSeries));
    for (std::size_t j = 0; j < series.size(); ++j) {
        sheet.beginItem("series");
        sheet.datum("name", names[j]);
        sheet.value("rank_sum", L(kRankSum) + " " + names[j], num(r.rankSum[j]));
        sheet.value("mean_rank", L(kMeanRank) + " " + names[j], num(r.rankSum[j] / n));
        sheet.end();
    }
    sheet.line();
    printResults(run.sheet, L(kTestResults), {
        {"f", L(kF), exact(r.f)},
        {"df", "Degrés de liberté", whole(k - 1)},
        {"p", "p (Chi² à k - 1 ddl)", exact(r.p)},
        {"critical_5", "Valeur critique à 5 %", tabulated(r.lim5, r.lim5 > 0)},
        {"critical_1", "Valeur critique à 1 %", tabulated(r.lim1, r.lim1 > 0)},
    });
    // Within the small-sample table the host compares F with it, beyond with the chi-square.
    sheet.line();
    if (r.fromTable) {
        sheet.line(L(kTooFew));
        sheet.line(L(kToTable));
    } else {
        sheet.line(L(kToChiSquare));
    }
    sheet.flag("from_table", r.fromTable);
    sheet.line(L(kConclusions));
    printKSampleConclusion(run.sheet, label, {kRejected, kOneDiffers, kThreshold, kKept, kNoneDiffers}, r.rejected,
                           r.fromTable ? kTableAlpha : r.p, r.fromTable ? kTableAlpha : settings.alpha);
    saveSeriesBoxPlots(options.svg, base, series, names, boxTextsOf(label, kBoxPlots), settings.fence,
                       valueAxisTitle(options));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(friedman, runFriedman,
             "Test de Friedman de k séries appariées ; une série par colonne, côte à côte, un bloc par ligne, ou en "
             "format long (une ligne par mesure, --subjects nommant le bloc).",
             kOneFile,
             {names(optional("--columns", "A,B,C,...", "les séries comparées, deux au moins"), 2, 0), kValueOption,
              kGroupsOption, kSubjectsOption},
             kDraws);

}  // namespace host
