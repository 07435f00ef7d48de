// ztk table2x2: the study of a 2 x 2 table, as the menu groups it: the chi-square test of
// independence (ZTKBase: CalEOQEff, CalECQ, CalChi2Q, Yates's correction below 5
// expected), Fisher's exact test (CalFisher), and the relative risk and odds ratio with
// their 95 % intervals (ZTKMed's Med_RetSeSp). The table is given by its four counts a b
// c d (rows a b and c d) or crossed from two qualitative columns of two labels each.
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "ZTKBase.h"
#include "ZTKMed.h"
#include "procedures/crossing.h"
#include "procedures/fit_sheet.h"
#include "procedures/procedure.h"
#include "sheet/text_layout.h"
#include "texts.h"
#include "verdicts/conclusion.h"

namespace host {
namespace {

// Positions in the Fisher set.
enum FisherLabel { kGroup = 3, kModality = 4, kTotal = 5, kOneSided = 17, kTwoSided = 18, kAssociation = 19,
                   kRelativeRisk = 20, kOddsRatio = 21, kAssociationNote = 22, kTable = 23 };
// Positions in the Chi2Conting1 set.
enum Chi2Label { kExpected = 15, kHypotheses = 17, kResults = 20, kFisherInstead = 21, kYatesRemark = 27 };
// The menu's entry of this study in InitTextMenu, and the name of Fisher's test.
constexpr int kMenuEntry = 15;
constexpr int kFisherTitle = 1;

// Med_RetSeSp's selectors: the ratio, then its two bounds.
enum Selector { kOr = 7, kRr = 8, kOrLow = 11, kOrHigh = 12, kRrLow = 13, kRrHigh = 14 };

bool isCount(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && at == end && value >= 0 && value <= INT32_MAX;
}

// The table of the run: its four counts and the names of its rows and columns.
Contingency tableOf(Run& run, const std::vector<std::string>& fisher) {
    const Options& options = run.options;
    const auto F = [&](int position) { return fisher.at(static_cast<std::size_t>(position - 1)); };
    const std::string usage = say(msg::kTwoForms, {"table2x2", "table2x2", "--columns A,B"});
    Contingency c{"", "", {F(kGroup) + "1", F(kGroup) + "2"}, {F(kModality) + "1", F(kModality) + "2"}, {}};
    if (options.operands.size() == 4 && !options.has("--columns")) {
        int64_t cell[4] = {0, 0, 0, 0};
        for (std::size_t k = 0; k < 4; ++k)
            if (!isCount(options.operands[k], cell[k])) throw UsageError(say(msg::kBadCount, {options.operands[k]}));
        if (cell[0] + cell[1] + cell[2] + cell[3] > INT32_MAX) throw std::runtime_error(msg::kFourCountsTooLarge);
        c.observed = {{static_cast<int32_t>(cell[0]), static_cast<int32_t>(cell[1])},
                      {static_cast<int32_t>(cell[2]), static_cast<int32_t>(cell[3])}};
        return c;
    }
    if (options.operands.size() != 1 || !options.has("--columns")) throw UsageError(usage);
    const auto [rows, modalities] = columnsOption(options);
    const Table table = run.readCsv(options.file());
    c = crossColumns(run.base(), table, rows, modalities);
    noteCrossedRows(run.sheet, table, c);
    if (c.rows.size() != 2 || c.modalities.size() != 2) throw std::runtime_error(msg::kExactTwoLabels);
    return c;
}

// A ratio of Med_RetSeSp with its interval, or "non défini" where a cell makes it undefined.
void printRatio(Report& sheet, const Library& med, const std::string& key, const std::string& label, const int32_t m[4],
                int ratio, int low, int high) {
    const auto retSeSp = ZTK_BIND(med, Med_RetSeSp);
    const double value = retSeSp(m[0], m[1], m[2], m[3], ratio);
    const Cell shown = figureCell(value, {kUndefinedRatioMarker});
    labelled(sheet, key, label, shown);
    if (!shown.value) return;
    double lo = retSeSp(m[0], m[1], m[2], m[3], low), hi = retSeSp(m[0], m[1], m[2], m[3], high);
    // A zero cell puts the logarithm of 0 in the interval's variance: its bounds are then
    // 0 times an infinite factor, which defines nothing.
    const bool defined = std::isfinite(lo) && std::isfinite(hi) && lo > 0;
    if (!defined) lo = hi = std::nan("");
    sheet.value(key + "_ci95", "    IC 95%", defined ? Cell(interval(lo, hi)) : figureCell(lo), 24, 0);
    sheet.datum(key + "_low", figureCell(lo));
    sheet.datum(key + "_high", figureCell(hi));
}

int runTable2x2(Run& run) {
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> fisher = readTextSet(texts, ZTK_BIND(texts, Fisher));
    const std::vector<std::string> chi2Set = readTextSet(texts, ZTK_BIND(texts, Chi2Conting1));
    const auto F = [&](int position) { return fisher.at(static_cast<std::size_t>(position - 1)); };
    const auto C = [&](int position) { return chi2Set.at(static_cast<std::size_t>(position - 1)); };
    const Contingency c = tableOf(run, fisher);
    const int32_t a = c.observed[0][0], b = c.observed[0][1], cc = c.observed[1][0], d = c.observed[1][1];
    const int32_t n = a + b + cc + d;
    if (a + b == 0 || cc + d == 0 || a + cc == 0 || b + d == 0) throw std::runtime_error(msg::kEmptyMargin);

    // Two tables of two modalities hold the rows (one label slot each, never counted), and
    // the list the two modalities; CalEOQEff adds the counts it is given.
    int32_t flag = 0;
    ZTK_BIND(base, InitDataQ)(1, 2, 0, &flag);
    ZTK_BIND(base, InitDataQ)(1, 2, 1, &flag);
    ZTK_BIND(base, InitMod)(2, 0);
    for (int32_t j = 0; j < 2; ++j) ZTK_BIND(base, InitTabMod)(std::to_string(j + 1).c_str(), j, 0);
    const int32_t rowA[2] = {a, b}, rowB[2] = {cc, d};
    int32_t totals[2] = {0, 0};
    ZTK_BIND(base, CalEOQEff)(rowA, rowB, totals);
    double expA[2] = {0, 0}, expB[2] = {0, 0};
    ZTK_BIND(base, CalECQ)(expA, expB, totals, a + b, cc + d, n);
    const double chi2 = ZTK_BIND(base, CalChi2Q)(1);
    const bool small = expA[0] < ZTK_YATES_EXPECTED_BELOW || expA[1] < ZTK_YATES_EXPECTED_BELOW ||
                       expB[0] < ZTK_YATES_EXPECTED_BELOW || expB[1] < ZTK_YATES_EXPECTED_BELOW;
    const PValue chi2P = pValueOf({chi2, Law::chiSquare, 1});
    const PValue oneSided = givenP(ZTK_BIND(base, CalFisher)(a, b, cc, d, 1));
    const PValue twoSided = givenP(ZTK_BIND(base, CalFisher)(a, b, cc, d, 2));

    Report& sheet = run.sheet;
    sheet.line(readTextSet(texts, ZTK_BIND(texts, InitTextMenu)).at(kMenuEntry - 1));
    sheet.line();
    const auto count = [](int64_t v) { return whole(v); };
    sheet.table("table", F(kTable), {"name", "1", "2", "total"},
                {{c.rowName, c.modalities[0], c.modalities[1], F(kTotal)},
                 {c.rows[0], count(a), count(b), count(int64_t{a} + b)},
                 {c.rows[1], count(cc), count(d), count(int64_t{cc} + d)},
                 {F(kTotal), count(int64_t{a} + cc), count(int64_t{b} + d), count(n)}});
    sheet.table("expected", C(kExpected), {"name", "1", "2"},
                {{c.rowName, c.modalities[0], c.modalities[1]},
                 {c.rows[0], num(expA[0]), num(expA[1])},
                 {c.rows[1], num(expB[0]), num(expB[1])}});
    sheet.line(C(kHypotheses));
    sheet.line("  " + C(kHypotheses + 1));
    sheet.line("  " + C(kHypotheses + 2));
    sheet.line();
    sheet.line(C(kResults));
    sheet.value("chi2", "Chi²", exact(chi2), 24);
    sheet.value("df", "Degrés de liberté", num(1), 24);
    writeP(sheet, "chi2_p", "p", chi2P, 24);
    sheet.flag("yates", small);
    if (small) sheet.line("  " + C(kYatesRemark));
    sheet.line();
    sheet.line(F(kFisherTitle));
    labelled(sheet, "fisher_p_one_sided", F(kOneSided), pCell(oneSided));
    labelled(sheet, "fisher_p_two_sided", F(kTwoSided), pCell(twoSided));
    // ZTKMed's table puts the events of the first row in d, their absence in c, and the
    // second row in b (events) and a: its RR and OR are then the first row's against the second's.
    const int32_t med[4] = {d, cc, b, a};
    sheet.line();
    sheet.line(F(kAssociation));
    printRatio(sheet, run.med(), "relative_risk", F(kRelativeRisk), med, kRr, kRrLow, kRrHigh);
    printRatio(sheet, run.med(), "odds_ratio", F(kOddsRatio), med, kOr, kOrLow, kOrHigh);
    sheet.line("  " + F(kAssociationNote));
    if (small) {
        sheet.line();
        sheet.line(C(kFisherInstead));
        sheet.line(C(kFisherInstead + 1));
    }
    printIndependenceConclusion(sheet, chi2Set, small ? twoSided : chi2P, run.settings().alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(table2x2, runTable2x2,
             "Etude d'un tableau 2 x 2 : test du khi-deux, test exact de Fisher, risque relatif et odds ratio avec "
             "leurs intervalles ; les quatre effectifs a b / c d, ou deux variables qualitatives de deux modalités, "
             "une observation par ligne.",
             (Operands{"a b c d | FICHIER.csv", 1, 4}),
             {names(optional("--columns", "A,B", "les deux variables qualitatives, avec FICHIER.csv"), 2, 2)});

}  // namespace host
