// ztk diagnostic: every index of a 2 x 2 diagnostic table with its 95 % interval,
// from ZTKMed (Med_RetSeSp). The table is given by its four cells a b c d (a true
// negatives, b false negatives, c false positives, d true positives) or counted from a
// CSV file: the status column with the label of the diseased subjects, and the test
// column, positive at or above a threshold (numeric test) or for one label.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../biomedical.h"
#include "../crossing.h"
#include "../distributions.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Accepts a text that is wholly a non-negative int32_t. "12a" fails because parsing stops before
// the end, "-3" because of its sign, and an empty or too large text through ec. value may be
// written even when the answer is false, as with "-3", so the caller must not use it then.
bool isCount(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && at == end && value >= 0;
}

struct Cells {
    int32_t a = 0, b = 0, c = 0, d = 0;
};

// The four cells counted by ZTKMed from the status and the test of each subject.
Cells countCells(const Library& med, const Options& options) {
    // Rows are first filtered into parallel lists, then loaded into ZTKMed, which counts the
    // cells. A threshold selects the numeric branch, its absence the one that compares labels.
    const Table table = readCsv(options.args[0]);
    const std::string testName = optionValue(options, "--test"), statusName = optionValue(options, "--status");
    if (testName.empty() || statusName.empty())
        throw std::runtime_error("usage: ztk diagnostic FILE.csv --test T --status S [--diseased D] "
                                 "[--threshold X | --positive P]");
    const Column& test = columnNamed(table, testName);
    const Column& status = columnNamed(table, statusName);
    const std::string diseased = optionOr(options.args, "--diseased", "1");
    const std::string thresholdText = optionValue(options, "--threshold");
    // Subjects with both cells filled; the other status label is the first that is not
    // the diseased one.
    if (std::find(status.cells.begin(), status.cells.end(), diseased) == status.cells.end())
        throw std::runtime_error("no subject has the status \"" + diseased + "\"; name the diseased ones with --diseased");
    // states and results, and values when there is a threshold, must keep one entry per subject in
    // the same order, since the library pairs them by position. Any test that skips a row
    // therefore belongs before the first push_back.
    std::vector<std::string> states, results;
    std::vector<double> values;
    std::string healthy;
    for (std::size_t r = 0; r < status.cells.size() && r < test.cells.size(); ++r) {
        const std::string& s = status.cells[r];
        if (s.empty() || s == "NA" || test.cells[r].empty() || test.cells[r] == "NA") continue;
        if (!thresholdText.empty()) {
            // With a threshold, a cell that is not a number drops the subject before the status is
            // looked at, so such a row cannot supply the healthy label.
            const auto v = numberIn(test.cells[r], table.separator);
            if (!v) continue;
            values.push_back(*v);
        }
        // The first kept status other than the diseased one becomes the healthy label, and a
        // further one is an error. With 1 as the diseased label, the statuses 1, 0, 2 set healthy
        // to 0 and stop at 2.
        if (s != diseased && healthy.empty()) healthy = s;
        if (s != diseased && s != healthy) throw std::runtime_error("the status column holds more than two labels");
        states.push_back(s);
        results.push_back(test.cells[r]);
    }
    if (healthy.empty() || states.empty()) throw std::runtime_error("the status column needs two labels, one of them \"" + diseased + "\"");
    Cells cells;
    if (!thresholdText.empty()) {
        // The threshold comes from the command line, so it is read with '.' whatever the table's
        // separator is.
        const auto threshold = numberIn(thresholdText, '.');
        if (!threshold) throw std::runtime_error("--threshold needs a number");
        const auto denSe = med.bind<int32_t(ZTK_CALL*)(int32_t, int32_t, double, int32_t, int32_t, int32_t)>("Med_DenSe");
        // Values, states and the list of labels must all be loaded before Med_DenSe counts. The
        // list order gives its first argument a meaning: 0 for the diseased and 1 for the healthy.
        // Swapping the two labels would exchange d with c and b with a.
        loadMedValues(med, values, 0);
        loadMedLabels(med, states, 0);
        loadMedList(med, {diseased, healthy}, 0);
        cells.d = denSe(0, 0, *threshold, 1, 0, 0);  // diseased, v >= threshold
        cells.b = denSe(0, 1, *threshold, 1, 0, 0);  // diseased, v < threshold
        // The same two counts for the healthy: at or above the threshold they are false positives,
        // below it true negatives. Healthy values 3, 5 and 8 with a threshold of 5 give c = 2 and
        // a = 1.
        cells.c = denSe(1, 0, *threshold, 1, 0, 0);
        cells.a = denSe(1, 1, *threshold, 1, 0, 0);
    } else {
        const std::string positive = optionValue(options, "--positive");
        if (positive.empty()) throw std::runtime_error("a qualitative test needs --positive LABEL (or --threshold X)");
        std::string negative;
        for (const auto& r : results)
            if (r != positive) {
                // The first result that differs from the positive label becomes the negative one.
                // It is stored before the comparison, so it passes its own check and only a third
                // label throws.
                if (negative.empty()) negative = r;
                if (r != negative) throw std::runtime_error("the test column holds more than two labels");
            }
        const auto denBin = med.bind<int32_t(ZTK_CALL*)(int32_t, int32_t)>("Med_DenBin");
        // Slot 0 holds the status and slot 1 the test, for the subjects' labels and for the lists
        // alike; the arguments of Med_DenBin follow that order.
        loadMedLabels(med, states, 0);
        loadMedLabels(med, results, 1);
        loadMedList(med, {diseased, healthy}, 0);
        // When every result is positive there is no negative label to name. One is then made from
        // the positive label, "oui" giving "oui (non)", so that the list still has two distinct
        // entries.
        loadMedList(med, {positive, negative.empty() ? positive + " (non)" : negative}, 1);
        cells.d = denBin(0, 0);
        cells.b = denBin(0, 1);
        cells.c = denBin(1, 0);
        cells.a = denBin(1, 1);
    }
    return cells;
}

