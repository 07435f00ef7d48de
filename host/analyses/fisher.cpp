// ztk fisher: Fisher's exact test on a 2 x 2 table, given by its four counts a b c d
// (rows a b and c d) or as the crossing of two qualitative columns of a CSV file
// that hold two labels each. ZTKBase returns the one- and two-sided p-values.
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../crossing.h"
#include "../format.h"

namespace host {
namespace {

bool isCount(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && at == end && value >= 0 && value <= INT32_MAX;
}

int runFisher(const Options& options) {
    const char* usage = "usage: ztk fisher a b c d | ztk fisher FILE.csv --columns A,B";
    if (options.args.empty()) throw std::runtime_error(usage);
    const Library base("ZTKBase", options.libdir);
    Contingency c{"", "", {"Ligne 1", "Ligne 2"}, {"Colonne 1", "Colonne 2"}, {}};
    int64_t cell[4] = {0, 0, 0, 0};
    // Four words and no column list are the four counts, whatever they hold.
    if (options.args.size() == 4 && !hasOption(options, "--columns")) {
        for (std::size_t k = 0; k < 4; ++k)
            if (!isCount(options.args[k], cell[k]))
                throw std::runtime_error("a count is a whole number from 0 to 2147483647, not " + options.args[k]);
        c.observed = {{static_cast<int32_t>(cell[0]), static_cast<int32_t>(cell[1])},
                      {static_cast<int32_t>(cell[2]), static_cast<int32_t>(cell[3])}};
    } else {
        const auto [rowColumn, modalityColumn] = columnsOption(options.args);
        c = crossColumns(base, readCsv(options.args[0]), rowColumn, modalityColumn);
        if (c.rows.size() != 2 || c.modalities.size() != 2)
            throw std::runtime_error("the exact test needs two labels in each column");
        for (std::size_t k = 0; k < 4; ++k) cell[k] = c.observed[k / 2][k % 2];
    }
    if (cell[0] + cell[1] + cell[2] + cell[3] > INT32_MAX)
        throw std::runtime_error("the four counts add up to more than 2147483647");
    const auto calFisher = base.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t, int32_t, int32_t)>("CalFisher");
    const auto a = static_cast<int32_t>(cell[0]), b = static_cast<int32_t>(cell[1]),
               cc = static_cast<int32_t>(cell[2]), d = static_cast<int32_t>(cell[3]);
    const double oneSided = calFisher(a, b, cc, d, 1);
    const double twoSided = calFisher(a, b, cc, d, 2);

    const auto str = [](int64_t v) { return std::to_string(v); };
    const Grid grid{{c.rowName, c.modalities[0], c.modalities[1], "Total"},
                    {c.rows[0], str(a), str(b), str(int64_t{a} + b)},
                    {c.rows[1], str(cc), str(d), str(int64_t{cc} + d)},
                    {"Total", str(int64_t{a} + cc), str(int64_t{b} + d), str(int64_t{a} + b + cc + d)}};
    std::printf("Test exact de Fisher\n\n");
    printGrid("Effectifs observés", grid);
    std::printf("Résultats\n  %s%s\n  %s%s\n", padded("p unilatéral", 40).c_str(), number(oneSided).c_str(),
                padded("p bilatéral", 40).c_str(), number(twoSided).c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(fisher, "fisher a b c d | fisher FILE.csv --columns A,B", runFisher);

}  // namespace host
