// ztk diagnostic: every index of a 2 x 2 diagnostic table with its 95 % interval,
// from ZTKMed (Med_RetSeSp). The table is given by its four cells a b c d (a true
// negatives, b false negatives, c false positives, d true positives) or counted from a
// CSV file: the status column with the label of the diseased subjects, and the test
// column, positive at or above a threshold (numeric test) or for one label.
#include <cmath>
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "procedures/procedure.h"
#include "procedures/med_series.h"
#include "procedures/crossing.h"
#include "verdicts/verdict.h"
#include "sheet/text_layout.h"
#include "sheet/notes.h"
#include "texts.h"

namespace host {
namespace {

bool isCount(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && at == end && value >= 0;
}

struct Cells {
    int32_t a = 0, b = 0, c = 0, d = 0;
};

// The four cells counted by ZTKMed from the status and the test of each subject.
Cells countCells(Run& run, const Library& med) {
    const Options& options = run.options;
    const Table table = run.readCsv(options.file());
    const std::string testName = options.value("--test"), statusName = options.value("--status");
    if (testName.empty() || statusName.empty())
        throw UsageError(
            say(msg::kTwoForms, {"diagnostic", "diagnostic", "--test T --status S [--diseased D] [--threshold X | --positive P]"}));
    const Column& test = columnNamed(table, testName);
    const Column& status = columnNamed(table, statusName);
    const std::string diseased = options.value("--diseased");
    const std::string thresholdText = options.value("--threshold");
    // Subjects with both cells filled; the other status label is the first that is not
    // the diseased one.
    if (std::find(status.cells.begin(), status.cells.end(), diseased) == status.cells.end())
        throw std::runtime_error(say(msg::kNoDiseased, {diseased}));
    std::vector<std::string> states, results;
    std::vector<double> values;
    std::string healthy;
    std::size_t skipped = 0;
    for (std::size_t r = 0; r < status.cells.size() && r < test.cells.size(); ++r) {
        const std::string& s = status.cells[r];
        if (s.empty() || s == "NA" || test.cells[r].empty() || test.cells[r] == "NA") {
            skipped += s.empty() && test.cells[r].empty() ? 0 : 1;  // a blank row is no subject
            continue;
        }
        if (!thresholdText.empty()) {
            const auto v = numberIn(test.cells[r], table.separator);
            if (!v) {
                ++skipped;
                continue;
            }
            values.push_back(*v);
        }
        if (s != diseased && healthy.empty()) healthy = s;
        if (s != diseased && s != healthy) throw std::runtime_error(msg::kStatusMoreThanTwo);
        states.push_back(s);
        results.push_back(test.cells[r]);
    }
    noteSkippedRows(run.sheet, skipped, {testName, statusName});
    if (healthy.empty() || states.empty()) throw std::runtime_error(say(msg::kStatusTwoLabels, {diseased}));
    Cells cells;
    if (!thresholdText.empty()) {
        const auto threshold = numberIn(thresholdText, '.');
        if (!threshold) throw UsageError(msg::kThresholdNumber);
        const auto denSe = ZTK_BIND(med, Med_DenSe);
        loadMedValues(med, values, 0);
        loadMedLabels(med, states, 0);
        loadMedList(med, {diseased, healthy}, 0);
        cells.d = denSe(0, 0, *threshold, 1, 0, 0);  // diseased, v >= threshold
        cells.b = denSe(0, 1, *threshold, 1, 0, 0);  // diseased, v < threshold
        cells.c = denSe(1, 0, *threshold, 1, 0, 0);
        cells.a = denSe(1, 1, *threshold, 1, 0, 0);
    } else {
        const std::string positive = options.value("--positive");
        if (positive.empty()) throw UsageError(msg::kQualitativeTest);
        std::string negative;
        for (const auto& r : results)
            if (r != positive) {
                if (negative.empty()) negative = r;
                if (r != negative) throw std::runtime_error(msg::kTestMoreThanTwo);
            }
        const auto denBin = ZTK_BIND(med, Med_DenBin);
        loadMedLabels(med, states, 0);
        loadMedLabels(med, results, 1);
        loadMedList(med, {diseased, healthy}, 0);
        loadMedList(med, {positive, negative.empty() ? positive + " (non)" : negative}, 1);
        cells.d = denBin(0, 0);
        cells.b = denBin(0, 1);
        cells.c = denBin(1, 0);
        cells.a = denBin(1, 1);
    }
    return cells;
}

// The four cells named --tn --fn --fp --tp (all four, and no operand).
Cells namedCells(const Options& options) {
    Cells cells;
    const struct {
        const char* flag;
        int32_t* cell;
    } named[] = {{"--tn", &cells.a}, {"--fn", &cells.b}, {"--fp", &cells.c}, {"--tp", &cells.d}};
    if (!options.operands.empty()) throw UsageError(msg::kCellsOrOperands);
    for (const auto& n : named) {
        if (!options.has(n.flag)) throw UsageError(msg::kFourNamedCells);
        if (!isCount(options.value(n.flag), *n.cell)) throw UsageError(say(msg::kBadCount, {options.value(n.flag)}));
    }
    return cells;
}

// The four cells: named (--tn --fn --fp --tp), given in place (a b c d), or counted on
// the file.
Cells cellsOf(Run& run) {
    const Options& options = run.options;
    const std::string usage =
        say(msg::kTwoForms, {"diagnostic", "diagnostic", "--test T --status S [--diseased D] [--threshold X | --positive P]"});
    const bool byName = options.has("--tn") || options.has("--fn") || options.has("--fp") || options.has("--tp");
    if (!byName && options.operands.size() != 1 && options.operands.size() != 4) throw UsageError(usage);
    Cells cells;
    if (byName) {
        cells = namedCells(options);
    } else if (options.operands.size() == 4 && isCount(options.operands[0], cells.a)) {
        if (!isCount(options.operands[1], cells.b) || !isCount(options.operands[2], cells.c) ||
            !isCount(options.operands[3], cells.d))
            throw UsageError(usage);
    } else {
        return countCells(run, run.med());
    }
    if (int64_t{cells.a} + cells.b + cells.c + cells.d > INT32_MAX) throw std::runtime_error(msg::kFourCountsTooLarge);
    return cells;
}

int runDiagnostic(Run& run) {
    const Cells cells = cellsOf(run);
    const Library& med = run.med();
    const auto index = ZTK_BIND(med, Med_RetSeSp);
    auto at = [&](int32_t selector) { return index(cells.a, cells.b, cells.c, cells.d, selector); };
    // The indices that later selectors read are stored first.
    const double se = at(1), sp = at(2), oddsRatio = at(7), relativeRisk = at(8), prevalence = at(9);

    // Headings and index names of the diagnostic sheet: the SeSpForm set.
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, SeSpForm));
    const auto entry = [&](std::size_t k) { return label.at(k - 1); };
    // A cell of the table: its name and its count as a reader sees it, the count alone in json.
    const auto counted = [](const std::string& name, int64_t v) { return Cell(name + " " + std::to_string(v), static_cast<double>(v)); };
    const std::vector<Row> grid{
        {entry(60), entry(57) + " " + entry(58), entry(57) + " " + entry(59), "Total"},
        {entry(61), counted(entry(63), cells.d), counted(entry(64), cells.c), whole(int64_t{cells.d} + cells.c)},
        {entry(62), counted(entry(65), cells.b), counted(entry(66), cells.a), whole(int64_t{cells.b} + cells.a)},
        {"Total", whole(int64_t{cells.d} + cells.b), whole(int64_t{cells.c} + cells.a), num(at(0))}};
    Report& sheet = run.sheet;
    sheet.line(entry(56));
    sheet.line();
    sheet.table("table", entry(67) + " " + number(at(0)), {"test", "diseased", "healthy", "total"}, grid);
    // A value, "non défini" (null in json) for the library's undefined ratio; with its
    // 95 % bounds, which json keeps under KEY_low and KEY_high.
    const auto shown = [&](double value) { return figureCell(value, {kUndefinedRatioMarker}); };
    const double mcNemar = at(24);
    const struct {
        const char* key;
        std::string label;
        Cell value;
        int32_t lower = 0, upper = 0;  // selectors of the bounds, 0 for none
    } rows[] = {
        {"prevalence", entry(68), shown(prevalence), 25, 26},
        {"accuracy", entry(71), num(at(10))},
        {"sensitivity", entry(74), shown(se), 15, 16},
        {"specificity", entry(77), shown(sp), 17, 18},
        {"false_positive_fraction", entry(80), num(at(3))},
        {"false_negative_fraction", entry(84), num(at(4))},
        {"positive_predictive_value", entry(88), shown(at(5))},
        {"negative_predictive_value", entry(91), shown(at(6))},
        {"odds_ratio", entry(94), shown(oddsRatio), 11, 12},
        {"relative_risk", entry(97), shown(relativeRisk), 13, 14},
        {"positive_likelihood_ratio", entry(104), shown(at(19))},
        {"negative_likelihood_ratio", entry(107), shown(at(20))},
        {"youden", entry(112), num(at(21))},
        {"yule_q", entry(115), shown(at(22))},
        {"kappa", entry(118), num(at(23))},
        {"mcnemar_chi2", "Chi² de McNemar :", shown(mcNemar)},
        {"mcnemar_p", "p (McNemar, 1 ddl) :",
         pCell(pValueOf({mcNemar, Law::chiSquare, 1, 0, Tail::upper, {kUndefinedRatioMarker}}))},
    };
    for (const auto& row : rows) {
        Cell cell = row.value;
        const bool bounded = row.lower != 0 && cell.value.has_value() && std::isfinite(*cell.value);
        if (bounded) cell.text += "  " + entry(100) + " " + interval(at(row.lower), at(row.upper));
        sheet.value(row.key, row.label, cell, 40);
        if (cell.value && std::isnan(*cell.value)) sheet.datum(std::string(row.key) + "_reason", why::kUndefinedRatio);
        if (bounded) {
            sheet.datum(std::string(row.key) + "_low", num(at(row.lower)));
            sheet.datum(std::string(row.key) + "_high", num(at(row.upper)));
        }
    }
    sheet.line();
    sheet.line(entry(111));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(diagnostic, runDiagnostic,
             "Indices d'un test diagnostique (sensibilité, spécificité, valeurs prédictives...) sur le tableau a b c "
             "d (a VN, b FN, c FP, d VP), ou compté sur un sujet par ligne : son test et son état.",
             (Operands{"a b c d | FICHIER.csv", 0, 4}),
             {optional("--test", "T", "la colonne du test, avec FICHIER.csv"),
              optional("--status", "S", "la colonne de l'état, avec FICHIER.csv"),
              orElse(optional("--diseased", "D", "l'état des malades"), "1"),
              optional("--threshold", "X", "un test numérique est positif à partir de ce seuil"),
              optional("--positive", "P", "la modalité positive d'un test qualitatif"),
              optional("--tn", "N", "les vrais négatifs, a (avec --fn, --fp et --tp au lieu de a b c d)"),
              optional("--fn", "N", "les faux négatifs, b"), optional("--fp", "N", "les faux positifs, c"),
              optional("--tp", "N", "les vrais positifs, d")});

}  // namespace host
