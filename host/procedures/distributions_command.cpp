// ztk distributions: the comparisons of the distributions of a qualitative variable.
// Two samples, one column of labels each: independent, on the CompDist sheet, ZTKBase
// counts both tables and computes the expected counts and the chi-square (ClEO, CalECQ,
// CalChi2Q), and a 2 x 2 table with an expected count below 5 goes to Fisher's exact
// test (CalFisher); the same subjects (--paired), McNemar's chi-square of the divergent
// pairs from ZTKMed (Med_RetSeSp). One sample against a theoretical distribution given
// by --expected, in proportions or in counts, on the CompDistEff2 sheet.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "ZTKBase.h"
#include "ZTKMed.h"
#include "procedures/crossing.h"
#include "verdicts/conclusion.h"
#include "procedures/fit_sheet.h"
#include "procedures/procedure.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Where the pieces of a distributions sheet sit in its set (CompDist or CompDistEff2).
struct SheetLabels {
    int observed, modalities, total, percentages, expected, contributions, hypotheses, results, fisherResults,
        fisherInstead, heading, rejected, yates, kept;
};
constexpr SheetLabels kTwoSamples{26, 27, 28, 29, 30, 31, 36, 39, 40, 41, 43, 46, 48, 49};
constexpr SheetLabels kTheoretical{11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 24, 25, 27, 28};

// Positions in CompDist of its title, the names of its tests and the paired sheet.
enum CompDistLabel {
    kTitle = 12, kChi2Name = 13, kFisherName = 14, kPairedName = 17, kPairedTitle = 18, kDivergence = 19,
    kFewPairs = 23, kDivergentPairs = 32, kPairsOf = 33, kFewPairsConclusion = 44, kTooFewSubjects = 10,
};
// Positions in CompDistEff2 of its title.
enum TheoreticalLabel { kTheoreticalTitle = 7, kOneTheoretical = 8, kTheoreticalChi2 = 9, kSmallExpected = 4 };

// McNemar's chi-square needs at least this many divergent pairs (5 expected in each cell).
constexpr int kFewestDivergentPairs = 10;

struct Distributions {
    std::vector<std::string> samples, modalities;
    std::vector<std::vector<double>> observed, expected;  // one row per sample
};

std::vector<std::string> keysOf(const Distributions& d) {
    std::vector<std::string> keys{"name"};
    for (std::size_t j = 0; j < d.modalities.size(); ++j) keys.push_back(std::to_string(j + 1));
    keys.push_back("total");
    return keys;
}

// A table of the samples by the modalities, each cell shown by show(row, column), with
// the totals of the rows when there are.
std::vector<Row> gridOf(const Distributions& d, const std::string& head, const std::string& total,
                        const std::vector<std::vector<double>>& cells, bool totals, bool percent) {
    std::vector<Row> grid{{head}};
    for (const std::string& m : d.modalities) grid[0].push_back(m);
    grid[0].push_back(totals ? total : "");
    for (std::size_t t = 0; t < cells.size(); ++t) {
        double sum = 0;
        for (double v : cells[t]) sum += v;
        grid.push_back({d.samples[t]});
        for (double v : cells[t]) grid.back().push_back(num(percent ? 100 * v / sum : v));
        grid.back().push_back(totals ? num(percent ? 100 : sum) : Cell(""));
    }
    return grid;
}

// The tables of a comparison: observed counts and percentages, expected counts, and the
// terms of the chi-square.
void printTables(Report& sheet, const std::vector<std::string>& label, const SheetLabels& at, const Distributions& d,
                 const std::vector<std::vector<double>>& terms) {
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const std::vector<std::string> keys = keysOf(d);
    const std::string head = L(at.modalities);
    sheet.table("observed", L(at.observed), keys, gridOf(d, head, L(at.total), d.observed, true, false));
    sheet.table("observed_percent", L(at.percentages) + " (%)", keys, gridOf(d, head, L(at.total), d.observed, true, true));
    sheet.table("expected", L(at.expected), keys, gridOf(d, head, L(at.total), d.expected, true, false));
    sheet.table("chi2_terms", L(at.contributions), keys, gridOf(d, head, L(at.total), terms, false, false));
    sheet.line(L(at.hypotheses));
    sheet.line("  " + L(at.hypotheses + 1));
    sheet.line("  " + L(at.hypotheses + 2));
    sheet.line();
}

