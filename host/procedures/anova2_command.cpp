// ztk anova2: two-way analysis of variance from a long table (one row per
// observation: the level of each factor and the value). The cells are built in
// factor-1-major order and must be balanced; in the repeated layouts the k-th value of
// a cell (in row order) belongs to subject k. Labels come from the Anova2Rep and
// Anova2NoRep sets; the p-values are evaluated here. --svg draws the box plots of the
// levels of each factor, one panel per factor, as the sheet lists them.
#include <array>
#include <map>
#include <stdexcept>

#include "procedures/procedure.h"
#include "verdicts/verdict.h"
#include "procedures/whiskers.h"
#include "charts/box_chart.h"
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
            if (sheet.format() == Format::json) {
                sheet.beginItem("levels");
                sheet.datum("name", (*names[f])[g]);
                sheet.datum("n", whole(n(i)));
                sheet.datum("mean", num(m(i)));
                sheet.datum("sd", num(sd(i)));
                sheet.datum("median", num(med(i)));
                sheet.end();
            } else {
                grid.push_back({(*names[f])[g], whole(n(i)), num(m(i)), num(sd(i)), num(med(i))});
            }
        }
        if (sheet.format() != Format::json)
            sheet.table("levels", facteur + " " + std::to_string(f + 1) + " (" + column + ")",
                        {"name", "n", "mean", "sd", "median"}, grid);
        sheet.end();
    }

}

// The table of the analysis of variance: each factor, its residual in the layouts of
// repeated measures, the interaction when tested, the residual.
void printSources(Report& sheet, const Library& base, const std::vector<std::string>& label, const Design& d,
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
    };
    std::vector<Source> sources;
    const int32_t errF1 = repeated && layout != 1 ? dfResF1 : dfR;
    const int32_t errF2 = repeated && layout == 2 ? dfResF2 : dfR;
    sources.push_back({facteur + " 1 (" + f1 + ")", ZTK_BIND(base, RetA2VF1)(), dfF1, ZTK_BIND(base, RetA2F1)(), errF1});
    if (repeated && layout != 1) sources.push_back({L("Résiduelle") + " " + f1, resF1, dfResF1, -1, 0});
    sources.push_back({facteur + " 2 (" + f2 + ")", ZTK_BIND(base, RetA2VF2)(), dfF2, ZTK_BIND(base, RetA2F2)(), errF2});
    if (repeated && layout == 2) sources.push_back({L("Résiduelle") + " " + f2, resF2, dfResF2, -1, 0});
    if (repeated && interaction)
        sources.push_back({L("Interaction"), ZTK_BIND(base, RetA2VI)(), ZTK_BIND(base, RetA2ddlI)(), ZTK_BIND(base, RetA2FI)(), dfR});
    sources.push_back({L("Résiduelle"), vr, dfR, -1, 0});
    std::vector<Row> grid = {{"", "SC", "ddl", "CM", "F", "p"}};
    for (const Source& row : sources) {
        const bool tested = row.f >= 0;
        grid.push_back({row.source, exact(row.ms * row.df), whole(row.df), exact(row.ms), tested ? exact(row.f) : Cell(""),
                        tested ? pCell(pValueOf({row.f, Law::fisher, static_cast<double>(row.df), static_cast<double>(row.dfError), Tail::upper, {kZeroDivisorMarker}})) : Cell("")});
    }
    sheet.line();
    sheet.table("anova", L(repeated ? "Résultats de l'ANOVA à 2 facteurs :" : "Résultats de l'ANOVA à 2 Facteurs :"),
                {"source", "ss", "df", "ms", "f", "p"}, grid);
    if (!repeated)
        sheet.line(L("Sans répétition des mesures, on ne peut pas tester s'il existe une interaction entre les 2 Facteurs."));

}

// The box plots of each factor's levels, one panel per factor, each level holding its
// values over the levels of the other factor.
void drawBoxPlots(const std::string& path, const Library& base, const std::vector<std::string>& label,
                  const Design& d, const std::string& y, double fence) {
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
    analyse(base, design, layout, interaction);

    Report& sheet = run.sheet;
    sheet.line(L(repeated ? "Résultats du test d'ANOVA à 2 facteurs avec répétitions du plan factoriel "
                          : "Résultats de l'ANOVA à 2 Facteurs :") +
               (repeated ? L(layout == 1 ? "(mesures indépendantes)" : layout == 2 ? "(mesures dépendantes)" : "(plan mixte)")
                         : std::string()));
    sheet.flag("interaction_tested", repeated && interaction);
    if (repeated && !interaction) sheet.line(L(" - Sans test sur l'Interaction entre les 2 facteurs"));
    if (repeated) sheet.value("replicates", L("Nb de mesures par combinaison") + " :", whole(reps), 0);

    printLevels(sheet, base, L("Facteur"), design);
    printSources(sheet, base, label, design, layout, interaction);
    if (!options.svg.empty()) drawBoxPlots(options.svg, base, label, design, y, settings.fence);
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