// Obtains the four cells, from the command line or from countCells, then asks Med_RetSeSp for one
// index after another and prints the table and the list of indices.
int runDiagnostic(const Options& options) {
    const char* usage = "usage: ztk diagnostic a b c d | ztk diagnostic FILE.csv --test T --status S";
    if (options.args.empty()) throw std::runtime_error(usage);
    const Library med("ZTKMed", options.libdir);
    Cells cells;
    // Four arguments starting with a count are taken as the cells; anything else is read as a file
    // name with options. Once the first is a count, the other three must be counts too, or the
    // usage is shown.
    if (options.args.size() == 4 && isCount(options.args[0], cells.a)) {
        if (!isCount(options.args[1], cells.b) || !isCount(options.args[2], cells.c) || !isCount(options.args[3], cells.d))
            throw std::runtime_error(usage);
        // The sum is widened to 64 bits from its first term, because four valid counts can exceed
        // an int32_t: 2000000000 + 1000000000 already does.
        if (int64_t{cells.a} + cells.b + cells.c + cells.d > INT32_MAX)
            throw std::runtime_error("the four counts add up to more than 2147483647");
    } else {
        cells = countCells(med, options);
    }
    const auto index = med.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t, int32_t, int32_t)>("Med_RetSeSp");
    // Each index is a call with the same four cells and a different selector.
    auto at = [&](int32_t selector) { return index(cells.a, cells.b, cells.c, cells.d, selector); };
    // The indices that later selectors read are stored first.
    const double se = at(1), sp = at(2), oddsRatio = at(7), relativeRisk = at(8), prevalence = at(9);

    // Headings and index names of the diagnostic sheet: the SeSpForm set.
    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "SeSpForm");
    const auto entry = [&](std::size_t k) { return label.at(k - 1); };
    const auto str = [](int64_t v) { return std::to_string(v); };
    // Rows are the test result and columns the status, so the cells appear as d, c above b, a.
    // With a = 90, b = 5, c = 10, d = 45 the rows read 45, 10, 55 and 5, 90, 95, and the column
    // totals are 50 and 100. The sums are made in 64 bits.
    const Grid grid{{entry(60), entry(57) + " " + entry(58), entry(57) + " " + entry(59), "Total"},
                    {entry(61), entry(63) + " " + str(cells.d), entry(64) + " " + str(cells.c), str(int64_t{cells.d} + cells.c)},
                    {entry(62), entry(65) + " " + str(cells.b), entry(66) + " " + str(cells.a), str(int64_t{cells.b} + cells.a)},
                    {"Total", str(int64_t{cells.d} + cells.b), str(int64_t{cells.c} + cells.a), number(at(0))}};
    std::printf("%s\n\n", entry(56).c_str());
    printGrid(entry(67) + " " + number(at(0)), grid);
    // A value, "infini" for the library's undefined ratio, and the 95 % bounds.
    const auto shown = [&](double value) { return value == 9999.0 ? entry(99) : number(value); };
    auto bounds = [&](double value, int32_t lower, int32_t upper) {
        // An undefined ratio has no interval, so the function returns before the selectors of the
        // bounds are called.
        if (value == 9999.0) return entry(99);
        return number(value) + "  " + entry(100) + " " + interval(at(lower), at(upper));
    };
    // Read once and kept, as both the statistic and its p-value below need it.
    const double mcNemar = at(24);
    // The initialisers in braces are evaluated in the order written, so moving a row also moves
    // its call to the library. The p-value of McNemar's statistic checks for 9999 first; as an
    // ordinary chi-square that value would yield a p-value of practically 0.
    const struct {
        std::string label;
        std::string value;
    } rows[] = {
        {entry(68), bounds(prevalence, 25, 26)},
        {entry(71), number(at(10))},
        {entry(74), bounds(se, 15, 16)},
        {entry(77), bounds(sp, 17, 18)},
        {entry(80), number(at(3))},
        {entry(84), number(at(4))},
        {entry(88), shown(at(5))},
        {entry(91), shown(at(6))},
        {entry(94), bounds(oddsRatio, 11, 12)},
        {entry(97), bounds(relativeRisk, 13, 14)},
        {entry(104), shown(at(19))},
        {entry(107), shown(at(20))},
        {entry(112), number(at(21))},
        {entry(115), shown(at(22))},
        {entry(118), number(at(23))},
        {"Chi² de McNemar :", shown(mcNemar)},
        {"p (McNemar, 1 ddl) :", mcNemar == 9999.0 ? entry(99) : number(chiSquareUpperTail(mcNemar, 1))},
    };
    for (const auto& row : rows) std::printf("  %s%s\n", padded(row.label, 40).c_str(), row.value.c_str());
    std::printf("\n%s\n", entry(111).c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(diagnostic, "diagnostic a b c d | diagnostic FILE.csv --test T --status S [--diseased D] [--threshold X | --positive P]",
             runDiagnostic);

}  // namespace host
