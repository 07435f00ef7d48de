// ztk rmcorr: Pearson's correlation of Y and X measured several times on each subject
// (--subjects names the column of subject labels; a subject's rows need not be
// adjacent). The library rewrites the pairs first, by Poon's treatment when every
// subject has two measures or more and by the subject means otherwise; the simple
// regression then runs on the rewritten pairs. Labels come from RCP1 and RCP2.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../grouping.h"
#include "../normality.h"
#include "../texts.h"

namespace host {
namespace {

using Value = double(ZTK_CALL*)();
using ByIndex = double(ZTK_CALL*)(int32_t);

// The subjects' rows are pooled, handed to the library with their labels, rewritten in place and
// loaded again; the normality checks, the regression and the printed counts then all use the
// rewritten pairs. Unmet conditions change the text of the sheet but don't stop the computation.
int runRmcorr(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    const std::string subjectColumn = optionValue(options, "--subjects");
    if (options.args.empty() || columns.empty() || subjectColumn.empty())
        throw std::runtime_error("usage: ztk rmcorr FILE.csv --columns Y,X --subjects S");
    const std::vector<std::string> names = namesIn(columns);
    // The order counts: the first name is Y and goes to sample 0, the second is X and goes to
    // sample 1.
    if (names.size() != 2) throw std::runtime_error("--columns names Y then X");
    const Table table = readCsv(options.args[0]);
    const std::vector<LabelledGroup> subjects = groupedColumns(table, columns, subjectColumn);

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> prompt = readTextSet(texts, "RCP1");
    const std::vector<std::string> label = readTextSet(texts, "RCP2");
    const auto P = [&](int position) { return prompt.at(static_cast<std::size_t>(position - 1)); };
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    // The observations subject after subject, with the subjects' labels and counts.
    std::vector<double> y, x;
    // Cuts y and x back into subjects: the first counts[0] values belong to the first subject, the
    // next counts[1] to the second, and so on. The sum is N.
    std::vector<int32_t> counts;
    // One subject with a single measure is enough to make this false for the whole run. It fixes
    // the number of pairs expected back from RCPMesRep and the wording of the sheet.
    bool everyRepeated = true;
    for (const LabelledGroup& s : subjects) {
        y.insert(y.end(), s.columns[0].begin(), s.columns[0].end());
        x.insert(x.end(), s.columns[1].begin(), s.columns[1].end());
        counts.push_back(static_cast<int32_t>(s.columns[0].size()));
        everyRepeated = everyRepeated && s.columns[0].size() >= 2;
    }
    const auto N = static_cast<int32_t>(y.size());
    const auto S = static_cast<int32_t>(subjects.size());
    if (S < 4 || N < 4) throw std::runtime_error(P(15) + " " + P(16));

    int32_t flag = 0;
    if (base.bind<int32_t(ZTK_CALL*)(int32_t, int32_t, int32_t*)>("InitDataQMesRep")(N, 0, &flag) != N)
        throw std::runtime_error("the subjects' labels were refused");
    const auto setLabel = base.bind<uint8_t(ZTK_CALL*)(const char*, int32_t, int32_t)>("InitTabQ");
    // Runs on across subjects without restarting, so label number i belongs to y[i] and x[i]. This
    // holds only while the loop visits the subjects in the same order as the one that filled y and
    // x.
    int32_t slot = 0;
    for (const LabelledGroup& s : subjects)
        for (std::size_t i = 0; i < s.columns[0].size(); ++i) setLabel(s.label.c_str(), slot++, 0);

    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    // The raw pairs are loaded first; the rewritten ones replace them further down.
    if (initData(y.data(), N, 0, &flag) != N || initData(x.data(), N, 1, &flag) != N)
        throw std::runtime_error("a series was refused");
    // X comes before Y here, the reverse of the sample numbers given to InitData. Both arrays are
    // overwritten, and the result is the number of pairs now valid at their start.
    const int32_t n = base.bind<int32_t(ZTK_CALL*)(double*, double*, const int32_t*, int32_t)>("RCPMesRep")(
        x.data(), y.data(), counts.data(), S);
    // With 5 subjects of 3 measures each, 15 pairs must come back. If one of them had a single
    // measure, N would be 13 and 5 pairs, one per subject, would be expected.
    if (n != (everyRepeated ? N : S)) throw std::runtime_error("the repeated measures were refused");
    // Cuts off what lies beyond the rewritten pairs, so that the checks below don't mix in raw
    // values when only S pairs remain.
    x.resize(static_cast<std::size_t>(n));
    y.resize(static_cast<std::size_t>(n));
    if (n < 4) throw std::runtime_error(P(15) + " " + P(16));

    const Normality normalY = checkNormality(base, y);
    const Normality normalX = checkNormality(base, x);
    // Until this call the pairs loaded by this function are the raw ones. Loading after the
    // normality checks, which use the same library object, makes sure that ClRCP sees the
    // rewritten pairs.
    if (initData(y.data(), n, 0, &flag) != n || initData(x.data(), n, 1, &flag) != n)
        throw std::runtime_error("a series was refused");
    // Must precede the reads below, which take no argument and return the results of this
    // computation.
    base.bind<void(ZTK_CALL*)()>("ClRCP")();
    const auto value = [&](const char* name) { return base.bind<Value>(name)(); };
    const double r = value("RetR"), t = value("Rett"), rHigh = value("RetRmax"), rLow = value("RetRmin");
    const double a = value("Reta"), b = value("Retb"), rAdj = value("RetRaj");
    // The degrees of freedom follow the rewritten count: 5 subject means leave 3, however many
    // rows the file had.
    const double p = 2 * studentUpperTail(t, n - 2);

    std::printf("%s\n\n%s%s / %s\n%s%s\n  %d%s\n  %s\n", L(1).c_str(), L(3).c_str(), names[0].c_str(), names[1].c_str(),
                L(4).c_str(), everyRepeated ? L(5).c_str() : L(6).c_str(), S, P(18).c_str(),
                everyRepeated ? P(19).c_str() : (P(20) + "\n  " + P(21)).c_str());
    std::printf("\n%s\n  %s", L(8).c_str(), padded("", 16).c_str());
    for (int c = 9; c <= 12; ++c) std::printf("%s", padded(L(c), 16).c_str());
    std::printf("\n");
    const char* stats[] = {"RetM", "RetSd", "RetMed"};
    // v is at once the library's sample number and the index of the column name, which agree
    // because Y was loaded as 0 and X as 1. The figures describe the rewritten values, not those
    // of the file.
    for (int32_t v = 0; v < 2; ++v) {
        std::printf("  %s%s", padded(names[static_cast<std::size_t>(v)], 16).c_str(), padded(std::to_string(n), 16).c_str());
        for (const char* stat : stats) std::printf("%s", padded(number(base.bind<ByIndex>(stat)(v)), 16).c_str());
        std::printf("\n");
    }

    bool conditionsMet = true;
    // The numbers are positions in RCP1, read through P, not in RCP2. The members are references
    // to locals of this function, which outlive the array.
    const struct {
        const Normality& normality;
        const std::string& name;
        int tooFew, rejected;
    } checks[] = {{normalY, names[0], 26, 27}, {normalX, names[1], 22, 25}};
    std::printf("\n");
    for (const auto& c : checks) {
        // An untested variable has no statistic to show, so its messages are printed and the rest
        // of the step is skipped; conditionsMet is left as it was.
        if (!c.normality.tested) {
            std::printf("%s %s\n%s\n", P(24).c_str(), P(c.tooFew).c_str(), P(23).c_str());
            continue;
        }
        std::printf("%s %s = %s (5 %% : %s)\n", c.name.c_str(), c.normality.test, precise(c.normality.statistic).c_str(),
                    number(c.normality.critical).c_str());
        // A rejection is reported and remembered for the conclusion, while the correlation is
        // still printed in full.
        if (c.normality.rejected) {
            std::printf("%s %s\n%s\n", P(24).c_str(), P(c.rejected).c_str(), P(23).c_str());
            conditionsMet = false;
        }
    }

    std::printf("\n%s\n  %s\n  %s\n\n%s\n  r %s%s\n  %s%s\n  %s%d\n  p = %s\n  %s%s%s ; %s\n  r² %s%s\n  r² %s%s\n",
                L(41).c_str(), L(42).c_str(), L(43).c_str(), L(44).c_str(), L(45).c_str(), precise(r).c_str(),
                L(46).c_str(), precise(t).c_str(), L(47).c_str(), n - 2, precise(p).c_str(), L(57).c_str(),
                L(58).c_str(), precise(rLow).c_str(), precise(rHigh).c_str(), L(59).c_str(), precise(r * r).c_str(),
                L(60).c_str(), precise(rAdj).c_str());
    std::printf("  %sY = %s X + %s\n", L(32).c_str(), precise(a).c_str(), precise(b).c_str());

    std::printf("\n%s%s\n  %s\n", L(48).c_str(), L(1).c_str(), conditionsMet ? L(49).c_str() : L(50).c_str());
    // The comparison is strict: p equal to alpha keeps the null hypothesis. When it is rejected,
    // the sign of r picks the sentence on the direction of the link.
    if (p < settings.alpha)
        std::printf("  %s\n  %s\n  %s%s\n", L(53).c_str(), r > 0 ? L(54).c_str() : L(55).c_str(), L(56).c_str(),
                    precise(p).c_str());
    else
        std::printf("  %s%s\n  %s\n", L(51).c_str(), number(settings.alpha).c_str(), L(52).c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(rmcorr, "rmcorr FILE.csv --columns Y,X --subjects S", runRmcorr);

}  // namespace host
