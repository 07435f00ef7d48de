// ztk anova2: two-way analysis of variance from a long table (one row per
// observation: the level of each factor and the value). The cells are built in
// factor-1-major order and must be balanced; in the repeated layouts the k-th value of
// a cell (in row order) belongs to subject k. Labels come from the Anova2Rep and
// Anova2NoRep sets; the p-values are evaluated here. --svg draws the box plots of the
// levels of each factor, one panel per factor, as the sheet lists them, then the
// interaction plot of the cell means.
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/verdict.h"
#include "procedures/whiskers.h"
#include "charts/box_chart.h"
#include "charts/interaction_chart.h"
#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

struct Levels {
    std::vector<std::string> names;  // in order of first appearance
    std::map<std::string, std::size_t> index;
    std::size_t of(const std::string& label) {
        const auto [at, added] = index.emplace(label, names.size());
        if (added) names.push_back(label);
        return at->second;
    }
};

// The box-plot block of each set.
constexpr int kBoxPlots = 30, kRepeatedBoxPlots = 174;

int layoutOf(const std::string& name) {
    if (name.empty() || name == "independent") return 1;
    if (name == "same-subjects") return 2;
    if (name == "subjects-in-factor1") return 3;
    throw UsageError(msg::kLayout);
}


// The values of each combination of the two factors' levels, in a balanced design.
struct Design {
    std::string f1, f2;  // the factor columns
    Levels a, b;
    std::map<std::pair<std::size_t, std::size_t>, std::vector<double>> cells;
    int32_t reps = 0;    // values per cell
};

// The design of the three columns: rows with a value and both levels; every cell of the
// two factors holds as many values, at least one.
Design readDesign(const Table& table, const std::string& f1, const std::string& f2, const std::string& y) {
    const Column& c1 = columnNamed(table, f1);
    const Column& c2 = columnNamed(table, f2);
    const Column& cy = columnNamed(table, y);
    Design d{f1, f2, {}, {}, {}, 0};
    for (std::size_t row = 0; row < cy.cells.size(); ++row) {
        const std::optional<double> v = numberIn(cy.cells[row], table.separator);
        if (!v || row >= c1.cells.size() || row >= c2.cells.size() || c1.cells[row].empty() || c2.cells[row].empty())
            continue;
        d.cells[{d.a.of(c1.cells[row]), d.b.of(c2.cells[row])}].push_back(*v);
    }
    if (d.a.names.size() < 2 || d.b.names.size() < 2) throw std::runtime_error(msg::kTwoLevels);
    const std::size_t r = d.cells.count({0, 0}) ? d.cells[{0, 0}].size() : 0;
    for (std::size_t i = 0; i < d.a.names.size(); ++i)
        for (std::size_t j = 0; j < d.b.names.size(); ++j) {
            const auto cell = d.cells.find({i, j});
            const std::size_t count = cell == d.cells.end() ? 0 : cell->second.size();
            if (count != r || r == 0)
                throw std::runtime_error(say(msg::kUnbalanced, {f1, d.a.names[i], f2, d.b.names[j], std::to_string(count),
                                                                d.a.names[0], d.b.names[0], std::to_string(r)}));
        }
    d.reps = static_cast<int32_t>(r);
    return d;
}

// The statistics of each cell, in factor-1-major order (cell i * levels of factor 2 + j),
// from the library's summaries of the cells loaded as series.
std::vector<charts::BoxSeries> cellStatistics(const Library& base, Design& d, double fence) {
    std::vector<std::vector<double>> cells;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < d.a.names.size(); ++i)
        for (std::size_t j = 0; j < d.b.names.size(); ++j) {
            cells.push_back(d.cells[{i, j}]);
            names.push_back(d.a.names[i] + " / " + d.b.names[j]);
        }
    loadSeries(base, cells);
    return boxSeriesOf(base, names, fence);
}

