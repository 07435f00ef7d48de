// ztk fisher: Fisher's exact test on a 2 x 2 table, given by its four counts a b c d
// (rows a b and c d) or as the crossing of two qualitative columns of a CSV file
// that hold two labels each, on the sheet of the Fisher set. ZTKBase returns the one-
// and two-sided p-values; the host adds the relative risk and the odds ratio, and
// concludes on the two-sided p at the critical p of its settings, in the texts of the
// chi-square test of independence (the sheet that hands a small 2 x 2 table to this test).
#include <charconv>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/conclusion.h"
#include "procedures/crossing.h"
#include "procedures/fit_sheet.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

bool isCount(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && at == end && value >= 0 && value <= INT32_MAX;
}

// Positions of the labels in the Fisher set.
enum Label {
    kTitle = 1, kGroup = 3, kModality = 4, kTotal = 5, kExplanation = 6, kOneSided = 17, kTwoSided = 18, kAssociation = 19, kRelativeRisk = 20,
    kOddsRatio = 21, kAssociationNote = 22, kTable = 23,
};

// a / b for the association measures: "infini" when only b is 0, "-" when both are.
Cell ratio(double a, double b) {
    if (b != 0) return num(a / b);
    return Cell(a != 0 ? "infini" : "-");
}

int runFisher(Run& run) {
    const Options& options = run.options;
    const std::string usage = say(msg::kTwoForms, {"fisher", "fisher", "--columns A,B"});
    if (options.operands.size() != 1 && options.operands.size() != 4) throw UsageError(usage);
    const Settings settings = run.settings();
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, Fisher));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    Contingency c{"", "", {L(kGroup) + "1", L(kGroup) + "2"}, {L(kModality) + "1", L(kModality) + "2"}, {}};
    int64_t cell[4] = {0, 0, 0, 0};
    // Four words and no column list are the four counts, whatever they hold.
    if (options.operands.size() == 4 && !options.has("--columns")) {
        for (std::size_t k = 0; k < 4; ++k)
            if (!isCount(options.operands[k], cell[k]))
                throw UsageError(say(msg::kBadCount, {options.operands[k]}));
        c.observed = {{static_cast<int32_t>(cell[0]), static_cast<int32_t>(cell[1])},
                      {static_cast<int32_t>(cell[2]), static_cast<int32_t>(cell[3])}};
    } else {
        if (options.operands.size() != 1 || !options.has("--columns")) throw UsageError(usage);
        const std::vector<std::string> columns = namesIn(options.value("--columns"));
        const std::string& rowColumn = columns[0];
        const std::string& modalityColumn = columns[1];
        const Table table = run.readCsv(options.file());
        c = crossColumns(base, table, rowColumn, modalityColumn);
        noteCrossedRows(run.sheet, table, c);
        if (c.rows.size() != 2 || c.modalities.size() != 2)
            throw std::runtime_error(msg::kExactTwoLabels);
        for (std::size_t k = 0; k < 4; ++k) cell[k] = c.observed[k / 2][k % 2];
    }
    if (cell[0] + cell[1] + cell[2] + cell[3] > INT32_MAX)
        throw std::runtime_error(msg::kFourCountsTooLarge);
    const auto calFisher = ZTK_BIND(base, CalFisher);
    const auto a = static_cast<int32_t>(cell[0]), b = static_cast<int32_t>(cell[1]),
               cc = static_cast<int32_t>(cell[2]), d = static_cast<int32_t>(cell[3]);
    const double oneSided = calFisher(a, b, cc, d, 1);
    const double twoSided = calFisher(a, b, cc, d, 2);

    const auto count = [](int64_t v) { return whole(v); };
    const std::vector<Row> grid{{c.rowName, c.modalities[0], c.modalities[1], L(kTotal)},
                                {c.rows[0], count(a), count(b), count(int64_t{a} + b)},
                                {c.rows[1], count(cc), count(d), count(int64_t{cc} + d)},
                                {L(kTotal), count(int64_t{a} + cc), count(int64_t{b} + d), count(int64_t{a} + b + cc + d)}};
    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line(L(kExplanation) + L(kExplanation + 1));
    sheet.line();
    // The columns of the table are keyed by the position of the modality, from 1.
    sheet.table("table", L(kTable), {"name", "1", "2", "total"}, grid);
    labelled(run.sheet, "p_one_sided", L(kOneSided), exact(oneSided));
    labelled(run.sheet, "p_two_sided", L(kTwoSided), exact(twoSided));
    // Risk of the first modality in the first row against the second row; odds ratio ad / bc.
    const double risk1 = static_cast<double>(a) / (static_cast<double>(a) + b);
    const double risk2 = static_cast<double>(cc) / (static_cast<double>(cc) + d);
    sheet.line();
    sheet.line(L(kAssociation));
    labelled(run.sheet, "relative_risk", L(kRelativeRisk), int64_t{a} + b == 0 || int64_t{cc} + d == 0 ? Cell("-") : ratio(risk1, risk2));
    labelled(run.sheet, "odds_ratio", L(kOddsRatio), ratio(static_cast<double>(a) * d, static_cast<double>(b) * cc));
    sheet.line("  " + L(kAssociationNote));
    printIndependenceConclusion(run.sheet, readTextSet(texts, ZTK_BIND(texts, Chi2Conting1)), givenP(twoSided), settings.alpha);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(fisher, runFisher,
             "Test exact de Fisher d'un tableau 2 x 2, donné par ses quatre effectifs a b / c d, ou compté sur deux "
             "variables qualitatives de deux modalités, une observation par ligne.",
             (Operands{"a b c d | FICHIER.csv", 1, 4}),
             {names(optional("--columns", "A,B", "les deux variables qualitatives, avec FICHIER.csv"), 2, 2)});

}  // namespace host
