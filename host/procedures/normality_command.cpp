// ztk normality: the three normality tests of each column. Shapiro-Wilk (5 to 50
// values) and Kolmogorov-Smirnov against their tables at 5 and 1 %, the chi-square fit
// on the histogram classes (pooled where fewer than 5 are expected) against its p-value
// with classes - 3 degrees of freedom. The normal compared with has the series' own
// mean and sd. --svg draws each observed distribution function against the normal one.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "charts/cumulative_chart.h"
#include "io/csv.h"
#include "procedures/procedure.h"
#include "procedures/series.h"
#include "sheet/text_layout.h"
#include "texts.h"
#include "verdicts/conclusion.h"
#include "verdicts/distribution_functions.h"

namespace host {
namespace {

// The label sets are read once in runNormality and shared by the columns, so testColumn needs no
// text library of its own.
struct NormalityTexts {
    std::vector<std::string> shapiro, kolmogorov, chi2, graph1, graph2;
};

// A decision from a table at 5 and 1 %: the lines of each outcome.
void tableConclusion(Report& sheet, bool at5, bool at1, const std::vector<std::string>& lines) {
    // Both flags go into the section the caller has open, so this has to run between its begin and
    // end.
    sheet.flag("rejected_5", at5);
    sheet.flag("rejected_1", at1);
    for (const std::string& l : lines) sheet.line("  " + l);
}

// Works on the series testColumn has loaded, and takes only its length. Both ways out close the
// section opened here, which keeps the sections of the later tests at the right depth.
void shapiroWilk(Report& sheet, const Library& base, const Labels& S, int32_t n) {
    sheet.begin("shapiro_wilk");
    sheet.line(S(7));
    if (n > 50) {
        sheet.flag("tested", false);
        sheet.line("  " + S(5) + " " + S(6));
        return sheet.end();
    }
    sheet.flag("tested", true);
    // Each buffer has one entry per pair of values, smallest with largest and so on inwards: 7
    // values give k = 3, and the middle one has no partner.
    const int32_t k = n / 2;
    std::vector<double> d(static_cast<std::size_t>(k)), a(static_cast<std::size_t>(k));
    const double w = ZTK_BIND(base, CalW)(d.data(), a.data(), k, 0);
    // The row is n - 4, so 5 values read row 1 and 50 values row 46. The second argument picks the
    // level, 1 for 5 % and 2 for 1 %.
    const double w5 = ZTK_BIND(base, RetWSha)(n - 4, 1), w1 = ZTK_BIND(base, RetWSha)(n - 4, 2);
    sheet.value("w", S(16), exact(w));
    sheet.value("critical_5", S(17), num(w5));
    sheet.value("critical_1", S(18), num(w1));
    sheet.line(S(23));
    // A small W speaks against normality, so the stricter 1 % limit is tried first. With limits of
    // 0.85 and 0.90, a W of 0.87 passes the first test and is rejected at 5 % only; a W equal to a
    // limit is not rejected by it.
    if (w < w1) tableConclusion(sheet, true, true, {S(24), S(25), S(26)});
    else if (w < w5) tableConclusion(sheet, true, false, {S(27), S(28), S(29)});
    else tableConclusion(sheet, false, false, {S(30), S(31)});
    sheet.end();
}

// The largest gap between the observed and the normal distribution functions, on both
// sides of each step: the library compares Phi with (j + 1) / n; the gap just below
// the step, with j / n, is as much a part of the statistic.
double largestGap(const Library& base, std::size_t n) {
    // The gaps buffer serves both CalDM calls; only the returned values are kept.
    std::vector<double> above(n), below(n), z(n), phi(n), gaps(n);
    ZTK_BIND(base, CalFR)(above.data(), z.data(), 0, 0, 0);
    for (std::size_t j = 0; j < n; ++j) {
        phi[j] = normalCdf(z[j]);
        // For the second of four values, j = 1, below holds 0.25 where the step itself rises to
        // 0.5.
        below[j] = static_cast<double>(j) / static_cast<double>(n);
    }
    const double up = ZTK_BIND(base, CalDM)(above.data(), phi.data(), gaps.data());
    const double down = ZTK_BIND(base, CalDM)(below.data(), phi.data(), gaps.data());
    // Sizes are compared without sign but the signed gap is returned: 0.12 and -0.18 give -0.18.
    // On a tie the gap at the top of the step is kept.
    return std::fabs(down) > std::fabs(up) ? down : up;
}

// The 5 % limit of D, for the chart.
double kolmogorovLimit(const Library& base, int32_t n, int level) {
    // Level 1 asks for the 5 % limit and level 2 for the 1 % one, and kolmogorovSmirnov uses both.
    // The last argument changes with the size: 20 values at level 2 call limit(2, 20, 1), 30
    // values call limit(2, 30, 3).
    const auto limit = ZTK_BIND(base, RetDlim);
    return n <= 25 ? limit(level, n, 1) : limit(level, n, level == 1 ? 2 : 3);
}

void kolmogorovSmirnov(Report& sheet, const Library& base, const Labels& K, int32_t n) {
    sheet.begin("kolmogorov_smirnov");
    sheet.line(K(12));
    const double d = largestGap(base, static_cast<std::size_t>(n));
    const double d5 = kolmogorovLimit(base, n, 1), d1 = kolmogorovLimit(base, n, 2);
    sheet.value("d", K(29), exact(std::fabs(d)));
    // The sign is kept only in this datum; the printed value and the verdict use the absolute gap.
    sheet.datum("signed_d", exact(d));
    // "Ecart limite :" with its level before the colon.
    const std::string limit = K(30).substr(0, K(30).find_last_not_of(" :") + 1);
    sheet.value("critical_5", limit + " (p = 0.05) :", num(d5));
    sheet.value("critical_1", limit + " (p = 0.01) :", num(d1));
    sheet.line(K(34));
    const double D = std::fabs(d);
    // The order mirrors shapiroWilk with the comparison reversed: a large D rejects, so the higher
    // 1 % limit comes first and the 5 % branch is left with values between the two.
    if (D > d1) tableConclusion(sheet, true, true, {K(40) + number(d1), K(41), K(42), K(39), K(43) + " " + K(44)});
    else if (D > d5) tableConclusion(sheet, true, false, {K(50) + number(d5), K(51), K(52), K(49), K(53) + " " + K(54)});
    else tableConclusion(sheet, false, false, {K(59) + number(d5), K(60), K(58), K(61) + " " + K(62)});
    sheet.end();
}

// The classes of the histogram with their expected counts, pooled by the library.
struct Classes {
    // One index means the same class in all three vectors, so they must keep equal lengths.
    std::vector<double> bounds, expected;
    std::vector<int32_t> observed;
};

// The steps feed each other: bounds and observed counts, standardised bounds, normal
// probabilities, expected counts, then pooling. Pooling comes last because it needs the expected
// counts.
Classes fittedClasses(const Library& base) {
    const auto k = static_cast<std::size_t>(ZTK_BIND(base, RetK)(0));
    Classes c{std::vector<double>(k), std::vector<double>(k), std::vector<int32_t>(k)};
    ZTK_BIND(base, CalculSDBOEO)(c.bounds.data(), c.observed.data(), 0);
    std::vector<double> z(k), p(k);
    // CalZ answers how many bounds to convert. Entries of p past that number keep the 0 they were
    // built with.
    const auto inner = static_cast<std::size_t>(ZTK_BIND(base, CalZ)(z.data(), c.bounds.data(), 0));
    for (std::size_t j = 0; j < inner; ++j) p[j] = normalCdf(z[j]);
    ZTK_BIND(base, CalEC)(p.data(), c.expected.data(), 0);
    // ChkEO works on the three arrays in place and answers how many classes remain. The resizes
    // then drop the tail, so that callers can take the class count from bounds.size().
    const auto pooled = static_cast<std::size_t>(ZTK_BIND(base, ChkEO)(c.bounds.data(), c.expected.data(), c.observed.data(), 0));
    c.bounds.resize(pooled);
    c.expected.resize(pooled);
    c.observed.resize(pooled);
    return c;
}

void chiSquareFit(Report& sheet, const Library& base, const Labels& C, int32_t n, double alpha) {
    sheet.begin("chi_square");
    sheet.line(C(7));
    // The class count before pooling is kept so that a smaller k afterwards shows that classes
    // were merged, which prints the extra note.
    const std::size_t before = static_cast<std::size_t>(ZTK_BIND(base, RetK)(0));
    const Classes c = fittedClasses(base);
    const auto k = c.bounds.size();
    sheet.table("classes", "", {"class", "upper_bound", "observed", "expected"}, k + 1, [&](std::size_t r) -> Row {
        // Row 0 holds the headings, hence k + 1 rows and class r read at index r - 1.
        if (r == 0) return {C(9), C(10), C(11), C(12)};
        return {whole(static_cast<int64_t>(r)), num(c.bounds[r - 1]), whole(c.observed[r - 1]), num(c.expected[r - 1])};
    });
    if (k < before) sheet.line(C(22) + " " + C(23));
    if (n <= 50) sheet.line(C(5) + " " + C(6));
    const double chi2 = ZTK_BIND(base, CalChi2)(c.expected.data(), c.observed.data(), 0);
    // The cast comes before the subtraction because k is unsigned: 2 classes give -1 here, not a
    // huge count. 7 classes give 4, and 3 or fewer leave no p-value to compute.
    const double df = static_cast<double>(k) - 3;
    const PValue p = df < 1 ? cannotConclude(why::kNoDegreeOfFreedom) : pValueOf({chi2, Law::chiSquare, df});
    sheet.value("class_count", C(17), whole(static_cast<int64_t>(k)));
    // A negative count is shown as 0, while the test on df above has already used the real one.
    sheet.value("df", C(18), whole(static_cast<int64_t>(std::max(df, 0.0))));
    sheet.value("chi2", C(19), statisticCell(chi2, p));
    writeP(sheet, "p", C(20), p);
    sheet.line(C(28));
    // The verdict uses the alpha of the settings, unlike the two table tests with their fixed 5
    // and 1 %. A p equal to alpha does not reject.
    if (!p.defined()) printNoConclusion(sheet, p);
    else if (p.p < alpha) {
        for (int e : {29, 30}) sheet.line("  " + C(e));
        sheet.line("  " + C(31) + thresholdText(p.p));
    } else {
        sheet.line("  " + C(32) + number(alpha));
        sheet.line("  " + C(33));
    }
    // Without a p-value the flag is left out, so a reader of the sheet can tell no verdict from a
    // verdict of not rejected.
    if (p.defined()) sheet.flag("h0_rejected", p.p < alpha);
    sheet.end();
}

// Runs the tests on one column and returns what the chart needs. A column that is too short or
// constant returns an empty series, which runNormality takes as the sign not to draw it.
charts::CumulativeSeries testColumn(Run& run, const NormalityTexts& t, const std::string& name,
                                    const std::vector<double>& values, double alpha) {
    Report& sheet = run.sheet;
    const Library& base = run.base();
    const Labels S{t.shapiro}, K{t.kolmogorov}, C{t.chi2};
    const auto n = static_cast<int32_t>(values.size());
    sheet.beginItem("columns");
    sheet.datum("name", name);
    sheet.line();
    sheet.line(name);
    sheet.value("n", S(12), whole(n));
    if (n < 5) {
        sheet.line(S(3) + " " + S(4));
        sheet.flag("tested", false);
        sheet.end();
        return {};
    }
    // Everything below reads series 0 of the chain, so the load must precede the mean, the sd and
    // the three tests; it also replaces the previous column's data.
    loadSeriesAt(base, {&values});
    const double mean = ZTK_BIND(base, RetM)(0), sd = ZTK_BIND(base, RetSd)(0);
    sheet.value("mean", S(13), num(mean));
    sheet.value("sd", S(14), num(sd));
    // A constant series has no W (the library answers 0), no standardised values and no
    // classes: none of the tests has a statistic to judge.
    if (!(sd > 0)) {
        // Written as not greater than zero, the condition also catches a sd that is not a number.
        printNoConclusion(sheet, cannotConclude(why::kConstant));
        sheet.end();
        return {};
    }
    sheet.line(S(20));
    sheet.line("  " + S(21));
    sheet.line("  " + S(22));
    shapiroWilk(sheet, base, S, n);
    kolmogorovSmirnov(sheet, base, K, n);
    chiSquareFit(sheet, base, C, n, alpha);
    sheet.end();
    // The caller's series is const and stays in file order; the chart gets a sorted copy.
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return {name, sorted, mean, sd, kolmogorovLimit(base, n, 1)};
}

int runNormality(Run& run) {
    const std::string columns = run.options.value("--columns");
    const Settings settings = run.settings();
    const Table table = run.readCsv(run.options.file());
    const std::vector<std::vector<double>> series = numericColumns(table, columns, run.sheet);
    // names and series both come from the same --columns text and are paired by index in the loop
    // below.
    const std::vector<std::string> names = namesIn(columns);
    const Library& texts = run.texts();
    const NormalityTexts t{readTextSet(texts, ZTK_BIND(texts, ShapiroWTest)), readTextSet(texts, ZTK_BIND(texts, KolmogorovTest)),
                           readTextSet(texts, ZTK_BIND(texts, Chi2NormTest)), readTextSet(texts, ZTK_BIND(texts, KolmogorovGraph1)),
                           readTextSet(texts, ZTK_BIND(texts, KolmogorovGraph2))};
    const std::vector<std::string> choice = readTextSet(texts, ZTK_BIND(texts, TNormalFormText));
    run.sheet.line(choice[0]);
    std::vector<charts::CumulativeSeries> drawn;
    for (std::size_t c = 0; c < series.size(); ++c) {
        charts::CumulativeSeries s = testColumn(run, t, names[c], series[c], settings.alpha);
        // An empty sorted vector marks a column without a curve.
        if (!s.sorted.empty()) drawn.push_back(std::move(s));
    }
    // The chart is drawn once, after the last column. The list may be empty if no column could be
    // tested.
    if (!run.options.svg.empty()) {
        const Labels G{t.graph1}, K{t.kolmogorov};
        charts::drawCumulativeChart(run.options.svg, {G(1), G(2), K(14), G(3), G(4), G(5), t.graph2[0]}, drawn);
    }
    return 0;
}

}  // namespace

ZTK_ANALYSIS(normality, runNormality,
             "Teste la normalité de chaque colonne (Shapiro-Wilk jusqu'à 50 valeurs, Kolmogorov-Smirnov, Chi² "
             "d'adéquation sur les classes de l'histogramme) ; une série par colonne.",
             kOneFile, {names(required("--columns", "A[,B...]", "les séries testées"), 1, 1000)}, kDraws);

}  // namespace host