// The table of the cells' counts, means, standard deviations and medians (with
// replicates: a cell of one value is its own mean).
void printCells(Report& sheet, const std::vector<std::string>& label, const Design& d,
                const std::vector<charts::BoxSeries>& cells) {
    const auto L = [&](const char* text) { return entryReading(label, text); };
    std::vector<Row> grid = {{L("Modalité F1"), L("Modalité F2"), L("Nb sujets"), L("Moyenne"), L("Ecart-Type"), L("Médiane")}};
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::size_t i = c / d.b.names.size(), j = c % d.b.names.size();
        grid.push_back({d.a.names[i], d.b.names[j], whole(d.reps), num(cells[c].mean), num(cells[c].sd), num(cells[c].median)});
    }
    sheet.line();
    sheet.table("cells", L("Résultats des calculs de statistique descriptive, par groupe :"),
                {"factor1", "factor2", "n", "mean", "sd", "median"}, grid);
}

// Loads the cells and runs the analysis of the layout.
void analyse(const Library& base, Design& d, int layout, bool interaction) {
    const auto na = static_cast<int32_t>(d.a.names.size()), nb = static_cast<int32_t>(d.b.names.size());
    const bool repeated = d.reps > 1;
    const auto initData = ZTK_BIND(base, InitData);
    const auto initCell = ZTK_BIND(base, InitDataA2NoRep);
    int32_t flag = 0;
    int32_t c = 0;
    for (std::size_t i = 0; i < d.a.names.size(); ++i)
        for (std::size_t j = 0; j < d.b.names.size(); ++j, ++c) {
            const std::vector<double>& v = d.cells[{i, j}];
            if (repeated) {
                if (initData(v.data(), d.reps, c == 0 ? 0 : 1, &flag) != d.reps) throw std::runtime_error(msg::kCellRefused);
            } else {
                initCell(v.data(), c == 0 ? 0 : 1);
            }
        }
    const auto idf1 = ZTK_BIND(base, IDF1);
    const auto idf2 = ZTK_BIND(base, IDF2);
    for (int32_t g = 0; g < na; ++g) idf1(d.reps, nb, g);
    for (int32_t h = 0; h < nb; ++h) idf2(d.reps, na, nb, h);
    if (repeated)
        ZTK_BIND(base, ClA2)(na, nb, d.reps, layout, interaction ? 1 : 0);
    else
        ZTK_BIND(base, ClA2NoRep)(na, nb);
}

// The levels of each factor, from the factor chains: a table per factor on the
// sheet, an item per factor holding an item per level in json.
void printLevels(Report& sheet, const Library& base, const std::string& facteur, const Design& d) {
    // The accessors of each factor's chain: its levels' counts, means, sds and medians.
    const struct {
        int32_t(ZTK_CALL* n)(int32_t);
        double(ZTK_CALL* m)(int32_t);
        double(ZTK_CALL* sd)(int32_t);
        double(ZTK_CALL* med)(int32_t);
    } factor[2] = {{ZTK_BIND(base, RetF1N), ZTK_BIND(base, RetF1M), ZTK_BIND(base, RetF1Sd), ZTK_BIND(base, RetF1Med)},
                   {ZTK_BIND(base, RetF2N), ZTK_BIND(base, RetF2M), ZTK_BIND(base, RetF2Sd), ZTK_BIND(base, RetF2Med)}};
    const std::vector<std::string>* names[2] = {&d.a.names, &d.b.names};
    for (int f = 0; f < 2; ++f) {
        const auto [n, m, sd, med] = factor[f];
        const std::string& column = f == 0 ? d.f1 : d.f2;
        sheet.line();
        sheet.beginItem("factors");
        sheet.datum("name", column);
        std::vector<Row> grid = {{"", "n", "Moyenne", "Ecart-type", "Médiane"}};
        for (std::size_t g = 0; g < names[f]->size(); ++g) {
            const auto i = static_cast<int32_t>(g);
            sheet.beginItem("levels");
            sheet.datum("name", (*names[f])[g]);
            sheet.datum("n", whole(n(i)));
            sheet.datum("mean", num(m(i)));
            sheet.datum("sd", num(sd(i)));
            sheet.datum("median", num(med(i)));
            sheet.end();
            grid.push_back({(*names[f])[g], whole(n(i)), num(m(i)), num(sd(i)), num(med(i))});
        }
        sheet.shownTable(facteur + " " + std::to_string(f + 1) + " (" + column + ")", grid);
        sheet.end();
    }

}

