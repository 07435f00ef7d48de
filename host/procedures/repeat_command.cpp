// ztk repeat: one test repeated over several studies laid side by side, on the summary
// sheet of the TestMul set. The columns of the file (or those of --columns) are cut into
// --studies blocks of equal width, one block per study and one column per group, the
// groups in the same order in every block. Each study is run as its own analysis runs
// it, and the sheet shows, per study, the conditions of use, the statistic and whether
// the difference is significant at the critical p of the host's settings (at 5 % where a
// rank test decides from its printed table). A study that cannot be tested says why,
// and the others are computed all the same.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "procedures/procedure.h"
#include "procedures/repeat_sheet.h"
#include "procedures/repeat_strategies.h"
#include "procedures/repeat_studies.h"
#include "procedures/whiskers.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "procedures/series_summary.h"
#include "texts.h"

namespace host {
namespace {

using namespace repeat;

// Position in the OptionForm set: the printed tables keep the 5 % level.
constexpr int kTablesKeepDefault = 8;

const TestKind& kindNamed(const std::string& name, bool repeated) {
    const TestKind* kind = nullptr;
    bool named = false;
    for (const TestKind& t : kTests) {
        named = named || name == t.name;
        if (name == t.name && repeated == t.repeated) kind = &t;
    }
    if (!named) throw UsageError(say(msg::kNoTest, {name}));
    if (kind == nullptr) throw UsageError(msg::kRepeatedWithAnova);
    return *kind;
}

int studyCountOf(const Options& options) {
    const std::string studiesText = options.value("--studies");
    int studyCount = 0;
    try {
        studyCount = std::stoi(studiesText);
    } catch (const std::exception&) {
    }
    if (studyCount < 1 || std::to_string(studyCount) != studiesText)
        throw UsageError(say(msg::kStudies, {studiesText.empty() ? "" : say(msg::kNot, {studiesText})}));
    return studyCount;
}

// The columns of the studies, checked against the number of studies and the groups
// the test takes. The columns that do not fit the studies are a usage error when
// --columns names them, and a fault of the file when it holds them all.
std::vector<std::string> studyColumns(const Options& options, const Table& table, const TestKind& kind, int studyCount,
                                      const Labels& L) {
    std::string columns = options.value("--columns");
    const bool listed = !columns.empty();
    if (!listed)
        for (const Column& c : table.columns) columns += (columns.empty() ? "" : ",") + c.name;
    const std::vector<std::string> names = namesIn(columns);
    const auto refuse = [&](const std::string& message) {
        if (listed) throw UsageError(message);
        throw std::runtime_error(message);
    };
    if (names.size() % static_cast<std::size_t>(studyCount) != 0) refuse(L(kNotMultiple) + " " + L(kSameWidth));
    const std::size_t k = names.size() / static_cast<std::size_t>(studyCount);
    if (kind.groups == 2 && k != 2) refuse(L(kAccordingTo) + L(kind.choice) + L(kAtMostTwo));
    if (kind.groups == 0 && k < 3) refuse(L(kAccordingTo) + L(kind.choice) + L(kAtLeastThree));
    return names;
}

// Everything is computed before the sheet is written, so that a fault of the host
// leaves no half sheet. The descriptive statistics of every group come first.
Results compute(const Library& base, const TestKind& kind, const std::vector<Study>& studies, const Settings& settings,
                const StrategyInput& input) {
    const auto initData = ZTK_BIND(base, InitData);
    const auto load = [&](const std::vector<double>& values) {
        int32_t flag = 0;
        const auto n = static_cast<int32_t>(values.size());
        return n >= 1 && initData(values.data(), n, 0, &flag) == n;
    };
    const bool full = kind.test == Test::kDescriptive;
    Results results;
    results.described.resize(studies.size());
    results.beyond.resize(studies.size());
    results.normality.resize(studies.size());
    results.verdicts.resize(studies.size());
    for (std::size_t s = 0; s < studies.size(); ++s) {
        for (const auto& values : studies[s].series) {
            std::optional<SeriesStatistics> t;
            if (load(values)) {
                if (full) histogramOf(base, 0);  // the grouped shape
                t = seriesStatistics(base, 0, static_cast<int32_t>(values.size()));
            }
            results.described[s].push_back(t);
        }
        if (kind.test == Test::kOutliers) {
            // The values beyond the inner fences, in ascending order, at the fence of the settings.
            for (const auto& values : studies[s].series) {
                std::vector<double> list;  // finite: the cells are read as finite numbers
                if (load(values)) {
                    const Fences f = fencesOf(base, 0, settings.fence);
                    for (const auto* side : {&f.extremesLo, &f.outliersLo, &f.outliersUp, &f.extremesUp})
                        list.insert(list.end(), side->begin(), side->end());
                }
                std::sort(list.begin(), list.end());
                results.beyond[s].push_back(std::move(list));
            }
        } else if (kind.test == Test::kNormality) {
            for (const auto& values : studies[s].series) results.normality[s].push_back(checkNormality(base, values));
        } else if (hasVerdicts(kind.test)) {
            results.verdicts[s] = verdictsOf(kind.test, studies[s], input);
        }
    }
    return results;
}

int runRepeat(Run& run) {
    const Options& options = run.options;
    const std::vector<std::string>& words = options.operands;  // the test and the file
    const TestKind& kind = kindNamed(words[0], options.has("--repeated"));
    const int studyCount = studyCountOf(options);
    if (kind.test != Test::kMean && options.has("--mu")) throw UsageError(msg::kMuWithMean);

    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, TestMul));
    const Labels L{label};
    double mu = 0;
    if (kind.test == Test::kMean) {
        const std::optional<double> given = numberIn(options.value("--mu"), '.');
        if (!given) throw UsageError(L(kMu) + " (--mu) : " + L(kValidNumber));
        mu = *given;
    }
    const Settings settings = run.settings();

    const Table table = run.readCsv(words[1]);
    const std::vector<std::string> names = studyColumns(options, table, kind, studyCount, L);
    const std::size_t k = names.size() / static_cast<std::size_t>(studyCount);
    const std::vector<Study> studies = readStudies(table, names, k, kind.byRow, run.sheet, L);
    // Studies that fail alone leave the others a sheet; with none left there is none.
    if (std::all_of(studies.begin(), studies.end(), [](const Study& s) { return !s.unreadable.empty(); }))
        throw std::runtime_error(studies.front().unreadable);
    const Results results = compute(base, kind, studies, settings, {base, settings.alpha, mu, L});
    writeSheet(run.sheet, {kind, studies, k, settings, mu, L, readTextSet(texts, ZTK_BIND(texts, OptionForm)).at(kTablesKeepDefault - 1)},
               results);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(repeat, runRepeat,
             "Répète un test sur S études ; les colonnes (toutes, ou celles de --columns) coupées en S blocs de même "
             "largeur, une étude par bloc et un groupe par colonne, côte à côte.",
             (Operands{"mean|ttest|paired|anova|regression|mannwhitney|wilcoxon|kruskal|friedman|spearman|normality|"
                       "describe|outliers FICHIER.csv",
                       2, 2}),
             {required("--studies", "S", "le nombre d'études"),
              names(optional("--columns", "A,B,...", "les colonnes lues, dans l'ordre des études"), 1, 0),
              optional("--mu", "M", "mean : la moyenne théorique"),
              toggle("--repeated", "anova : mesures répétées")});

}  // namespace host
