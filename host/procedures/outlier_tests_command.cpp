// ztk dixon and ztk rosner: the outlier tests of one column, Dixon's ratio for the most
// extreme value (3 to 25 values) and Rosner's procedure for up to ten outliers (more
// than 10 values). Labels come from the ValAber set.
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "procedures/procedure.h"
#include "io/csv.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Shared by the value lines of the data section and of Dixon's result, so that their figures line
// up.
constexpr std::size_t kLabelWidth = 28;

// The column loaded as series 0, with the sheet's head: count, mean, sd, min, max.
std::vector<double> loadColumn(Run& run, const Library& base, const std::vector<std::string>& L,
                               const char* test) {
    const Options& options = run.options;
    const std::string column = options.value("--column");
    const Table table = run.readCsv(options.file());
    const std::vector<double> x = numbersOf(columnNamed(table, column), table.separator, run.sheet);
    // The lower bound common to both commands. Each caller checks its own size limit after this
    // function returns, when the sheet's head is already written.
    if (x.size() < 3) throw std::runtime_error(L.at(4));
    int32_t flag = 0;
    // Fills series 0, which the statistics below and later ClDix or ClRosner read without being
    // handed the values again.
    ZTK_BIND(base, InitData)(
        x.data(), static_cast<int32_t>(x.size()), 0, &flag);
    Report& sheet = run.sheet;
    sheet.line(L.at(6) + test);
    sheet.line();
    sheet.line(L.at(7) + " (" + column + ")");
    sheet.begin("data");
    sheet.datum("column", column);
    sheet.value("n", L.at(9), whole(static_cast<int64_t>(x.size())), kLabelWidth);
    // The order of the entries is tied to the labels: entry s takes label 10 + s, so min, at s =
    // 2, takes label 12. A new statistic has to fit both the label set and the loop's bound of 4.
    const struct {
        const char* key;
        double(ZTK_CALL* value)(int32_t);
    } statistics[] = {{"mean", ZTK_BIND(base, RetM)}, {"sd", ZTK_BIND(base, RetSd)}, {"min", ZTK_BIND(base, RetMin)},
                      {"max", ZTK_BIND(base, RetMax)}};
    for (std::size_t s = 0; s < 4; ++s)
        sheet.value(statistics[s].key, L.at(10 + s), num(statistics[s].value(0)), kLabelWidth);
    sheet.end();
    return x;
}

// Loads the column, then compares the ratio with the 5 % limit; the stricter limits are reported
// but do not change the verdict.
int runDixon(Run& run) {
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> L = readTextSet(texts, ZTK_BIND(texts, ValAber));
    const std::vector<double> x = loadColumn(run, base, L, "Dixon");
    // 25 values still pass, 26 stop the command.
    if (x.size() > 25) throw std::runtime_error(L.at(3));
    // ClDix refuses a column without a range and leaves the tested value unwritten.
    double suspect = std::numeric_limits<double>::quiet_NaN();
    const double ratio = ZTK_BIND(base, ClDix)(&suspect);
    if (std::isnan(suspect)) throw std::runtime_error(msg::kDixonNoRange);
    const auto limit = ZTK_BIND(base, RetDixLim);
    // The argument of limit is a level, not a percentage: 1 to 4 stand for 5, 2, 1 and 0.5 %.
    const double critical = limit(1);
    Report& sheet = run.sheet;
    sheet.line();
    sheet.line(L.at(8));
    sheet.value("ratio", L.at(14), exact(ratio), kLabelWidth);
    sheet.value("critical_5", L.at(15), num(critical), kLabelWidth);
    sheet.line("  (2 % : " + number(limit(2)) + " ; 1 % : " + number(limit(3)) + " ; 0.5 % : " + number(limit(4)) + ")");
    sheet.datum("critical_2", num(limit(2)));
    sheet.datum("critical_1", num(limit(3)));
    sheet.datum("critical_0_5", num(limit(4)));
    sheet.line();
    sheet.line(L.at(16) + "Dixon");
    sheet.line("  " + L.at(17));
    sheet.line("  " + L.at(19));
    // The comparison is strict, so a ratio equal to the limit is no outlier. The tested value is
    // printed in both cases, as it is the value the verdict is about.
    const bool outlier = ratio > critical;
    if (outlier) {
        sheet.line(L.at(29));
        sheet.line(L.at(30) + number(suspect));
        sheet.line(L.at(31) + "5%");
    } else {
        sheet.line(L.at(27));
        sheet.line(L.at(28));
        sheet.line(L.at(30) + number(suspect));
    }
    sheet.datum("tested_value", num(suspect));
    sheet.flag("outlier", outlier);
    return 0;
}

// Shares loadColumn with runDixon, but the library returns a list of outliers here, not one ratio
// to compare with a limit.
int runRosner(Run& run) {
    const Library& base = run.base();
    const Library& texts = run.texts();
    const std::vector<std::string> L = readTextSet(texts, ZTK_BIND(texts, ValAber));
    const std::vector<double> x = loadColumn(run, base, L, "Rosner");
    // Exactly 10 values are refused; 11 is the smallest size accepted.
    if (x.size() <= 10) throw std::runtime_error(msg::kRosnerSize);
    // Ten entries match the most outliers the procedure looks for. The arrays start uninitialised,
    // so only the first k entries may be read after the call.
    double outliers[10];
    int32_t positions[10];
    const int32_t k = ZTK_BIND(base, ClRosner)(outliers, positions);
    Report& sheet = run.sheet;
    sheet.line();
    sheet.line(L.at(16) + "Rosner");
    sheet.line("  " + L.at(17));
    sheet.line("  " + L.at(18));
    // Written before the branch, so the count is on the sheet even when it is 0 and no outliers
    // item follows.
    sheet.datum("outlier_count", whole(k));
    if (k == 0) {
        sheet.line(L.at(23));
        sheet.line(L.at(24));
        return 0;
    }
    sheet.line(L.at(25));
    sheet.line(L.at(26));
    for (int32_t i = 0; i < k; ++i) {
        // Each outlier appears twice, as a line of text and as an item with value and position; k
        // = 2 gives two lines and two items.
        sheet.line("  " + number(outliers[i]) + " (position " + std::to_string(positions[i]) + ")");
        sheet.beginItem("outliers");
        sheet.datum("value", num(outliers[i]));
        sheet.datum("position", whole(positions[i]));
        sheet.end();
    }
    return 0;
}

}  // namespace

// The limits named in the help text are enforced while the command runs: the 3 in loadColumn, the
// 25 in runDixon.
ZTK_ANALYSIS(dixon, runDixon,
             "Test de Dixon de la valeur la plus extrême (3 à 25 valeurs) ; les valeurs dans une colonne.",
             kOneFile, {required("--column", "A", "la colonne des valeurs")});
// A column of fewer than 3 values stops in loadColumn with that function's message; from 3 to 10
// values, runRosner refuses it with its own.
ZTK_ANALYSIS(rosner, runRosner,
             "Test de Rosner de dix valeurs aberrantes au plus (plus de 10 valeurs) ; les valeurs dans une colonne.",
             kOneFile, {required("--column", "A", "la colonne des valeurs")});

}  // namespace host
