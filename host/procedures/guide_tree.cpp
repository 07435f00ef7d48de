/*
 * Holds the wizard's pages as one literal table and finds a page in it by name. Pages refer to
 * each other by name only, so the guide command follows a choice by passing the option's target
 * back to the lookup.
 */
#include "procedures/guide_tree.h"

#include <stdexcept>

namespace host::guide {

// Fields are positional: name, text set, question, options, lines, verdicts, normality. Trailing
// ones left out keep their defaults, but a page with verdicts must still write 0 and {} before
// them, and its empty options are what make it a verdict page. AideB22 thus offers regression as
// choice 1, spearman as 2 and, through its final 8, normality as 3. An option with two entries,
// such as {3, 4}, is still one choice printed on two lines.
std::vector<Page> pages(const Library& t) {
    return {
        {"Aide1", ZTK_BIND(t, Aide1), 2, {{{3}, "AideA1"}, {{4}, "AideB1"}, {{5}, "AideC1"}}},
        {"AideA1", ZTK_BIND(t, AideA1), 2, {{{3}, "AideA21"}, {{4}, "AideA22"}}},
        {"AideB1", ZTK_BIND(t, AideB1), 2, {{{3}, "AideB21"}, {{4}, "AideB22"}, {{5}, "AideB23"}, {{6}, "AideB24"}}},
        {"AideC1", ZTK_BIND(t, AideC1), 0, {}, {2, 3, 4}, {{7, "count", ""}}},
        {"AideA21", ZTK_BIND(t, AideA21), 0, {{{2}, "AideA31"}, {{3, 4}, "AideA32"}}},
        {"AideA22", ZTK_BIND(t, AideA22), 0, {}, {2}, {{3, "chi2", ""}}},
        {"AideA31", ZTK_BIND(t, AideA31), 0, {}, {2}, {{3, "distributions", ""}}},
        {"AideA32", ZTK_BIND(t, AideA32), 0, {}, {2}, {{3, "kappa", ""}}},
        {"AideB21", ZTK_BIND(t, AideB21), 2,
         {{{3}, "AideB31"}, {{4}, "AideB32"}, {{5}, "AideB33"}, {{6}, "AideB34"}, {{7}, "AideB35"}}},
        {"AideB22", ZTK_BIND(t, AideB22), 0, {}, {2}, {{3, "regression", ""}, {4, "spearman", ""}}, 8},
        {"AideB23", ZTK_BIND(t, AideB23), 0, {}, {2}, {{3, "regression", ""}, {4, "mregression", ""}}},
        {"AideB24", ZTK_BIND(t, AideB24), 0, {}, {2}, {{3, "ancova", ""}}},
        {"AideB31", ZTK_BIND(t, AideB31), 0, {}, {2}, {{3, "mean", ""}}},
        {"AideB32", ZTK_BIND(t, AideB32), 2, {{{3}, "AideB321"}, {{4}, "AideB322"}}},
        {"AideB33", ZTK_BIND(t, AideB33), 0, {{{2}, "AideB331"}, {{3, 4}, "AideB332"}}},
        {"AideB34", ZTK_BIND(t, AideB34), 0, {{{2}, "AideB341"}, {{3, 4}, "AideB342"}}},
        {"AideB35", ZTK_BIND(t, AideB35), 0, {{{2}, "AideB351"}, {{3, 4}, "AideB352"}}},
        {"AideB321", ZTK_BIND(t, AideB321), 0, {}, {2}, {{3, "ttest", ""}, {4, "mannwhitney", ""}}, 8},
        {"AideB322", ZTK_BIND(t, AideB322), 0, {}, {2}, {{3, "ancova", ""}}},
        {"AideB331", ZTK_BIND(t, AideB331), 0, {}, {2}, {{3, "paired", ""}, {4, "wilcoxon", ""}}, 8},
        {"AideB332", ZTK_BIND(t, AideB332), 0, {}, {2}, {{3, "agreement", ""}}},
        {"AideB341", ZTK_BIND(t, AideB341), 2, {{{3}, "AideB3411"}, {{4}, "AideB3412"}}},
        {"AideB342", ZTK_BIND(t, AideB342), 0, {}, {2}, {{3, "anova2", "--layout independent"}}},
        {"AideB3411", ZTK_BIND(t, AideB3411), 0, {}, {2}, {{3, "anova", ""}, {4, "kruskal", ""}}, 8},
        {"AideB3412", ZTK_BIND(t, AideB3412), 0, {}, {2}, {{3, "ancova", ""}}},
        {"AideB351", ZTK_BIND(t, AideB351), 0, {}, {2}, {{3, "anova", "--repeated"}, {4, "friedman", ""}}, 8},
        {"AideB352", ZTK_BIND(t, AideB352), 0, {}, {2}, {{3, "anova2", "--layout same-subjects"}}},
    };
}

// Builds the whole table on each call and returns a copy of the match, which stays valid once the
// table is gone because its names point to string literals.
Page pageNamed(const Library& texts, const std::string& name) {
    for (Page& p : pages(texts))
        if (name == p.name) return p;
    // Names come from the tree's own links or the starting Aide1, not from user input, hence a
    // logic error: every option's target needs a page spelled the same.
    throw std::logic_error("wizard page " + name + " is not in the tree");
}

}  // namespace host::guide
