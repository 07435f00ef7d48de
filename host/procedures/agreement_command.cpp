// ztk agreement: the concordance of two estimators judging the same subjects, by
// Kendall's tau-b of their judgements (kendall_score.h).
// H1 is a concordance, so the test is one-sided: from 4 to 10 subjects without ties the
// exact probability of S from the library's table (RetpK), beyond it the normal score
// (RetZK). A negative tau-b is no concordance. --ordinal takes the judgements as ranks
// or ordered codes (ConcordOrdinal set) instead of measures (ConcordQuanti set).
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "io/csv.h"
#include "procedures/kendall_score.h"
#include "procedures/procedure.h"
#include "sheet/text_layout.h"
#include "texts.h"
#include "verdicts/conclusion.h"

namespace host {
namespace {

struct Concordance : KendallScore {
    bool fromTable = false;
    PValue p;
};

Concordance kendallConcordance(const Library& base, const std::vector<double>& x, const std::vector<double>& y) {
    Concordance c;
    static_cast<KendallScore&>(c) = kendallScore(base, x, y);
    // The table holds the permutations of distinct judgements only.
    c.fromTable = c.n <= 10 && c.tiesX == 0 && c.tiesY == 0;
    if (!c.defined()) c.p = cannotConclude(why::kConstant);
    else if (c.fromTable) c.p = c.s >= 0 ? givenP(ZTK_BIND(base, RetpK)(c.s)) : cannotConclude(why::kNegativeConcordance);
    else c.p = pValueOf({c.z, Law::normal, 0, 0, Tail::upper});
    return c;
}

// The judgements in the order of the first estimator, with their ranks for measures.
void printJudgements(Report& sheet, const Labels& L, bool ordinal, const std::vector<std::string>& names,
                     const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<std::size_t> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    const auto midRanks = [](const std::vector<double>& v) {
        std::vector<double> rank(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            double below = 0, equal = 0;
            for (double w : v) below += w < v[i], equal += w == v[i];
            rank[i] = below + (equal + 1) / 2;
        }
        return rank;
    };
    const std::vector<double> rx = ordinal ? std::vector<double>{} : midRanks(x), ry = ordinal ? std::vector<double>{} : midRanks(y);
    const std::string title = ordinal ? L(12) : L(13);
    const std::string quoted = title + names[0] + "''";
    std::vector<std::string> keys{"x", "y"}, heads{names[0], names[1]};
    if (!ordinal) {
        keys.insert(keys.end(), {"rank_x", "rank_y"});
        heads.insert(heads.end(), {L(12) + names[0], L(12) + names[1]});
    }
    sheet.table("judgements", quoted, keys, x.size() + 1, [&, heads](std::size_t r) -> Row {
        if (r == 0) return {heads.begin(), heads.end()};
        const std::size_t i = order[r - 1];
        Row row{num(x[i]), num(y[i])};
        if (!ordinal) row.insert(row.end(), {num(rx[i]), num(ry[i])});
        return row;
    });
}

void printConcordanceConclusion(Report& sheet, const Labels& L, int at, const Concordance& c, double alpha) {
    // at: the position of "Conclusions du test :" in the set.
    sheet.line();
    sheet.line(L(at));
    sheet.line("  " + L(c.fromTable ? at + 3 : at + 4));
    if (c.defined() && c.tau < 0) {
        sheet.line("  " + L(at + 1));
        sheet.flag("h0_rejected", false);
        return;
    }
    if (!c.p.defined()) return printNoConclusion(sheet, c.p);
    const bool rejected = c.p.p < alpha;
    if (rejected) {
        sheet.line("  " + L(at + 5));
        sheet.line("  " + L(at + 6) + number(c.tau) + " (p = " + pText(c.p.p) + ")");
    } else {
        sheet.line("  " + L(at + 7) + number(alpha));
        sheet.line("  " + L(at + 8));
    }
    sheet.flag("h0_rejected", rejected);
}

int runAgreement(Run& run) {
    const Options& options = run.options;
    const Settings settings = run.settings();
    const bool ordinal = options.has("--ordinal");
    const Library& texts = run.texts();
    const std::vector<std::string> label =
        ordinal ? readTextSet(texts, ZTK_BIND(texts, ConcordOrdinal)) : readTextSet(texts, ZTK_BIND(texts, ConcordQuanti));
    const Labels L{label};
    const std::string columns = options.value("--columns");
    const std::vector<std::vector<double>> series = numericColumns(run.readCsv(options.file()), columns, run.sheet, true);
    const std::vector<std::string> names = namesIn(columns);
    if (series[0].size() < 4) throw std::runtime_error(L(7) + " " + L(8));
    if (series[0].size() > kKendallMostPairs) throw std::runtime_error(say(msg::kKendallLimit, {std::to_string(series[0].size())}));

    const Concordance c = kendallConcordance(run.base(), series[0], series[1]);
    Report& sheet = run.sheet;
    const int shift = ordinal ? -1 : 0;  // the ordinal set has no column of ranks
    sheet.line(L(10));
    printJudgements(sheet, L, ordinal, names, series[0], series[1]);
    sheet.line(L(14 + shift));
    sheet.line("  " + L(15 + shift));
    sheet.line("  " + L(16 + shift));
    sheet.line();
    sheet.line(L(17 + shift));
    sheet.value("n", "n =", whole(c.n), 0);
    sheet.value("s", "S =", whole(c.s), 0);
    sheet.value("tau_b", "Tau b =", c.defined() ? exact(c.tau) : statisticCell(c.tau, c.p), 0);
    sheet.flag("from_table", c.fromTable);
    if (!c.fromTable) sheet.value("z", "Z =", c.defined() ? exact(c.z) : statisticCell(c.z, c.p), 0);
    writeP(sheet, "p", c.fromTable ? msg::kOneSidedTableP : msg::kOneSidedP, c.p, 0);
    if (c.tau == 1) sheet.line("  " + L(20 + shift));
    printConcordanceConclusion(sheet, L, 18 + shift, c, settings.alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(agreement, runAgreement,
             "Concordance de deux estimateurs par le tau de Kendall (table de 4 à 10 sujets sans ex aequo, "
             "approximation normale au-delà) ; un sujet par ligne, le jugement de chaque estimateur dans sa colonne.",
             kOneFile,
             {names(required("--columns", "A,B", "les jugements des deux estimateurs"), 2, 2),
              toggle("--ordinal", "des jugements ordinaux (rangs ou codes ordonnés) plutôt que des mesures")});

}  // namespace host
