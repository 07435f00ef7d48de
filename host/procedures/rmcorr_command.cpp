// ztk rmcorr: Pearson's correlation of Y and X measured several times on each subject
// (--subjects names the column of subject labels; a subject's rows need not be
// adjacent). The library rewrites the pairs first, by Poon's treatment when every
// subject has two measures or more and by the subject means otherwise; the simple
// regression then runs on the rewritten pairs. Labels come from RCP1 and RCP2.
#include <array>
#include <stdexcept>

#include "procedures/procedure.h"
#include "io/csv.h"
#include "verdicts/conclusion.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "procedures/grouping.h"
#include "procedures/normality_check.h"
#include "texts.h"

namespace host {
namespace {


// The pairs the correlation is computed on: every observation when each subject is
// measured twice or more (Poon's treatment), else the subjects' means.
struct Treated {
    // Parallel series: index i of y and of x is one pair. They hold the raw observations until
    // RCPMesRep rewrites them.
    std::vector<double> y, x;
    int32_t subjects = 0;
    bool everyRepeated = true;
};

// Flattens the groups into two long series, hands the library the labels and then the values, and
// has it rewrite the pairs in place. A refusal at any step throws, so a returned Treated always
// holds rewritten pairs.
Treated treatRepeats(const Library& base, const std::vector<LabelledGroup>& subjects, const Labels& P) {
    // The observations subject after subject, with the subjects' labels and counts.
    Treated out;
    // The names bind to the fields of Treated in their order of declaration. Since y and x have
    // the same type, swapping them in the struct would compile and silently exchange the
    // variables.
    auto& [y, x, S, everyRepeated] = out;
    std::vector<int32_t> counts;
    for (const LabelledGroup& s : subjects) {
        // Column 0 is Y and column 1 is X, the order that --columns asks for.
        y.insert(y.end(), s.columns[0].begin(), s.columns[0].end());
        x.insert(x.end(), s.columns[1].begin(), s.columns[1].end());
        counts.push_back(static_cast<int32_t>(s.columns[0].size()));
        // One subject with a single row is enough to turn this false for the whole file.
        everyRepeated = everyRepeated && s.columns[0].size() >= 2;
    }
    const auto N = static_cast<int32_t>(y.size());
    S = static_cast<int32_t>(subjects.size());
    if (S < 4 || N < 4) throw std::runtime_error(P(15) + " " + P(16));

    int32_t flag = 0;
    // The library answers with the number of labels it was asked to hold; another number is taken
    // as a refusal.
    if (ZTK_BIND(base, InitDataQMesRep)(N, 0, &flag) != N)
        throw std::runtime_error(msg::kSubjectLabelsRefused);
    const auto setLabel = ZTK_BIND(base, InitTabQ);
    // One label goes in per observation, repeated for each row of the subject. The slots follow
    // the same subject order as y and x, so label i belongs to pair i.
    int32_t slot = 0;
    for (const LabelledGroup& s : subjects)
        for (std::size_t i = 0; i < s.columns[0].size(); ++i) setLabel(s.label.c_str(), slot++, 0);

    // Y is variable 0 and X is variable 1, here and in runRmcorr, where the statistics are read
    // back by these numbers.
    const auto initData = ZTK_BIND(base, InitData);
    if (initData(y.data(), N, 0, &flag) != N || initData(x.data(), N, 1, &flag) != N)
        throw std::runtime_error(msg::kSeriesRefused);
    // X comes before Y in this call, unlike the loading above. Both buffers are overwritten, and
    // the result is the number of pairs now in them.
    const int32_t n = ZTK_BIND(base, RCPMesRep)(x.data(), y.data(), counts.data(), S);
    // Five subjects with three rows each must give back 15 pairs. If one of them has a single row,
    // there are 13 observations and the result must be 5, one mean per subject.
    if (n != (everyRepeated ? N : S)) throw std::runtime_error(msg::kRepeatedRefused);
    // With subject means only the first S entries count, and what lies beyond them must not reach
    // the tests.
    x.resize(static_cast<std::size_t>(n));
    y.resize(static_cast<std::size_t>(n));
    if (n < 4) throw std::runtime_error(P(15) + " " + P(16));

    return out;
}

// The normality of Y and of X; false when one is not normal.
bool printNormality(Report& sheet, const Labels& P, const std::vector<std::string>& names, const Normality& normalY,
                    const Normality& normalX) {
    bool met = true;
    // The integers are positions in P, the text for a series that was not tested and the text for
    // a rejected one. The members are references, so the table is only good while the arguments
    // live.
    const struct {
        const Normality& normality;
        const std::string& name;
        int tooFew, rejected;
    } checks[] = {{normalY, names[0], 26, 27}, {normalX, names[1], 22, 25}};
    for (const auto& c : checks) {
        sheet.beginItem("normality");
        normalityRecord(sheet, c.name, c.normality);
        // An untested series prints its own message and leaves met unchanged; only a rejection
        // turns it false.
        if (!c.normality.tested) {
            sheet.line(P(24) + " " + P(c.tooFew));
            sheet.line(P(23));
            sheet.end();
            continue;
        }
        sheet.line(c.name + " " + c.normality.test + " = " + precise(c.normality.statistic) + " (5 % : " +
                   number(c.normality.critical) + ")");
        if (c.normality.rejected) {
            sheet.line(P(24) + " " + P(c.rejected));
            sheet.line(P(23));
            met = false;
        }
        sheet.end();
    }
    return met;
}

// The conclusion on the correlation, at the level alpha.
void printCorrelationConclusion(Report& sheet, const Labels& L, const PValue& p, double r, bool conditionsMet, double alpha) {
    sheet.line();
    sheet.line(L(48) + L(1));
    sheet.line("  " + L(conditionsMet ? 49 : 50));
    sheet.flag("conditions_met", conditionsMet);
    // Without a p-value the state of the conditions is still written, but h0_rejected is not.
    if (!p.defined()) {
        printNoConclusion(sheet, p);
        return;
    }
    // The comparison is strict: a p equal to alpha does not reject.
    sheet.flag("h0_rejected", p.p < alpha);
    if (p.p < alpha) {
        sheet.line("  " + L(53));
        // The sign of r chooses the sentence on the direction of the link, which is only printed
        // after a rejection.
        sheet.line("  " + L(r > 0 ? 54 : 55));
        sheet.line("  " + L(56) + thresholdText(p.p));
    } else {
        sheet.line("  " + L(51) + number(alpha));
        sheet.line("  " + L(52));
    }
}

// Reads and groups the rows, has treatRepeats rewrite the pairs, then checks normality and runs
// the regression on those pairs alone. Nothing after treatRepeats uses the raw observations.
int runRmcorr(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const std::string columns = options.value("--columns");
    const std::string subjectColumn = options.value("--subjects");
    const std::vector<std::string> names = namesIn(columns);
    const Table table = run.readCsv(options.file());
    const std::vector<LabelledGroup> subjects = groupedColumns(table, columns, subjectColumn);
    noteGroupedRows(run.sheet, table, columns, subjectColumn, subjects);

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> prompt = readTextSet(texts, ZTK_BIND(texts, RCP1));
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, RCP2));
    const Labels P{prompt}, L{label};
    const Treated treated = treatRepeats(base, subjects, P);
    const auto& [y, x, S, everyRepeated] = treated;
    const auto n = static_cast<int32_t>(y.size());