// H0 rejected or kept at alpha, in the words of the set.
void conclude(Report& sheet, const std::vector<std::string>& label, const SheetLabels& at, const PValue& p, double alpha,
              bool yates) {
    const auto L = [&](int position) { return "  " + label.at(static_cast<std::size_t>(position - 1)); };
    sheet.line();
    sheet.line(L(at.heading).substr(2));
    if (!p.defined()) return printNoConclusion(sheet, p);
    const bool rejected = p.p < alpha;
    if (rejected) {
        sheet.line(L(at.rejected));
        sheet.line(L(at.rejected + 1) + thresholdText(p.p));
    } else {
        sheet.line(L(at.kept) + number(alpha));
        sheet.line(L(at.kept + 1));
    }
    if (yates) sheet.line(L(at.yates));
    sheet.flag("h0_rejected", rejected);
}

// The terms (O - E)^2 / E of the chi-square, with Yates's correction when it is on.
std::vector<std::vector<double>> termsOf(const Distributions& d, bool yates) {
    std::vector<std::vector<double>> terms = d.observed;
    for (std::size_t t = 0; t < terms.size(); ++t)
        for (std::size_t j = 0; j < terms[t].size(); ++j) {
            const double gap = std::fabs(d.observed[t][j] - d.expected[t][j]) - (yates ? 0.5 : 0.0);
            terms[t][j] = gap * gap / d.expected[t][j];
        }
    return terms;
}

// The labels of two columns as two tables of one crossing: the name of the sample and
// the label of each observation. Each sample needs a label, and both together two.
Table stacked(const Table& table, const std::string& a, const std::string& b) {
    Table two{{{"sample", {}}, {"label", {}}}, table.separator};
    for (const std::string& name : {a, b}) {
        const std::size_t before = two.columns[0].cells.size();
        for (const std::string& cell : columnNamed(table, name).cells) {
            if (cell.empty()) continue;
            two.columns[0].cells.push_back(name);
            two.columns[1].cells.push_back(cell);
        }
        if (two.columns[0].cells.size() == before) throw std::runtime_error(say(msg::kEmptySample, {name}));
    }
    const std::vector<std::string>& labels = two.columns[1].cells;
    if (std::all_of(labels.begin(), labels.end(), [&](const std::string& l) { return l == labels.front(); }))
        throw std::runtime_error(say(msg::kOneModality, {a, b}));
    return two;
}

// The counts of a contingency of two samples handed to ZTKBase as two tables of the
// modalities of its list (one label slot each, never counted), added by CalEOQEff.
void loadCounts(const Library& base, const Contingency& c) {
    const auto m = static_cast<int32_t>(c.modalities.size());
    int32_t flag = 0;
    for (int32_t t = 0; t < 2; ++t)
        if (ZTK_BIND(base, InitDataQ)(1, m, t, &flag) != 1) throw std::runtime_error(say(msg::kTableOfRefused, {c.rows[static_cast<std::size_t>(t)]}));
    ZTK_BIND(base, InitMod)(m, 0);
    for (int32_t j = 0; j < m; ++j) ZTK_BIND(base, InitTabMod)(c.modalities[static_cast<std::size_t>(j)].c_str(), j, 0);
    std::vector<int32_t> totals(c.modalities.size());
    ZTK_BIND(base, CalEOQEff)(c.observed[0].data(), c.observed[1].data(), totals.data());
}

// "A,B" of --sizes: the subjects behind the proportions of each sample.
std::vector<double> sizesOf(const Options& options) {
    std::vector<double> sizes;
    for (const std::string& word : namesIn(options.value("--sizes"))) {
        const std::optional<double> v = numberIn(word, '.');
        if (!v || !(*v >= 1) || *v != std::floor(*v) || *v > INT32_MAX) throw UsageError(say(msg::kBadSize, {word}));
        sizes.push_back(*v);
    }
    return sizes;
}

