// The biomedical sheets of ztk take their words from ZTKFra: the title of each sheet is
// the entry of the set that names it, read here through the library.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "../case_name.h"
#include "library.h"
#include "texts.h"

namespace {

struct SheetCase {
    const char* name;
    const char* set;
    std::size_t entry;  // from 1
    const char* arguments;
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

const SheetCase kSheets[] = {
    {"diagnostic", "SeSpForm", 56, "diagnostic 40 10 20 30"},
    {"roc", "ROC", 1, "roc @/asah.csv --score s100b --status outcome --diseased Poor"},
    {"roc comparison", "ROCComp", 11, "roc @/asah.csv --score s100b --status outcome --diseased Poor --score2 ndka"},
    {"survival", "SurvieKM", 4, "survival @/aml.csv --time time --status status --group x"},
    {"actuarial survival", "SurvieAct", 1, "survival @/aml.csv --time time --status status --actuarial 20"},
    {"logrank", "LogRankKM", 1, "logrank @/aml.csv --time time --status status --group x"},
    {"heterogeneity", "CompSurvieKM", 1, "logrank @/veteran.csv --time time --status status --group celltype"},
};

std::string output(std::string arguments) {
    for (std::size_t at; (at = arguments.find('@')) != std::string::npos;) arguments.replace(at, 1, ZTK_EXAMPLES_DIR);
    const std::string command = std::string(ZTK_PROGRAM) + " --libdir " + ZTK_BUILD_DIR + " " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    return text;
}

class BiomedicalSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(BiomedicalSheet, TitleLineIsItsSetEntry) {
    const host::Library texts("ZTKFra", ZTK_BUILD_DIR);
    const auto entries = host::readTextSet(texts, GetParam().set);
    ASSERT_GE(entries.size(), GetParam().entry);
    const std::string title = entries[GetParam().entry - 1];
    const std::string sheet = output(GetParam().arguments);
    // A line of the sheet starts with the entry, byte for byte.
    EXPECT_TRUE(sheet.compare(0, title.size(), title) == 0 || sheet.find("\n" + title) != std::string::npos)
        << title << "\n---\n" << sheet.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(Texts, BiomedicalSheet, ::testing::ValuesIn(kSheets), CaseName());

}  // namespace