// The p-values of the effects: each factor's, and the interaction's when it is tested.
struct Effects {
    PValue factor[2];
    std::optional<PValue> interaction;
};

// The table of the analysis of variance: each factor, its residual in the layouts of
// repeated measures, the interaction when tested, the residual.
Effects printSources(Report& sheet, const Library& base, const std::vector<std::string>& label, const Design& d,
                     int layout, bool interaction) {
    const auto L = [&](const char* text) { return entryReading(label, text); };
    const std::string& facteur = L("Facteur");
    const std::string& f1 = d.f1;
    const std::string& f2 = d.f2;
    const auto na = static_cast<int32_t>(d.a.names.size()), nb = static_cast<int32_t>(d.b.names.size());
    const bool repeated = d.reps > 1;
    const double vr = ZTK_BIND(base, RetA2VR)();
    const int32_t dfR = repeated ? ZTK_BIND(base, RetA2ddlR)() : (na - 1) * (nb - 1);
    const int32_t dfF1 = repeated ? ZTK_BIND(base, RetA2ddlF1)() : na - 1;
    const int32_t dfF2 = repeated ? ZTK_BIND(base, RetA2ddlF2)() : nb - 1;
    const double resF1 = ZTK_BIND(base, RetA2VResF1)(), resF2 = ZTK_BIND(base, RetA2VResF2)();
    const int32_t dfResF1 = ZTK_BIND(base, RetA2ddlResF1)(), dfResF2 = ZTK_BIND(base, RetA2ddlResF2)();
    struct Source {
        std::string source;
        double ms;
        int32_t df;
        double f;
        int32_t dfError;
        int effect;  // 0 and 1 for the factors, 2 for the interaction, -1 for a residual
    };
    std::vector<Source> sources;
    const int32_t errF1 = repeated && layout != 1 ? dfResF1 : dfR;
    const int32_t errF2 = repeated && layout == 2 ? dfResF2 : dfR;
    sources.push_back({facteur + " 1 (" + f1 + ")", ZTK_BIND(base, RetA2VF1)(), dfF1, ZTK_BIND(base, RetA2F1)(), errF1, 0});
    if (repeated && layout != 1) sources.push_back({L("Résiduelle") + " " + f1, resF1, dfResF1, -1, 0, -1});
    sources.push_back({facteur + " 2 (" + f2 + ")", ZTK_BIND(base, RetA2VF2)(), dfF2, ZTK_BIND(base, RetA2F2)(), errF2, 1});
    if (repeated && layout == 2) sources.push_back({L("Résiduelle") + " " + f2, resF2, dfResF2, -1, 0, -1});
    if (repeated && interaction)
        sources.push_back({L("Interaction"), ZTK_BIND(base, RetA2VI)(), ZTK_BIND(base, RetA2ddlI)(), ZTK_BIND(base, RetA2FI)(), dfR, 2});
    sources.push_back({L("Résiduelle"), vr, dfR, -1, 0, -1});
    std::vector<Row> grid = {{"", "SC", "ddl", "CM", "F", "p"}};
    Effects effects;
    for (const Source& row : sources) {
        const bool tested = row.effect >= 0;
        const PValue p = tested ? pValueOf({row.f, Law::fisher, static_cast<double>(row.df), static_cast<double>(row.dfError),
                                            Tail::upper, {kZeroDivisorMarker}})
                                : PValue{};
        if (row.effect == 2) effects.interaction = p;
        else if (tested) effects.factor[row.effect] = p;
        grid.push_back({row.source, exact(row.ms * row.df), whole(row.df), exact(row.ms), tested ? exact(row.f) : Cell(""),
                        tested ? pCell(p) : Cell("")});
    }
    sheet.line();
    sheet.table("anova", L(repeated ? "Résultats de l'ANOVA à 2 facteurs :" : "Résultats de l'ANOVA à 2 Facteurs :"),
                {"source", "ss", "df", "ms", "f", "p"}, grid);
    return effects;
}

