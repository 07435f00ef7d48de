// ztk repeat runs one strategy per kind of test over each study: the strategy gives the
// study's verdicts (one per group for the mean against mu, one for the study
// otherwise), each as the test's own analysis would conclude.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "library.h"
#include "procedures/repeat_studies.h"
#include "verdicts/verdict.h"

namespace host::repeat {

// The numbers of the statistic under their JSON keys ("t", "df", ...).
using Values = std::vector<std::pair<std::string, double>>;

// What the summary sheet shows of one test. A test that cannot be run says why in
// `impossible`, and nothing else is set.
struct Verdict {
    Verdict() = default;
    Verdict(bool met, std::string text, PValue pValue, Values numbers, std::optional<bool> table = std::nullopt)
        : conditionsMet(met && (pValue.defined() || table.has_value())), statistic(std::move(text)),
          p(std::move(pValue)), values(std::move(numbers)), tableRejects(table) {}
    static Verdict impossibleBecause(std::string reason);

    bool possible() const { return impossible.empty(); }
    bool conditionsMet = false;
    std::string statistic;
    PValue p;
    Values values;
    std::optional<bool> tableRejects;  // set where a printed table decided, at 5 %, instead of p
    std::string postHoc;               // the pairs of groups that differ, after an ANOVA
    bool postHocFromTable = false;     // Newman-Keuls ran, on its 5 % table
    std::string impossible;
};

// Whether a study differs: the printed table's decision where it decided, the p-value
// against the critical p elsewhere; never where the test has no p-value.
bool significant(const Verdict& v, double alpha);

struct StrategyInput {
    const Library& base;
    double alpha;  // the critical p of the settings
    double mu;     // the theoretical mean
    const Labels& L;
};

// The verdicts of one study under the strategy of its test (one per group for the
// mean, one otherwise). A study that is unreadable, has too few values or that the
// library refuses gets verdicts that say why the test is impossible; the other studies
// run all the same.
std::vector<Verdict> verdictsOf(Test test, const Study& study, const StrategyInput& input);

// Whether the test has a strategy (the descriptive statistics, the outliers and the
// normality have none: their sheets show no verdict).
bool hasVerdicts(Test test);

}  // namespace host::repeat
