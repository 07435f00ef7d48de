// The summary sheet of ztk repeat in the texts of the TestMul set: the descriptive
// table of every group, the summary of the test study by study, then (json) one entry
// per study with its groups.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "io/settings.h"
#include "procedures/normality_check.h"
#include "procedures/repeat_strategies.h"
#include "procedures/repeat_studies.h"
#include "procedures/series_summary.h"
#include "sheet/document.h"

namespace host::repeat {

// What the run computed, per study and per group.
struct Results {
    std::vector<std::vector<std::optional<SeriesStatistics>>> described;  // none for a group without values
    std::vector<std::vector<std::vector<double>>> beyond;   // the outliers test: values beyond the inner fences
    std::vector<std::vector<Normality>> normality;          // the normality test
    std::vector<std::vector<Verdict>> verdicts;             // the tests with a strategy
};

struct SheetInput {
    const TestKind& kind;
    const std::vector<Study>& studies;
    std::size_t k;  // groups a study
    const Settings& settings;
    double mu;
    const Labels& L;
    std::string tablesKeepDefault;  // the OptionForm line said when a printed table decided at 5 %
};

void writeSheet(Report& sheet, const SheetInput& in, const Results& results);

}  // namespace host::repeat