// One conclusion: whether the effect is significant at the level alpha, in the lines
// of the set, under "conclusions" in json.
void printEffect(Report& sheet, const char* effect, const PValue& p, double alpha, const std::string& shown,
                 const std::string& notShown, const std::string& threshold) {
    sheet.beginItem("conclusions");
    sheet.datum("effect", effect);
    if (!p.defined()) {
        writeCannotConclude(sheet, p);
        sheet.datum("h0_rejected", Cell("", std::nan("")));
    } else if (p.p < alpha) {
        sheet.line("  " + shown);
        sheet.line("  " + threshold + thresholdText(p.p));
        sheet.flag("h0_rejected", true);
    } else {
        sheet.line("  " + notShown + number(alpha));
        sheet.flag("h0_rejected", false);
    }
    sheet.end();
}

// The conclusions on each factor, then on the interaction: tested with replicates,
// impossible to test without them.
void printConclusions(Report& sheet, const std::vector<std::string>& label, const Design& d, const Effects& effects,
                      bool repeated, double alpha) {
    const auto L = [&](const char* text) { return entryReading(label, text); };
    sheet.line();
    sheet.line(L("Conclusions de l'ANOVA 2 :"));
    const std::string threshold = L("Le seuil de significativité (ou risque de se tromper) est p < ");
    if (!repeated) {
        sheet.line("  " + L("Sans répétition des mesures, on ne peut pas tester s'il existe une interaction entre les 2 Facteurs."));
        sheet.line(L("Conclusion 1 :"));
        printEffect(sheet, "factor1", effects.factor[0], alpha,
                    L("Le Facteur 1 présente au moins un groupe parmi ceux étudiés dont la moyenne diffère des autres"),
                    L("Le Facteur 1 ne présente aucun groupe qui se distingue des autres, au risque d'erreur p < "), threshold);
        sheet.line(L("Conclusion 2 :"));
        printEffect(sheet, "factor2", effects.factor[1], alpha,
                    L("Le Facteur 2 présente au moins un groupe parmi ceux étudiés dont la moyenne diffère des autres"),
                    L("Le Facteur 2 ne présente aucun groupe qui se distingue des autres, au risque d'erreur p < "), threshold);
        return;
    }
    for (int f = 0; f < 2; ++f) {
        const std::string factor = L("Le Facteur ") + std::to_string(f + 1) + " (" + (f == 0 ? d.f1 : d.f2) + ")";
        sheet.line(L("Conclusion ") + std::to_string(f + 1) + " :");
        printEffect(sheet, f == 0 ? "factor1" : "factor2", effects.factor[f], alpha,
                    factor + L(" présente au moins un groupe dont la moyenne diffère significativement des autres"),
                    factor + L(" ne présente aucun groupe qui se distingue des autres, au risque d'erreur p < "), threshold);
    }
    if (!effects.interaction) return;
    sheet.line(L("Conclusion 3 :"));
    const bool shown = effects.interaction->defined() && effects.interaction->p < alpha;
    printEffect(sheet, "interaction", *effects.interaction, alpha, L("Il y a une interaction significative entre les 2 facteurs"),
                L("Il n'y a aucune interaction significative entre les 2 facteurs, au risque d'erreur p < "), threshold);
    if (shown)
        sheet.line("  " + L("L'effet d'un facteur dépend des modalités de l'autre : les effets de chaque facteur sont à "
                            "interpréter avec prudence."));
}