// The modalities of column M and the counts of columns A and B on the same rows (or
// their proportions of the --sizes, rounded to whole subjects).
Contingency countedSamples(Run& run, const Table& table, const std::string& modalities, const std::string& a,
                           const std::string& b) {
    const Column& names = columnNamed(table, modalities);
    const std::vector<const Column*> columns{&columnNamed(table, a), &columnNamed(table, b)};
    const bool proportions = run.options.has("--sizes");
    const std::vector<double> sizes = proportions ? sizesOf(run.options) : std::vector<double>{1, 1};
    Contingency c{"", modalities, {a, b}, {}, {{}, {}}};
    for (std::size_t r = 0; r < names.cells.size(); ++r) {
        if (names.cells[r].empty()) continue;
        if (std::find(c.modalities.begin(), c.modalities.end(), names.cells[r]) != c.modalities.end())
            throw std::runtime_error(say(msg::kModalityTwice, {names.cells[r]}));
        c.modalities.push_back(names.cells[r]);
        for (std::size_t t = 0; t < 2; ++t) {
            const std::string& cell = columns[t]->cells[r];
            const std::optional<double> v = numberIn(cell, table.separator);
            const double count = v ? (proportions ? std::round(*v * sizes[t]) : *v) : -1;
            if (!v || *v < 0 || (proportions && *v > 1) || count != std::floor(count) || count > INT32_MAX)
                throw std::runtime_error(say(proportions ? msg::kNotAProportion : msg::kNotACountOf, {cell, names.cells[r], columns[t]->name}));
            c.observed[t].push_back(static_cast<int32_t>(count));
        }
    }
    if (c.modalities.size() < 2) throw std::runtime_error(say(msg::kTwoLabelsEach, {modalities, modalities}));
    for (std::size_t t = 0; t < 2; ++t) {
        int64_t n = 0;
        for (int32_t v : c.observed[t]) n += v;
        if (n == 0) throw std::runtime_error(say(msg::kEmptySample, {c.rows[t]}));
        if (n > INT32_MAX / 2) throw std::runtime_error(msg::kFourCountsTooLarge);
    }
    return c;
}

void compareSamples(Run& run, const Contingency& c) {
    const Library& base = run.base();
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), CompDist));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    loadCounts(base, c);
    const std::size_t m = c.modalities.size();
    std::vector<int32_t> totals(m, 0);
    int32_t nA = 0, nB = 0;
    for (std::size_t j = 0; j < m; ++j) {
        totals[j] = c.observed[0][j] + c.observed[1][j];  // what CalEOQEff gave back
        nA += c.observed[0][j];
        nB += c.observed[1][j];
    }
    Distributions d{c.rows, c.modalities, {{}, {}}, {std::vector<double>(m), std::vector<double>(m)}};
    for (std::size_t t = 0; t < 2; ++t)
        for (int32_t v : c.observed[t]) d.observed[t].push_back(v);
    ZTK_BIND(base, CalECQ)(d.expected[0].data(), d.expected[1].data(), totals.data(), nA, nB, nA + nB);
    const double chi2 = ZTK_BIND(base, CalChi2Q)(1);
    bool small = false;
    for (const auto& row : d.expected)
        for (double e : row) small = small || e < ZTK_YATES_EXPECTED_BELOW;
    // The library corrects a table of two modalities whose first sample expects fewer than 5.
    bool yates = false;
    for (double e : d.expected[0]) yates = yates || (m == 2 && e < ZTK_YATES_EXPECTED_BELOW);
    const bool fisher = small && m == 2;
    Report& sheet = run.sheet;
    sheet.line(L(kTitle) + L(fisher ? kFisherName : kChi2Name));
    sheet.line();
    printTables(sheet, label, kTwoSamples, d, termsOf(d, yates));
    sheet.line(L(kTwoSamples.results));
    const double df = static_cast<double>(m - 1);
    PValue p = pValueOf({chi2, Law::chiSquare, df});
    if (small && !fisher) p = cannotConclude(L(kTooFewSubjects) + " " + L(kTooFewSubjects + 1));
    sheet.value("chi2", "Chi²", exact(chi2), 24);
    sheet.value("df", "Degrés de liberté", num(df), 24);
    writeP(sheet, "p", "p", p, 24);
    sheet.flag("yates", yates);
    if (fisher) {
        sheet.line();
        sheet.line(L(kTwoSamples.fisherInstead));
        sheet.line(L(kTwoSamples.fisherInstead + 1));
        sheet.line(L(kTwoSamples.fisherResults));
        p = givenP(ZTK_BIND(base, CalFisher)(c.observed[0][0], c.observed[0][1], c.observed[1][0], c.observed[1][1], 2));
        writeP(sheet, "fisher_p", "p bilatéral", p, 24);
    }
    conclude(sheet, label, kTwoSamples, p, run.settings().alpha, yates && !fisher);
}

