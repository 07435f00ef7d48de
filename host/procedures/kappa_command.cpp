// ztk kappa: agreement of two raters who classify the same subjects (two qualitative
// columns, the rows where both are filled). The ratings go to ZTKBase as tables 0 and 1
// with the categories as modality list; the agreement table comes cell by cell from
// ClKCcd, and the margins, expected counts, proportions and the coefficient from the
// kappa arithmetic exports. --weighted gives the kappa weighted by the squared
// distance (i - j)^2 between categories: in the order of --levels, else numeric order
// for numbers, else the order of first appearance.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/verdict.h"
#include "procedures/crossing.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "sheet/notes.h"
#include "procedures/rank_sheet.h"
#include "texts.h"

namespace host {
namespace {

constexpr double kAlpha = 0.05;

// Positions in the Kappa set.
enum Label {
    kTitle = 7, kObserved = 8, kTotal = 9, kExpected = 11, kTestResults = 13, kObservedAgreement = 14,
    kExpectedAgreement = 15, kKappa = 16, kConclusions = 17, kWithKappa = 18, kExcellent = 19, kIndependent = 25,
    kTotalDisagreement = 26,
};

// The grade of a kappa: excellent above 0.8, then good, fair, poor and bad by steps of
// 0.2 down to 0, very bad below (entries 19 to 24 of the set).
int grade(double kappa) {
    if (kappa > 0.8) return kExcellent;
    if (kappa > 0.6) return kExcellent + 1;
    if (kappa > 0.4) return kExcellent + 2;
    if (kappa > 0.2) return kExcellent + 3;
    if (kappa >= 0) return kExcellent + 4;
    return kExcellent + 5;
}


constexpr std::size_t kLabelBytes = 49;
constexpr std::size_t kMostCategories = 50;

// The order of the categories, which the weighted kappa's distances follow: the order
// --levels gives, else numeric order when every label is a number, else the order in
// which the labels first appear in the file (never alphabetical: "faible, moyen, fort"
// keeps its order). Throws when a label is missing from --levels.
void orderCategories(std::vector<std::string>& categories, char separator, const std::string& levels) {
    if (!levels.empty()) {
        const std::vector<std::string> given = namesIn(levels);
        for (std::size_t i = 0; i < given.size(); ++i)
            if (std::find(given.begin() + static_cast<std::ptrdiff_t>(i) + 1, given.end(), given[i]) != given.end())
                throw UsageError(say(msg::kLevelTwice, {given[i]}));
        for (const std::string& c : categories)
            if (std::find(given.begin(), given.end(), c) == given.end())
                throw std::runtime_error(say(msg::kLevelNotListed, {c, levels}));
        categories = given;
        return;
    }
    const bool numeric = std::all_of(categories.begin(), categories.end(),
                                     [&](const std::string& c) { return numberIn(c, separator).has_value(); });
    if (numeric)
        std::sort(categories.begin(), categories.end(), [&](const std::string& a, const std::string& b) {
            return *numberIn(a, separator) < *numberIn(b, separator);
        });
}

// The ratings of the subjects rated by both, and the categories in their order.
struct Ratings {
    std::vector<std::string> a, b, categories;
};

// Throws when they hold fewer than two subjects or categories, or more categories or
// subjects than the library counts.
Ratings readRatings(Report& sheet, const Table& table, const std::string& nameA, const std::string& nameB,
                    const std::string& levels) {
    const Column& colA = columnNamed(table, nameA);
    const Column& colB = columnNamed(table, nameB);
    Ratings r;
    auto& [a, b, categories] = r;
    const std::size_t filled = filledRows({&colA, &colB});
    for (std::size_t i = 0; i < filled; ++i) {
        const bool ratedA = i < colA.cells.size() && !colA.cells[i].empty();
        const bool ratedB = i < colB.cells.size() && !colB.cells[i].empty();
        if (!ratedA || !ratedB) continue;
        for (const std::string* label : {&colA.cells[i], &colB.cells[i]}) {
            if (label->size() > kLabelBytes) throw std::runtime_error(say(msg::kLabelTooLong, {*label}));
            if (std::find(categories.begin(), categories.end(), *label) == categories.end())
                categories.push_back(*label);
        }
        a.push_back(colA.cells[i]);
        b.push_back(colB.cells[i]);
    }
    noteSkippedRows(sheet, filled - a.size(), {nameA, nameB});
    orderCategories(categories, table.separator, levels);
    if (a.size() < 2 || categories.size() < 2) throw std::runtime_error(msg::kAgreementSize);
    if (categories.size() > kMostCategories) throw std::runtime_error(msg::kTooManyCategories);
    if (a.size() > INT32_MAX) throw std::runtime_error(msg::kTooManySubjects);
    return r;
}

// The cross table of the two raters and the agreement it shows.
struct Agreement {
    std::vector<std::vector<int32_t>> counts;  // counts[i][j]: rated j by the first rater and i by the second
    std::vector<int32_t> rows, cols;
    int32_t all = 0;
    double po = 0, pe = 0, kappa = 0, z = 0, observedWeight = 0, expectedWeight = 0;
};

Agreement measureAgreement(const Library& base, const Ratings& r) {
    const auto& [a, b, categories] = r;
    const auto initDataQ = ZTK_BIND(base, InitDataQ);
    const auto initTabQ = ZTK_BIND(base, InitTabQ);
    const auto initMod = ZTK_BIND(base, InitMod);
    const auto initTabMod = ZTK_BIND(base, InitTabMod);
    const auto cell = ZTK_BIND(base, ClKCcd);
    const auto total = ZTK_BIND(base, ClKNt);
    const auto columnSum = ZTK_BIND(base, ClKSC);
    const auto rowSum = ZTK_BIND(base, ClKSL);
    const auto expectedCount = ZTK_BIND(base, ClKEC);
    const auto addCount = ZTK_BIND(base, ClKPo);
    const auto proportion = ZTK_BIND(base, ClKP);
    const auto coefficient = ZTK_BIND(base, ClKK);
    const auto weight = ZTK_BIND(base, ClKm);
    const auto weighted = ZTK_BIND(base, ClKq);
    const auto add = ZTK_BIND(base, ClKPa);

    const auto n = static_cast<int32_t>(a.size());
    const auto m = static_cast<int32_t>(categories.size());
    int32_t flag = 0;
    for (int32_t t = 0; t < 2; ++t) {
        if (initDataQ(n, m, t, &flag) != n) throw std::runtime_error(msg::kRatingsRefused);
        const std::vector<std::string>& ratings = t == 0 ? a : b;
        for (int32_t s = 0; s < n; ++s) initTabQ(ratings[static_cast<std::size_t>(s)].c_str(), s, t);
    }
    initMod(m, 0);
    for (int32_t j = 0; j < m; ++j) initTabMod(categories[static_cast<std::size_t>(j)].c_str(), j, 0);

    // counts[i][j]: rated j by the first rater and i by the second.
    const auto size = static_cast<std::size_t>(m);
    Agreement g;
    auto& [counts, rows, cols, all, po, pe, kappa, z, observedWeight, expectedWeight] = g;
    counts.assign(size, std::vector<int32_t>(size));
    rows.assign(size, 0);
    cols.assign(size, 0);
    for (int32_t i = 1; i <= m; ++i)
        for (int32_t j = 1; j <= m; ++j) {
            const int32_t c = cell(i, j);
            counts[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = c;
            rows[static_cast<std::size_t>(i - 1)] = rowSum(rows[static_cast<std::size_t>(i - 1)], c);
            cols[static_cast<std::size_t>(j - 1)] = columnSum(cols[static_cast<std::size_t>(j - 1)], c);
            all = total(all, c);
        }
    double agreed = 0, expectedAgreed = 0;
    for (std::size_t i = 0; i < size; ++i)
        for (std::size_t j = 0; j < size; ++j) {
            const double e = expectedCount(rows[i], cols[j], all);
            const double w = weight(static_cast<int32_t>(i + 1), static_cast<int32_t>(j + 1));
            observedWeight = weighted(observedWeight, w, counts[i][j], 0, 2);
            expectedWeight = weighted(expectedWeight, w, e, 0, 2);
            if (i == j) {
                agreed = addCount(agreed, counts[i][j]);
                expectedAgreed = add(expectedAgreed, e);
            }
        }
    po = proportion(agreed, 0, all, 1);
    pe = proportion(expectedAgreed, 0, all, 1);
    kappa = coefficient(pe, po, 1);
    // Large-sample standard error of kappa under independence: sqrt(pe / (n (1 - pe))).
    z = pe < 1 ? kappa / std::sqrt(pe / (all * (1 - pe))) : 0.0;
    return g;
}

std::vector<std::string> totalKeysOf(std::vector<std::string> keys) {
    keys.push_back("total");
    return keys;
}

// The observed cross table with its margins and the table expected under independence.
void printTables(Report& sheet, const Library& base, const Labels& L, const Ratings& r, const Agreement& g,
                 const std::string& nameA, const std::string& nameB) {
    const auto expectedCount = ZTK_BIND(base, ClKEC);
    const auto& categories = r.categories;
    const auto& [counts, rows, cols, all, po, pe, kappa, z, observedWeight, expectedWeight] = g;
    const std::size_t size = categories.size();
    // The columns of the tables are keyed by the position of their category, from 1.
    std::vector<std::string> keys{"name"};
    for (std::size_t j = 0; j < size; ++j) keys.push_back(std::to_string(j + 1));
    std::vector<Row> expectedGrid{{nameB + " \\ " + nameA}};
    for (const auto& c : categories) expectedGrid[0].push_back(c);
    for (std::size_t i = 0; i < size; ++i) {
        expectedGrid.push_back({categories[i]});
        for (std::size_t j = 0; j < size; ++j) expectedGrid.back().push_back(num(expectedCount(rows[i], cols[j], all)));
    }
    std::vector<Row> grid{expectedGrid[0]};
    grid[0].push_back(L(kTotal));
    for (std::size_t i = 0; i < size; ++i) {
        grid.push_back({categories[i]});
        for (std::size_t j = 0; j < size; ++j) grid.back().push_back(whole(counts[i][j]));
        grid.back().push_back(whole(rows[i]));
    }
    grid.push_back({L(kTotal)});
    for (int32_t c : cols) grid.back().push_back(whole(c));
    grid.back().push_back(whole(all));

    sheet.table("observed", L(kObserved), totalKeysOf(keys), grid);
    sheet.table("expected", L(kExpected), keys, expectedGrid);
}

int runKappa(Run& run) {
    const Options& options = run.options;
    // The sheet compares no p-value with a threshold; a bad --alpha or --fence is refused all the same.
    run.settings();
    const auto [nameA, nameB] = columnsOption(options);
    const Table table = run.readCsv(options.file());
    const Ratings ratings = readRatings(run.sheet, table, nameA, nameB, run.options.value("--levels"));

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, Kappa));
    const Labels L{label};
    const Agreement g = measureAgreement(base, ratings);
    const auto& [counts, rows, cols, all, po, pe, kappa, z, observedWeight, expectedWeight] = g;