// The box plots of each factor's levels, one panel per factor, each level holding its
// values over the levels of the other factor.
void drawBoxPlots(const std::string& path, const Library& base, const std::vector<std::string>& label,
                  const Design& d, const std::string& y, double fence, const std::vector<charts::BoxSeries>& cells) {
    const std::string& facteur = entryReading(label, "Facteur");
    const std::vector<std::string>* names[2] = {&d.a.names, &d.b.names};
    std::vector<std::vector<charts::BoxSeries>> panels;
    for (int f = 0; f < 2; ++f) {
        std::vector<std::vector<double>> levels(names[f]->size());
        for (const auto& [at, values] : d.cells)
            levels[f == 0 ? at.first : at.second].insert(levels[f == 0 ? at.first : at.second].end(),
                                                        values.begin(), values.end());
        loadSeries(base, levels);
        panels.push_back(boxSeriesOf(base, *names[f], fence));
    }
    const charts::BoxTexts boxTexts = boxTextsOf(label, d.reps > 1 ? kRepeatedBoxPlots : kBoxPlots);
    constexpr double kWidth = 720;
    svg::Document doc(kWidth, 100);
    double top = 10;
    for (int f = 0; f < 2; ++f)
        top = charts::boxPlotPanel(doc, 0, top, kWidth, boxTexts, charts::BoxCentre::median, panels[f], y,
                                   boxTexts[1] + " - " + facteur + " " + std::to_string(f + 1) + " (" +
                                       (f == 0 ? d.f1 : d.f2) + ")") + 12;
    // The interaction plot: a line per level of factor 2 through its cells' means.
    std::vector<std::string> lines;
    std::vector<std::vector<double>> means(d.b.names.size());
    for (std::size_t j = 0; j < d.b.names.size(); ++j) {
        lines.push_back(d.f2 + " = " + d.b.names[j]);
        for (std::size_t i = 0; i < d.a.names.size(); ++i) means[j].push_back(cells.at(i * d.b.names.size() + j).mean);
    }
    top = charts::interactionPanel(doc, 0, top, kWidth, {say(msg::kInteractionPlot, {y, d.f1, d.f2}), d.f1, y},
                                   d.a.names, lines, means) + 12;
    doc.setHeight(top);
    doc.save(path);
}

int runAnova2(Run& run) {
    const Options& options = run.options;
    const std::string y = options.value("--value");
    const int layout = layoutOf(options.value("--layout"));
    const Settings settings = run.settings();  // the fence of the box plots
    const bool interaction = !options.has("--no-interaction");
    Design design = readDesign(run.readCsv(options.file()), options.value("--factor1"), options.value("--factor2"), y);
    const int32_t reps = design.reps;
    if (reps == 1 && layout != 1) throw std::runtime_error(msg::kTwoSubjectsPerCell);

    const Library& base = run.base();
    const Library& texts = run.texts();
    const bool repeated = reps > 1;
    const std::vector<std::string> label = readTextSet(texts, repeated ? ZTK_BIND(texts, Anova2Rep) : ZTK_BIND(texts, Anova2NoRep));
    const auto L = [&](const char* text) { return entryReading(label, text); };
    const std::vector<charts::BoxSeries> cells = cellStatistics(base, design, settings.fence);
    analyse(base, design, layout, interaction);

    Report& sheet = run.sheet;
    sheet.line(L(repeated ? "Résultats du test d'ANOVA à 2 facteurs avec répétitions du plan factoriel "
                          : "Résultats de l'ANOVA à 2 Facteurs :") +
               (repeated ? L(layout == 1 ? "(mesures indépendantes)" : layout == 2 ? "(mesures dépendantes)" : "(plan mixte)")
                         : std::string()));
    sheet.flag("interaction_tested", repeated && interaction);
    if (repeated && !interaction) sheet.line(L(" - Sans test sur l'Interaction entre les 2 facteurs"));
    if (repeated) sheet.value("replicates", L("Nb de mesures par combinaison") + " :", whole(reps), 0);

    if (repeated) printCells(sheet, label, design, cells);
    printLevels(sheet, base, L("Facteur"), design);
    const Effects effects = printSources(sheet, base, label, design, layout, interaction);
    printConclusions(sheet, label, design, effects, repeated, settings.alpha);
    if (!options.svg.empty()) drawBoxPlots(options.svg, base, label, design, y, settings.fence, cells);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(anova2, runAnova2,
             "Analyse de variance à deux facteurs ; une observation par ligne : son niveau de chaque facteur et sa "
             "valeur.",
             kOneFile,
             {required("--factor1", "A", "la colonne du premier facteur"),
              required("--factor2", "B", "la colonne du second facteur"),
              required("--value", "Y", "la colonne de la valeur"),
              orElse(optional("--layout", "independent|same-subjects|subjects-in-factor1", "le plan d'expérience"),
                     "independent"),
              toggle("--no-interaction", "modèle sans interaction")},
             kDraws);

}  // namespace host
