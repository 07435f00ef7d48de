// ztk lines: two regression lines compared (--columns Y1,X1,Y2,X2, each study taking
// the rows where both of its columns hold a number). The sheet describes each study's
// series with their normality, gives each line with its intervals, checks that the
// residual variances are homogeneous, then compares the slopes, the intercepts and the
// correlation coefficients by normal scores; labels come from the RCPComp set.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../distributions.h"
#include "../format.h"
#include "../normality.h"
#include "../texts.h"

namespace host {
namespace {

using Load = int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*);
using ByIndex = double(ZTK_CALL*)(int32_t);

// One comparison block of the set: its first label and the code of its statistic.
struct Comparison {
    // Position, from 1, of the block's heading. The code reads offsets 0 to 12 from it, so the
    // block at 30 ends at 42, just before the next one at 43.
    int first;
    // Second argument of RetRCPComp for the normal score; it is read with study 0 although it
    // concerns both studies.
    int32_t code;
};

// The series keep the order Y1, X1, Y2, X2 from the command line to the library, so 2 * study + v
// finds a series, its name and its normality alike (v = 0 for Y, 1 for X).
int runLines(const Options& options) {
    const Settings settings = analysisSettings(options);
    const std::string columns = optionValue(options, "--columns");
    if (options.args.empty() || columns.empty())
        throw std::runtime_error("usage: ztk lines FILE.csv --columns Y1,X1,Y2,X2");
    const std::vector<std::string> names = namesIn(columns);
    if (names.size() != 4) throw std::runtime_error("--columns names Y1, X1, Y2 and X2");
    const Table table = readCsv(options.args[0]);
    std::vector<std::vector<double>> series;
    // Each study is filtered on its own two columns: a gap in Y2 does not cost study 1 a row. The
    // two sizes may differ, but Y and X of one study stay paired.
    for (int study = 0; study < 2; ++study) {
        auto pair = numericColumns(table, names[2 * static_cast<std::size_t>(study)] + "," +
                                              names[2 * static_cast<std::size_t>(study) + 1], true);
        // Four rows leave at least n - 2 = 2 degrees of freedom for the residual variance and the
        // Student quantile.
        if (pair[0].size() < 4) throw std::runtime_error("each study needs at least 4 complete rows");
        series.push_back(std::move(pair[0]));
        series.push_back(std::move(pair[1]));
    }

    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "RCPComp");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };

    std::vector<Normality> normality;
    for (const auto& s : series) normality.push_back(checkNormality(base, s));
    const auto initData = base.bind<Load>("InitData");
    int32_t flag = 0;
    // The position in this load order is the index that RetSd and the other statistics take later.
    // The first call passes 0 and the following ones 1, and a returned count other than n stops
    // the analysis.
    for (std::size_t k = 0; k < series.size(); ++k) {
        const auto n = static_cast<int32_t>(series[k].size());
        if (initData(series[k].data(), n, k == 0 ? 0 : 1, &flag) != n) throw std::runtime_error("a series was refused");
    }
    // The library fits only series that vary; a refused study would leave its record empty.
    for (std::size_t k = 0; k < series.size(); ++k)
        if (!(base.bind<ByIndex>("RetSd")(static_cast<int32_t>(k)) > 0))
            throw std::runtime_error("column " + names[k] + " does not vary: its line cannot be fitted");
    // ClRCPComp must have run for both studies before the first call of field(), which reads its
    // results back by study and code.
    const auto compare = base.bind<void(ZTK_CALL*)(double*, double*, double, int32_t)>("ClRCPComp");
    const auto field = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetRCPComp");
    std::vector<double> upper, lower;
    for (int32_t study = 0; study < 2; ++study) {
        const std::size_t n = series[2 * static_cast<std::size_t>(study)].size();
        // The library gets bare pointers without a length, so both buffers are resized to this
        // study's n before the call. Their contents are not used afterwards.
        upper.assign(n, 0);
        lower.assign(n, 0);
        // The 0.025 upper quantile gives 95 % intervals whatever --alpha says. With 10 rows it is
        // taken at 8 degrees of freedom, about 2.306.
        compare(upper.data(), lower.data(), studentQuantileUpper(0.025, static_cast<double>(n) - 2), study);
    }

    std::printf("%s\n", L(12).c_str());
    bool conditionsMet = true;
    // The order must match the headings 14 to 20: the size comes first, then these five values,
    // then the interquartile range computed as Q75 - Q25.
    const char* stats[] = {"RetM", "RetSd", "RetMed", "RetQ25", "RetQ75"};
    for (int32_t study = 0; study < 2; ++study) {
        std::printf("\n%s%d\n  %s", L(21).c_str(), study + 1, padded(L(13), 14).c_str());
        for (int c = 14; c <= 20; ++c) std::printf("%s", padded(L(c), 14).c_str());
        std::printf("\n");
        for (int32_t v = 0; v < 2; ++v) {
            const int32_t k = 2 * study + v;
            std::printf("  %s%s", padded(names[static_cast<std::size_t>(k)], 14).c_str(),
                        padded(std::to_string(series[static_cast<std::size_t>(k)].size()), 14).c_str());
            for (const char* stat : stats) std::printf("%s", padded(number(base.bind<ByIndex>(stat)(k)), 14).c_str());
            std::printf("%s\n", number(base.bind<ByIndex>("RetQ75")(k) - base.bind<ByIndex>("RetQ25")(k)).c_str());
        }
        for (int32_t v = 0; v < 2; ++v) {
            const Normality& n = normality[static_cast<std::size_t>(2 * study + v)];
            // Messages of the set: Y of study 1 at 3 and 4, X at 5 and 6, study 2 from 7.
            const int message = 3 + 4 * study + 2 * v;
            // An untested series prints its warning and leaves conditionsMet unchanged; it has no
            // statistic to show.
            if (!n.tested) {
                std::printf("%s %s\n%s\n", L(1).c_str(), L(message).c_str(), L(2).c_str());
                continue;
            }
            std::printf("  %s %s = %s (5 %% : %s)\n", names[static_cast<std::size_t>(2 * study + v)].c_str(), n.test,
                        precise(n.statistic).c_str(), number(n.critical).c_str());
            // The label after the untested one reports the rejection: 4, 6, 8 or 10 for the four
            // series. Position 11 is then the message for unequal variances.
            if (n.rejected) {
                std::printf("%s %s\n%s\n", L(1).c_str(), L(message + 1).c_str(), L(2).c_str());
                conditionsMet = false;
            }
        }
        std::printf("  %s%s%s\n", padded("", 22).c_str(), padded(L(24), 22).c_str(), L(25).c_str());
        // interval() is given the lower bound first, and the library keeps it under the higher
        // code of each pair: 10 then 9, 12 then 11, 3 then 2.
        std::printf("  %s%s%s\n", padded(L(26), 22).c_str(), padded(precise(field(study, 7)), 22).c_str(),
                    interval(field(study, 10), field(study, 9)).c_str());
        std::printf("  %s%s%s\n", padded(L(27), 22).c_str(), padded(precise(field(study, 5)), 22).c_str(),
                    interval(field(study, 12), field(study, 11)).c_str());
        std::printf("  %s%s%s\n", padded(L(28), 22).c_str(), padded(precise(field(study, 0)), 22).c_str(),
                    interval(field(study, 3), field(study, 2)).c_str());
        const double r = field(study, 0);
        std::printf("  %s%s\n", padded(L(29), 22).c_str(), precise(r * r).c_str());
    }

    // The residual variances compared by their ratio, the larger over the smaller.
    const double s1 = field(0, 15), s2 = field(1, 15);
    const double n1 = static_cast<double>(series[0].size()), n2 = static_cast<double>(series[2].size());
    // The degrees of freedom must follow the variance that goes on top. With s1 = 2, s2 = 6, n1 =
    // 10 and n2 = 12, the ratio is 3 with 10 and 8 degrees of freedom.
    const bool firstLarger = s1 >= s2;
    const double ratio = firstLarger ? s1 / s2 : s2 / s1;
    // Doubling the upper tail makes the test two-sided. For a ratio near 1 that tail can exceed
    // 0.5, hence the cap at 1.
    const double ratioP = std::fmin(1.0, 2 * fisherUpperTail(ratio, firstLarger ? n1 - 2 : n2 - 2, firstLarger ? n2 - 2 : n1 - 2));
    std::printf("\nF (s²1 / s²2) = %s, p = %s\n", precise(ratio).c_str(), precise(ratioP).c_str());
    if (ratioP < settings.alpha) {
        std::printf("%s %s\n%s\n", L(1).c_str(), L(11).c_str(), L(2).c_str());
        conditionsMet = false;
    }
    // One rejection, of normality or of equal variances, is enough to change this message. The
    // three comparisons are printed in both cases.
    std::printf("%s\n", conditionsMet ? L(22).c_str() : L(23).c_str());

    const Comparison comparisons[] = {{30, 14}, {43, 18}, {56, 13}};
    // Parallel to comparisons: entry c is the code of the estimate that each study contributes to
    // comparison c, the same codes as in the tables above.
    const int32_t studyCodes[] = {7, 5, 0};
    for (std::size_t c = 0; c < 3; ++c) {
        const int at = comparisons[c].first;
        const double z = field(0, comparisons[c].code);
        // Two-sided p from the upper tail: z = 1.96 gives 2 * (1 - 0.975) = 0.05. The formula
        // expects z without a sign, as a negative one would give more than 1.
        const double p = 2 * (1 - normalCdf(z));
        std::printf("\n%s\n%s\n  %s\n  %s\n%s\n", L(at).c_str(), L(at + 1).c_str(), L(at + 2).c_str(),
                    L(at + 3).c_str(), L(at + 4).c_str());
        for (int32_t study = 0; study < 2; ++study)
            std::printf("  %s%d : %s\n", L(at + 5).c_str(), study + 1, precise(field(study, studyCodes[c])).c_str());
        std::printf("  %s z = %s\n  p = %s\n%s\n", L(at + 6).c_str(), precise(z).c_str(), precise(p).c_str(),
                    L(at + 7).c_str());
        // Offsets 10 to 12 word a significant difference and end with p; offsets 8 and 9 word the
        // other outcome and quote alpha.
        if (p < settings.alpha)
            std::printf("  %s\n  %s\n  %s%s\n", L(at + 10).c_str(), L(at + 11).c_str(), L(at + 12).c_str(),
                        precise(p).c_str());
        else
            std::printf("  %s%s\n  %s\n", L(at + 8).c_str(), number(settings.alpha).c_str(), L(at + 9).c_str());
    }
    return 0;
}

}  // namespace

// The same usage text is thrown by runLines, so a change of arguments has to be made in both
// places.
ZTK_ANALYSIS(lines, "lines FILE.csv --columns Y1,X1,Y2,X2", runLines);

}  // namespace host
