// The biomedical and multivariate sheets of ztk take their words from ZTKFra: the title
// of each sheet is the entry of the set that names it, and each chart's title and axis
// titles are entries of the procedure's sets, read here through the library.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../case_name.h"
#include "library.h"
#include "charts/svg.h"
#include "text_sets.h"
#include "texts.h"

namespace {

// One row pairs a ztk command line with the text set entry that must head a line of its sheet. An
// '@' in the arguments stands for the examples folder and is filled in by output().
struct SheetCase {
    const char* name;
    const char* set;
    std::size_t entry;  // from 1
    const char* arguments;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its name and not as a dump of the struct's bytes.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// To add a row, give the entry's position counted from 1. The diagnostic row passes its four
// counts directly and needs no file; the others read a CSV from the examples folder.
const SheetCase kSheets[] = {
    {"diagnostic", "SeSpForm", 56, "diagnostic 40 10 20 30"},
    {"roc", "ROC", 1, "roc @/asah.csv --score s100b --status outcome --diseased Poor"},
    {"roc comparison", "ROCComp", 11, "roc @/asah.csv --score s100b --status outcome --diseased Poor --score2 ndka"},
    {"survival", "SurvieKM", 4, "survival @/aml.csv --time time --status status --group x"},
    {"actuarial survival", "SurvieAct", 1, "survival @/aml.csv --time time --status status --actuarial 20"},
    {"logrank", "LogRankKM", 1, "logrank @/aml.csv --time time --status status --group x"},
    {"heterogeneity", "CompSurvieKM", 1, "logrank @/veteran.csv --time time --status status --group celltype"},
};

// Runs ztk through the shell and returns what it wrote to standard output. Standard error is not
// captured and the exit status is dropped, so a failed command shows up only as missing text.
std::string output(std::string arguments) {
    // Each pass searches again from the start of the string, so the loop ends only if the examples
    // path itself holds no '@'.
    for (std::size_t at; (at = arguments.find('@')) != std::string::npos;) arguments.replace(at, 1, ZTK_EXAMPLES_DIR);
    const std::string command = std::string(ZTK_PROGRAM) + " --libdir " + ZTK_BUILD_DIR + " " + arguments;
    // The deleter runs pclose when the function returns, which waits for ztk to finish; the chart
    // test relies on this, as it opens the SVG straight afterwards. If popen fails the pointer is
    // null, the deleter is not run, and the result is an empty string.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    // The buffer is not null-terminated, so exactly the n bytes read are appended.
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    return text;
}

class BiomedicalSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(BiomedicalSheet, TitleLineIsItsSetEntry) {
    const host::Library texts("ZTKFra", ZTK_BUILD_DIR);
    const auto entries = host::readTextSet(texts, textSetNamed(texts, GetParam().set));
    // Stops the test before the index below can run past the end of the set. Entry 56 of SeSpForm,
    // for example, needs at least 56 entries and is read at index 55.
    ASSERT_GE(entries.size(), GetParam().entry);
    const std::string title = entries[GetParam().entry - 1];
    const std::string sheet = output(GetParam().arguments);
    // A line of the sheet starts with the entry, byte for byte.
    EXPECT_TRUE(sheet.compare(0, title.size(), title) == 0 || sheet.find("\n" + title) != std::string::npos)
        << title << "\n---\n" << sheet.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(Texts, BiomedicalSheet, ::testing::ValuesIn(kSheets), CaseName());

struct ChartCase {
    const char* name;
    const char* arguments;
    const char* set;
    std::vector<std::size_t> entries;  // from 1: texts the chart shows as they stand (a prefix for "... (Inertie : ")
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

// The two ca rows run the same command but look up their texts in different sets, since one chart
// draws on both.
const ChartCase kCharts[] = {
    {"roc", "roc @/asah.csv --score s100b --status outcome --diseased Poor", "ROC", {39, 17, 18, 5, 41}},
    {"kaplan meier", "survival @/aml.csv --time time --status status --group x", "SurvieKM", {4, 5, 28, 12}},
    {"actuarial", "survival @/aml.csv --time time --status status --actuarial 20", "SurvieAct", {1, 2, 22, 11}},
    {"dendrogram", "cluster @/usarrests.csv --columns Murder,Assault,UrbanPop,Rape --method ward", "CAHTest", {23, 25}},
    {"pca", "pca @/usarrests.csv --columns Murder,Assault,UrbanPop,Rape", "ACP", {33, 34, 35, 36, 37, 38}},
    {"ca", "ca @/caith.csv", "AFC", {25, 26}},
    {"ca axes", "ca @/caith.csv", "ChangeObsAbsAFC", {2, 3, 5}},
    {"lda", "lda @/iris.csv --columns Sepal.Length,Sepal.Width,Petal.Length,Petal.Width --groups Species",
     "AFDChangeObsAbs", {1, 2, 3}},
};

class BiomedicalChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(BiomedicalChart, TitlesAreSetEntries) {
    const host::Library texts("ZTKFra", ZTK_BUILD_DIR);
    const auto entries = host::readTextSet(texts, textSetNamed(texts, GetParam().set));
    // One file per case: the cases may run at the same time.
    const std::string path = ::testing::TempDir() + "biomedical_chart_" + CaseName()(::testing::TestParamInfo<ChartCase>(GetParam(), 0)) + ".svg";
    // A chart left by an earlier run would otherwise satisfy the checks even when the program
    // writes nothing.
    std::remove(path.c_str());
    // Only the file matters here, so the returned sheet text is ignored.
    output(std::string(GetParam().arguments) + " --svg " + path);
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no chart written";
    std::stringstream chart;
    chart << in.rdbuf();
    for (std::size_t k : GetParam().entries) {
        ASSERT_GE(entries.size(), k);
        // The chart holds its texts escaped for XML, so the entry is escaped the same way before
        // the search; a raw '&' would not match. The search covers the whole document and says
        // nothing about where the text is drawn.
        EXPECT_NE(chart.str().find(host::svg::escaped(entries[k - 1])), std::string::npos) << "entry " << k << ": " << entries[k - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, BiomedicalChart, ::testing::ValuesIn(kCharts), CaseName());

}  // namespace

namespace {

// A usage fault (a missing or malformed option, an unknown method) exits 2; a fault of
// the data (a column the file lacks, a status no subject has) exits 1.
struct ExitCase {
    // One command line and the exit status it must end with; '@' is replaced as in the tables
    // above.
    const char* name;
    const char* arguments;
    int status;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

// Several rows differ only in the kind of fault: logrank with no --group is a usage fault (2),
// while --group arm names a column the file lacks (1). Leaving out --diseased for roc counts as a
// data fault, so it expects 1.
const ExitCase kExits[] = {
    {"roc without score", "roc @/asah.csv --status outcome", 2},
    {"roc paired without second score", "roc @/asah.csv --score s100b --status outcome --diseased Poor --paired", 2},
    {"roc without diseased subjects", "roc @/asah.csv --score s100b --status outcome", 1},
    {"survival bad width", "survival @/aml.csv --time time --status status --actuarial 0", 2},
    {"survival missing column", "survival @/aml.csv --time duration --status status", 1},
    {"logrank without group", "logrank @/aml.csv --time time --status status", 2},
    {"logrank missing group column", "logrank @/aml.csv --time time --status status --group arm", 1},
    {"diagnostic bad count", "diagnostic 1 2 x 4", 2},
    {"diagnostic without threshold", "diagnostic @/asah.csv --test s100b --status outcome --diseased Poor", 2},
    {"pca one column", "pca @/usarrests.csv --columns Murder", 2},
    {"ca without file", "ca", 2},
    {"cluster unknown method", "cluster @/usarrests.csv --columns Murder,Assault --method median", 2},
    {"lda without groups", "lda @/iris.csv --columns Sepal.Length,Sepal.Width", 2},
    {"lda missing group column", "lda @/iris.csv --columns Sepal.Length,Sepal.Width --groups Kind", 1},
};

class BiomedicalExit : public ::testing::TestWithParam<ExitCase> {};

// Uses std::system instead of output(), because the exit status is what is tested and output()
// discards it.
TEST_P(BiomedicalExit, StatusTellsUsageFromData) {
    std::string arguments = GetParam().arguments;
    for (std::size_t at; (at = arguments.find('@')) != std::string::npos;) arguments.replace(at, 1, ZTK_EXAMPLES_DIR);
    const std::string command =
        std::string(ZTK_PROGRAM) + " --libdir " + ZTK_BUILD_DIR + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit code of 2 arrives as
    // 512. WEXITSTATUS is meaningful only after a normal exit, so this check must come first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Commands, BiomedicalExit, ::testing::ValuesIn(kExits), CaseName());

}  // namespace