// The same subjects measured twice: the pairs whose two labels differ, in their two
// directions, decide McNemar's chi-square on 1 degree of freedom.
void comparePaired(Run& run, const Table& table, const std::string& a, const std::string& b) {
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), CompDist));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    const Column& first = columnNamed(table, a);
    const Column& second = columnNamed(table, b);
    std::vector<std::string> modalities;
    int32_t cell[2][2] = {{0, 0}, {0, 0}};
    std::size_t incomplete = 0;
    for (std::size_t r = 0; r < first.cells.size(); ++r) {
        const std::string& x = first.cells[r];
        const std::string& y = second.cells[r];
        if (x.empty() || y.empty()) {
            incomplete += !(x.empty() && y.empty());
            continue;
        }
        std::size_t at[2];
        for (int k = 0; k < 2; ++k) {
            const std::string& v = k == 0 ? x : y;
            const auto found = std::find(modalities.begin(), modalities.end(), v);
            at[k] = static_cast<std::size_t>(found - modalities.begin());
            if (found == modalities.end()) modalities.push_back(v);
        }
        if (modalities.size() > 2) throw std::runtime_error(L(kPairedName) + " : " + readTextSet(run.texts(), ZTK_BIND(run.texts(), VarQualiForm)).at(10));
        ++cell[at[0]][at[1]];
    }
    if (modalities.size() < 2) throw std::runtime_error(say(msg::kOneModality, {a, b}));
    if (incomplete > 0) run.sheet.note(say(msg::kIncompletePairs, {std::to_string(incomplete)}));
    const int32_t b01 = cell[0][1], b10 = cell[1][0];
    // ZTKMed's McNemar reads the discordant cells as b and c of its table.
    const double chi2 = ZTK_BIND(run.med(), Med_RetSeSp)(cell[0][0], b01, b10, cell[1][1], 24);
    const PValue p = pValueOf({chi2, Law::chiSquare, 1, 0, Tail::upper, {kUndefinedRatioMarker}});
    Report& sheet = run.sheet;
    sheet.line(L(kPairedTitle));
    sheet.line("  " + a + " / " + b);
    sheet.line();
    const std::vector<Row> grid{{a + " \\ " + b, modalities[0], modalities[1]},
                                {modalities[0], whole(cell[0][0]), whole(cell[0][1])},
                                {modalities[1], whole(cell[1][0]), whole(cell[1][1])}};
    sheet.table("pairs", L(kTwoSamples.observed), {"name", "1", "2"}, grid);
    sheet.line(L(kDivergentPairs));
    for (int k = 0; k < 2; ++k) {
        const std::string& from = modalities[static_cast<std::size_t>(k)];
        const std::string& to = modalities[static_cast<std::size_t>(1 - k)];
        sheet.value(k == 0 ? "divergent_01" : "divergent_10", L(kPairsOf) + from + " -> " + to + L(kPairsOf + 1 + k),
                    whole(k == 0 ? b01 : b10), 0);
    }
    sheet.line();
    sheet.line(L(kTwoSamples.hypotheses));
    sheet.line("  " + L(kTwoSamples.hypotheses + 1));
    sheet.line("  " + L(kTwoSamples.hypotheses + 2));
    sheet.line();
    sheet.line(L(kPairedName));
    sheet.value("chi2", "Chi²", statisticCell(chi2, p), 24);
    sheet.value("df", "Degrés de liberté", num(1), 24);
    writeP(sheet, "p", "p", p, 24);
    const bool few = b01 + b10 < kFewestDivergentPairs;
    sheet.flag("few_divergent_pairs", few);
    if (few) {
        sheet.line("  " + L(kFewPairs));
        sheet.line("  " + L(kFewPairs + 1));
    }
    if (few) {
        sheet.line();
        sheet.line(L(kTwoSamples.heading));
        sheet.line("  " + L(kFewPairsConclusion));
        sheet.line("  " + L(kFewPairsConclusion + 1));
        return printNoConclusion(sheet, cannotConclude(say(msg::kFewDivergentPairs, {std::to_string(kFewestDivergentPairs)})));
    }
    conclude(sheet, label, kTwoSamples, p, run.settings().alpha, false);
}