    const Normality normalY = checkNormality(base, y);
    const Normality normalX = checkNormality(base, x);
    // treatRepeats loaded the pairs as they were measured, so the rewritten ones must be loaded
    // again, with their own count n, before the regression.
    int32_t flag = 0;
    const auto initData = ZTK_BIND(base, InitData);
    if (initData(y.data(), n, 0, &flag) != n || initData(x.data(), n, 1, &flag) != n)
        throw std::runtime_error(msg::kSeriesRefused);
    // The getters below take no data: they read the results that this call leaves in the library,
    // so it has to come first.
    ZTK_BIND(base, ClRCP)();
    const double r = ZTK_BIND(base, RetR)(), t = ZTK_BIND(base, Rett)(), rHigh = ZTK_BIND(base, RetRmax)(), rLow = ZTK_BIND(base, RetRmin)();
    const double a = ZTK_BIND(base, Reta)(), b = ZTK_BIND(base, Retb)(), rAdj = ZTK_BIND(base, RetRaj)();
    const auto variance = ZTK_BIND(base, RetVar);
    // The degrees of freedom come from the rewritten pairs: ten subject means give 8. Writing
    // !(variance > 0) also catches a NaN, which a test for <= 0 would let through.
    const PValue p = pearsonP(t, n - 2.0, !(variance(0) > 0) || !(variance(1) > 0));

    Report& sheet = run.sheet;
    sheet.line(L(1));
    sheet.line();
    sheet.line(L(3) + names[0] + " / " + names[1]);
    sheet.line(L(4) + (everyRepeated ? L(5) : L(6)));
    sheet.datum("treatment", everyRepeated ? "poon" : "subject_means");
    sheet.datum("subjects", whole(S));
    sheet.line("  " + std::to_string(S) + P(18));
    sheet.line("  " + P(everyRepeated ? 19 : 20));
    if (!everyRepeated) sheet.line("  " + P(21));
    sheet.line();
    // The header's first cell is empty, above the variable names; the four labels 9 to 12 then
    // head n, mean, sd and median.
    std::vector<Row> rows{{""}};
    for (int c = 9; c <= 12; ++c) rows[0].push_back(L(c));
    // The order must match the keys "mean", "sd" and "median" given to the table below, since the
    // cells are filled by position.
    const std::array stats{ZTK_BIND(base, RetM), ZTK_BIND(base, RetSd), ZTK_BIND(base, RetMed)};
    for (int32_t v = 0; v < 2; ++v) {
        Row row{names[static_cast<std::size_t>(v)], whole(n)};
        for (const auto stat : stats) row.push_back(num(stat(v)));
        rows.push_back(std::move(row));
    }
    sheet.table("variables", L(8), {"name", "n", "mean", "sd", "median"}, rows);

    // Printed before the test, but the answer is kept for the conclusion, which repeats whether
    // the conditions are met.
    const bool conditionsMet = printNormality(sheet, P, names, normalY, normalX);

    sheet.line();
    sheet.line(L(41));
    sheet.line("  " + L(42));
    sheet.line("  " + L(43));
    sheet.line();
    printPearsonTest(sheet, label, {r, t, p, rLow, rHigh, rAdj, n - 2});
    // The line is only shown when the test has a p-value; a is the slope and b the intercept.
    if (p.defined()) {
        sheet.line("  " + L(32) + "Y = " + precise(a) + " X + " + precise(b));
        sheet.datum("slope", exact(a));
        sheet.datum("intercept", exact(b));
    }

    printCorrelationConclusion(sheet, L, p, r, conditionsMet, settings.alpha);
    return 0;
}

}  // namespace

// Exactly two column names are accepted, which is what allows names[0] and names[1] to be read
// without a check.
ZTK_ANALYSIS(rmcorr, runRmcorr,
             "Corrélation de mesures répétées sur chaque sujet ; une mesure par ligne : Y, X et le sujet.",
             kOneFile,
             {names(required("--columns", "Y,X", "les deux variables mesurées"), 2, 2),
              required("--subjects", "S", "la colonne du sujet de chaque ligne")});

}  // namespace host