    Report& sheet = run.sheet;
    sheet.line(L(kTitle) + " : " + nameA + " et " + nameB);
    sheet.line();
    printTables(sheet, base, L, ratings, g, nameA, nameB);
    ResultRows results{{"n", "Nombre de sujets", whole(all)},
                       {"observed_agreement", L(kObservedAgreement), exact(po)},
                       {"expected_agreement", L(kExpectedAgreement), exact(pe)},
                       {"kappa", L(kKappa), exact(kappa)},
                       {"z", "Écart réduit (sous l'indépendance)", exact(z)},
                       {"p", "p bilatéral (approximation normale)", pCell(pValueOf({z, Law::normal, 0, 0, Tail::twoSided}))}};
    if (options.has("--weighted")) {
        results.push_back({"weighted_observed_disagreement", "Désaccord pondéré observé", exact(observedWeight)});
        results.push_back({"weighted_expected_disagreement", "Désaccord pondéré attendu", exact(expectedWeight)});
        results.push_back(
            {"weighted_kappa", "Kappa pondéré (poids (i - j)²)", exact(ZTK_BIND(base, ClKK)(expectedWeight, observedWeight, 2))});
    }
    printResults(sheet, L(kTestResults), results);
    sheet.line();
    sheet.line(L(kConclusions));
    sheet.line("  " + L(kWithKappa) + number(kappa) + L(grade(kappa)));
    if (kappa == 0) sheet.line("  " + L(kIndependent));
    if (kappa == -1) sheet.line("  " + L(kTotalDisagreement));
    return 0;
}

}  // namespace

ZTK_ANALYSIS(kappa, runKappa,
             "Kappa de Cohen de l'accord de deux observateurs ; un sujet par ligne, le classement de chaque "
             "observateur dans sa colonne.",
             kOneFile,
             {names(required("--columns", "OBS1,OBS2", "les classements des deux observateurs"), 2, 2),
              toggle("--weighted", "kappa pondéré (écarts quadratiques entre classes ordonnées)"),
              names(optional("--levels", "a,b,c,...",
                             "l'ordre des classes (sinon l'ordre numérique, ou celui de leur première apparition)"),
                    2, 0)});

}  // namespace host
