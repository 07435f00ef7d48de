// ztk survival: the Kaplan-Meier table (one row per event) or the actuarial table over
// intervals of a given width of each group, with the cumulative survival and its
// Greenwood variance, from ZTKMed (Med_ClSurKap, Med_ClSurAct and their accessors).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../biomedical.h"
#include "../crossing.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Accessors of a table the library has already computed. printTable calls each with (row, group),
// both counted from 0, so a group must be computed under the same index that is later used to read
// it.
struct TableExports {
    double(ZTK_CALL* time)(int32_t, int32_t);
    double(ZTK_CALL* atRisk)(int32_t, int32_t);
    double(ZTK_CALL* censored)(int32_t, int32_t);
    double(ZTK_CALL* deaths)(int32_t, int32_t);
    double(ZTK_CALL* survival)(int32_t, int32_t);
    double(ZTK_CALL* variance)(int32_t, int32_t);
};

// headings: time, at risk, censored, deaths, survival and its standard deviation, from
// the sheet's set.
void printTable(const TableExports& x, const std::string& title, const std::vector<std::string>& headings, int32_t rows,
                int32_t g) {
    // Seven columns from six headings: the Greenwood variance has a fixed title and sits before
    // headings[5], the standard deviation, which is derived here as the square root of that
    // variance and not read from the library.
    Grid grid{{headings[0], headings[1], headings[2], headings[3], headings[4], "Variance (Greenwood)", headings[5]}};
    for (int32_t r = 0; r < rows; ++r) {
        const double v = x.variance(r, g);
        grid.push_back({number(x.time(r, g)), number(x.atRisk(r, g)), number(x.censored(r, g)), number(x.deaths(r, g)),
                        number(x.survival(r, g)), number(v), number(std::sqrt(v))});
    }
    printGrid(title, grid);
}

// Checks the options, splits the rows into groups, then takes one of two paths: Kaplan-Meier when
// no width is given, actuarial otherwise. Both leave their results in ZTKMed, and printTable reads
// them back through the same six accessors.
int runSurvival(const Options& options) {
    const char* usage = "usage: ztk survival FILE.csv --time T --status S [--event E] [--group G] [--actuarial WIDTH]";
    const std::string time = optionValue(options, "--time"), status = optionValue(options, "--status");
    if (options.args.empty() || time.empty() || status.empty()) throw std::runtime_error(usage);
    const std::string event = optionOr(options.args, "--event", "1");
    const SurvivalGroups groups = survivalGroups(readCsv(options.args[0]), time, status, optionValue(options, "--group"));
    const Library med("ZTKMed", options.libdir);
    // The order must follow the fields of TableExports: all six have the same type, so two swapped
    // lines would still compile and would print one column under another's heading.
    const TableExports x{med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetSurTps"),
                         med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetSurTot"),
                         med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetSurCen"),
                         med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetSurDec"),
                         med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetSurSTot"),
                         med.bind<double(ZTK_CALL*)(int32_t, int32_t)>("Med_RetSurVarS")};
    const std::string widthText = optionValue(options, "--actuarial");
    const Library texts("ZTKFra", options.libdir);
    // Subjects and deaths of a group, under the set's "Nb Sujets :" and "Nb Décès :".
    const auto groupTitle = [&](const std::vector<std::string>& label, std::size_t subjects, std::size_t g) {
        std::size_t deaths = 0;
        // The status is compared as text, so with the default event "1" a status written "1.0"
        // does not count as a death.
        for (const auto& s : groups.states[g]) deaths += s == event;
        return groups.names[g] + "  " + label[0] + " " + std::to_string(subjects) + "  " + label[1] + " " +
               std::to_string(deaths);
    };
    if (widthText.empty()) {
        const std::vector<std::string> km = readTextSet(texts, "SurvieKM");
        // Each group gets its own row count here, unlike the actuarial path, where one interval
        // count serves all the groups.
        const std::vector<int32_t> rows = kaplanMeierTables(med, groups, event);
        std::printf("%s\n%s%s)  %s %s = %s\n\n", km[3].c_str(), km[4].c_str(), time.c_str(), km[5].c_str(),
                    status.c_str(), event.c_str());
        for (std::size_t g = 0; g < groups.names.size(); ++g)
            printTable(x, groupTitle({km[6], km[7]}, groups.times[g].size(), g), {km[9], km[10], km[11], km[12], km[13], km[14]},
                       rows[g], static_cast<int32_t>(g));
        return 0;
    }
    const auto width = numberIn(widthText, '.');
    // The upper bound keeps the later cast to int32_t in range. A NaN passes the first two
    // comparisons but differs from its own floor, so the last one refuses it; 2.5 fails there too,
    // as its floor is 2.
    if (!width || *width < 1 || *width > 1e9 || *width != std::floor(*width))
        throw std::runtime_error("--actuarial needs a whole interval width of at least 1");
    const auto retNPal = med.bind<int32_t(ZTK_CALL*)(double, int32_t)>("Med_RetNPal");
    const auto clSurAct = med.bind<void(ZTK_CALL*)(const char*, double, int32_t, int32_t, int32_t)>("Med_ClSurAct");
    double maxTime = 0;
    // The longest time over all the groups, so that their tables share the same intervals: with
    // longest times of 12 and 30, both groups are computed with 30.
    for (const auto& t : groups.times) maxTime = std::max(maxTime, *std::max_element(t.begin(), t.end()));
    const auto w = static_cast<int32_t>(*width);
    // At least one interval is kept, so each group's table has a row even if the library answers
    // 0.
    const int32_t intervals = std::max(1, retNPal(maxTime, w));
    const std::vector<std::string> act = readTextSet(texts, "SurvieAct");
    std::printf("%s\n%s%s)  %s %s = %s\n%s %d  %s %d  %s %s\n\n", act[0].c_str(), act[1].c_str(), time.c_str(),
                act[2].c_str(), status.c_str(), event.c_str(), act[5].c_str(), intervals, act[6].c_str(), w,
                act[7].c_str(), number(maxTime).c_str());
    // Times and statuses of group k must be loaded before Med_ClSurAct runs for that k. The
    // results are kept per group, which lets the printing wait for a second loop.
    for (std::size_t g = 0; g < groups.names.size(); ++g) {
        const auto k = static_cast<int32_t>(g);
        loadMedValues(med, groups.times[g], k);
        loadMedLabels(med, groups.states[g], k);
        clSurAct(event.c_str(), maxTime, w, intervals, k);
    }
    for (std::size_t g = 0; g < groups.names.size(); ++g)
        printTable(x, groupTitle({act[3], act[4]}, groups.times[g].size(), g), {act[8], act[9], act[10], act[11], act[12], act[13]},
                   intervals, static_cast<int32_t>(g));
    return 0;
}

}  // namespace

// Registers the command during static initialisation, before main. The first argument, turned into
// a string, is the name of the analysis, and it also forms the name of the static object, so it
// must be a plain identifier.
ZTK_ANALYSIS(survival, "survival FILE.csv --time T --status S [--event E] [--group G] [--actuarial WIDTH]", runSurvival);

}  // namespace host
