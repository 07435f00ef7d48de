// ztk dixon and ztk rosner: the outlier tests of one column, Dixon's ratio for the most
// extreme value (3 to 25 values) and Rosner's procedure for up to ten outliers (more
// than 10 values). Labels come from the ValAber set.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../csv.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// The column loaded as series 0, with the sheet's head: count, mean, sd, min, max.
std::vector<double> loadColumn(const Options& options, const Library& base, const std::vector<std::string>& L,
                               const char* test) {
    // In this file L is the plain vector of texts and counts from 0, so L.at(4) is the fifth text
    // of the set.
    const std::string column = optionValue(options, "--column");
    if (options.args.empty() || column.empty())
        throw std::runtime_error(std::string("usage: ztk ") + test + " FILE.csv --column A");
    const Table table = readCsv(options.args[0]);
    const std::vector<double> x = numbersOf(columnNamed(table, column), table.separator);
    // Three values is the lower bound shared by both tests; each caller adds its own limit after
    // the head has been printed.
    if (x.size() < 3) throw std::runtime_error(L.at(4));
    int32_t flag = 0;
    // The test functions called later receive neither the data nor a count: they work on the
    // series loaded here, so this call must precede them on the same base object.
    base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData")(
        x.data(), static_cast<int32_t>(x.size()), 0, &flag);
    const auto stat = [&](const char* name) { return base.bind<double(ZTK_CALL*)(int32_t)>(name)(0); };
    std::printf("%s%s\n\n%s (%s)\n", L.at(6).c_str(), test, L.at(7).c_str(), column.c_str());
    const char* names[] = {"RetM", "RetSd", "RetMin", "RetMax"};
    std::printf("  %s%zu\n", padded(L.at(9), 28).c_str(), x.size());
    // names[s] and label 10 + s go in step, from RetM with label 10 to RetMax with label 13.
    // Reordering one side would put a figure under the wrong label.
    for (int s = 0; s < 4; ++s) std::printf("  %s%s\n", padded(L.at(10 + static_cast<std::size_t>(s)), 28).c_str(),
                                            number(stat(names[s])).c_str());
    return x;
}

// The texts are read before the column is loaded because the refusals and the head both come from
// them. Loading also prints the head, so a column of more than 25 values shows its statistics
// before it is refused.
int runDixon(const Options& options) {
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> L = readTextSet(texts, "ValAber");
    const std::vector<double> x = loadColumn(options, base, L, "Dixon");
    if (x.size() > 25) throw std::runtime_error(L.at(3));
    double suspect = 0;
    // ClDix gives back two results: the ratio as its return value and, through the pointer, the
    // extreme value that was tested.
    const double ratio = base.bind<double(ZTK_CALL*)(double*)>("ClDix")(&suspect);
    const auto limit = base.bind<double(ZTK_CALL*)(int32_t)>("RetDixLim");
    // The argument picks the level: 1 for 5 %, then 2, 3 and 4 for 2 %, 1 % and 0.5 %. Only the 5
    // % limit decides; the others are printed for comparison.
    const double critical = limit(1);
    std::printf("\n%s\n  %s%s\n  %s%s\n  (2 %% : %s ; 1 %% : %s ; 0.5 %% : %s)\n", L.at(8).c_str(),
                padded(L.at(14), 28).c_str(), precise(ratio).c_str(), padded(L.at(15), 28).c_str(), number(critical).c_str(),
                number(limit(2)).c_str(), number(limit(3)).c_str(), number(limit(4)).c_str());
    std::printf("\n%sDixon\n  %s\n  %s\n", L.at(16).c_str(), L.at(17).c_str(), L.at(19).c_str());
    // The suspect value is printed in both outcomes. A ratio equal to the limit does not make it
    // an outlier.
    if (ratio > critical)
        std::printf("%s\n%s%s\n%s5%%\n", L.at(29).c_str(), L.at(30).c_str(), number(suspect).c_str(), L.at(31).c_str());
    else
        std::printf("%s\n%s\n%s%s\n", L.at(27).c_str(), L.at(28).c_str(), L.at(30).c_str(), number(suspect).c_str());
    return 0;
}

int runRosner(const Options& options) {
    const Library base("ZTKBase", options.libdir);
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> L = readTextSet(texts, "ValAber");
    const std::vector<double> x = loadColumn(options, base, L, "Rosner");
    // This check is stricter than the one in loadColumn: 11 values is the smallest column
    // accepted.
    if (x.size() <= 10) throw std::runtime_error("Rosner's test needs more than 10 values");
    // ClRosner is not told the size of these arrays. Ten places match the ten outliers the
    // procedure can report at most, so they must not be made smaller.
    double outliers[10];
    int32_t positions[10];
    const int32_t k = base.bind<int32_t(ZTK_CALL*)(double*, int32_t*)>("ClRosner")(outliers, positions);
    std::printf("\n%sRosner\n  %s\n  %s\n", L.at(16).c_str(), L.at(17).c_str(), L.at(18).c_str());
    if (k == 0) {
        std::printf("%s\n%s\n", L.at(23).c_str(), L.at(24).c_str());
        return 0;
    }
    std::printf("%s\n%s\n", L.at(25).c_str(), L.at(26).c_str());
    // Only the first k places are read; the arrays are not initialised, so anything beyond k has
    // no meaning.
    for (int32_t i = 0; i < k; ++i) std::printf("  %s (position %d)\n", number(outliers[i]).c_str(), positions[i]);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(dixon, "dixon FILE.csv --column A", runDixon);
ZTK_ANALYSIS(rosner, "rosner FILE.csv --column A", runRosner);

}  // namespace host