// "Non=70,Oui=30" (or with ';' between the pairs, so that a value may take a decimal
// comma): the modalities and their values, a trailing '%' allowed on each.
std::vector<std::pair<std::string, double>> expectedOf(const std::string& text) {
    const char between = text.find(';') != std::string::npos ? ';' : ',';
    std::vector<std::pair<std::string, double>> pairs;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t to = std::min(text.find(between, from), text.size());
        const std::string item = text.substr(from, to - from);
        const std::size_t eq = item.rfind('=');
        std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        if (!value.empty() && value.back() == '%') value.pop_back();
        const std::optional<double> v = numberIn(value, between == ';' ? ';' : ',');
        if (eq == 0 || eq == std::string::npos || !v || !std::isfinite(*v) || *v < 0)
            throw UsageError(say(msg::kBadExpected, {item}));
        for (const auto& [name, ignored] : pairs)
            if (name == item.substr(0, eq)) throw UsageError(say(msg::kBadExpected, {item}));
        pairs.emplace_back(item.substr(0, eq), *v);
        from = to + 1;
    }
    if (pairs.size() < 2) throw UsageError(say(msg::kBadExpected, {text}));
    return pairs;
}

// One sample against a theoretical distribution. The given values are rescaled to the
// sample's total, whether they are proportions, percentages or counts, so the expected
// counts are seldom whole numbers: ZTKBase's comparison with given counts holds them as
// integers, and the terms (O - E)^2 / E are summed here.
void testAgainstTheory(Run& run, Distributions d, const std::vector<std::pair<std::string, double>>& given) {
    const std::vector<std::string> label = readTextSet(run.texts(), ZTK_BIND(run.texts(), CompDistEff2));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    double sum = 0, n = 0;
    for (const auto& [modality, value] : given) sum += value;
    for (double v : d.observed[0]) n += v;
    if (!(sum > 0)) throw std::runtime_error(msg::kEmptyTheory);
    if (n == 0) throw std::runtime_error(say(msg::kNothingToCount, {d.samples[0]}));
    bool small = false, zero = false;
    for (const auto& [modality, value] : given) {
        d.expected[0].push_back(value / sum * n);
        small = small || d.expected[0].back() < ZTK_YATES_EXPECTED_BELOW;
        zero = zero || value == 0;
    }
    // As the library's comparisons do: Yates's correction on two modalities, and no
    // test of more than two when an expected count falls below 5.
    const std::size_t m = d.modalities.size();
    const bool yates = small && m == 2;
    const std::vector<std::vector<double>> terms = termsOf(d, yates);
    double chi2 = 0;
    for (double t : terms[0]) chi2 += t;
    Report& sheet = run.sheet;
    sheet.line(L(kTheoreticalTitle) + L(kOneTheoretical) + L(kTheoreticalChi2));
    sheet.line();
    printTables(sheet, label, kTheoretical, d, terms);
    sheet.line(L(kTheoretical.results));
    PValue p = pValueOf({chi2, Law::chiSquare, static_cast<double>(m - 1)});
    if (zero || (small && m > 2)) p = cannotConclude(L(kSmallExpected) + " " + L(kSmallExpected + 1));
    sheet.value("chi2", "Chi²", statisticCell(chi2, p), 24);
    sheet.value("df", "Degrés de liberté", num(static_cast<double>(m - 1)), 24);
    writeP(sheet, "p", "p", p, 24);
    sheet.flag("yates", yates);
    conclude(sheet, label, kTheoretical, p, run.settings().alpha, yates);
}

// The labels of a column counted against the modalities of --expected.
void compareWithTheory(Run& run, const Table& table, const std::string& name, const std::string& text) {
    const auto given = expectedOf(text);
    Distributions d{{name}, {}, {{}}, {{}}};
    for (const auto& [modality, value] : given) {
        d.modalities.push_back(modality);
        d.observed[0].push_back(0);
    }
    for (const std::string& cell : columnNamed(table, name).cells) {
        if (cell.empty()) continue;
        const auto found = std::find(d.modalities.begin(), d.modalities.end(), cell);
        if (found == d.modalities.end()) throw std::runtime_error(say(msg::kNotExpected, {cell}));
        ++d.observed[0][static_cast<std::size_t>(found - d.modalities.begin())];
    }
    testAgainstTheory(run, std::move(d), given);
}

// Counted data: column A's counts against the theoretical column of --expected (counts
// or proportions), or the counts (or the proportions, with --sizes) of two samples.
void compareCounted(Run& run, const Table& table) {
    const Options& options = run.options;
    const std::string modalities = options.value("--counts");
    if (options.has("--paired") || options.has("--column") == options.has("--columns") ||
        options.has("--column") != options.has("--expected") || (options.has("--sizes") && !options.has("--columns")))
        throw UsageError(msg::kDistributionsForms);
    if (options.has("--columns")) {
        const auto [a, b] = columnsOption(options);
        if (a == b) throw UsageError(say(msg::kSameSampleTwice, {options.value("--columns")}));
        return compareSamples(run, countedSamples(run, table, modalities, a, b));
    }
    const std::string name = options.value("--column"), theory = options.value("--expected");
    const Contingency c = countedSamples(run, table, modalities, name, theory);
    std::vector<std::pair<std::string, double>> given;
    for (std::size_t j = 0; j < c.modalities.size(); ++j) given.emplace_back(c.modalities[j], c.observed[1][j]);
    Distributions d{{name}, c.modalities, {{}}, {{}}};
    for (int32_t v : c.observed[0]) d.observed[0].push_back(v);
    testAgainstTheory(run, std::move(d), given);
}

int runDistributions(Run& run) {
    const Options& options = run.options;
    const Table table = run.readCsv(options.file());
    if (options.has("--counts")) {
        compareCounted(run, table);
        return 0;
    }
    if (options.has("--sizes")) throw UsageError(msg::kDistributionsForms);
    if (options.has("--expected")) {
        if (!options.has("--column") || options.has("--columns") || options.has("--paired"))
            throw UsageError(msg::kDistributionsForms);
        compareWithTheory(run, table, options.value("--column"), options.value("--expected"));
        return 0;
    }
    if (!options.has("--columns") || options.has("--column")) throw UsageError(msg::kDistributionsForms);
    const auto [a, b] = columnsOption(options);
    if (a == b) throw UsageError(say(msg::kSameSampleTwice, {options.value("--columns")}));
    if (options.has("--paired"))
        comparePaired(run, table, a, b);
    else
        compareSamples(run, crossColumns(run.base(), stacked(table, a, b), "sample", "label"));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(distributions, runDistributions,
             "Compare les distributions d'une variable qualitative : dans deux échantillons (une colonne de modalités "
             "chacun ; --paired pour les mêmes sujets, une paire par ligne, test de McNemar), ou d'un échantillon à une "
             "distribution théorique (--column et --expected, proportions ou effectifs) ; --counts M pour des données "
             "déjà dénombrées, une modalité par ligne.",
             kOneFile,
             {names(optional("--columns", "A,B", "les deux échantillons, une colonne de modalités chacun"), 2, 2),
              toggle("--paired", "les deux colonnes sont les mêmes sujets (deux modalités, une paire par ligne)"),
              optional("--column", "NOM", "l'échantillon comparé à la distribution théorique"),
              optional("--expected", "M1=P1,M2=P2...", "la distribution théorique : proportions (ou %) ou effectifs par modalité ; avec --counts, la colonne de ses effectifs ou proportions"),
              optional("--counts", "M", "données déjà dénombrées : la colonne des modalités, les autres colonnes leurs effectifs"),
              optional("--sizes", "NA,NB", "avec --counts, les colonnes sont des proportions de ces effectifs")});

}  // namespace host
