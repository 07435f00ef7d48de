// The summary sheet of ztk repeat.
#include "procedures/repeat_sheet.h"

#include <cmath>
#include <string_view>

#include "procedures/rank_tests.h"
#include "sheet/text_layout.h"

namespace host::repeat {
namespace {

// Heading texts sit in rows[0], and keys[c] names column c of every row, so headings, keys and
// cells have to be added in the same order.
struct Descriptive {
    std::vector<Row> rows;
    std::vector<std::string> keys;
};

// The descriptive table: the essentials before a test, every statistic of the set's
// summary for the descriptive statistics themselves.
Descriptive descriptiveTable(const SheetInput& in, const Results& results) {
    const bool full = in.kind.test == Test::kDescriptive;
    const Labels& L = in.L;
    // The key "n" is set here but its heading is not: the loop over label positions below adds it
    // first, ahead of the statistics.
    Descriptive d{{{L(kStudy), L(kGroup)}}, {"study", "group", "n"}};
    for (const char* key : {"min", "max", "range", "mean", "sd", "variance", "cv", "sem", "ci", "median", "q25", "q75",
                            "iqr", "skewness", "kurtosis"})
        if (full || std::string_view(key) == "mean" || std::string_view(key) == "sd" || std::string_view(key) == "median")
            d.keys.emplace_back(key);
    // For the full table the 16 labels after the title are n and the fifteen statistics. With the
    // two headings already set that makes 18, one for each key.
    for (int head = full ? kDescriptiveTitle + 1 : kSubjects; head <= (full ? kDescriptiveTitle + 16 : kMedian); ++head)
        d.rows[0].emplace_back(L(head));
    for (std::size_t s = 0; s < in.studies.size(); ++s)
        for (std::size_t g = 0; g < in.k; ++g) {
            const Study& study = in.studies[s];
            // The study's name goes on its first group only, so the rows below it read as one
            // block.
            Row row{g == 0 ? study.name : "", study.groups[g], whole(static_cast<int64_t>(study.series[g].size()))};
            if (const auto& t = results.described[s][g]) {
                // These fifteen values follow the order of the key list above; changing one
                // without the other would put numbers under the wrong name. The range and the
                // interquartile range are derived here, as max - min and q75 - q25.
                if (full)
                    row.insert(row.end(), {num(t->min), num(t->max), num(t->max - t->min), num(t->mean), num(t->sd),
                                           num(t->variance), num(t->cv), num(t->sem), interval(t->ciLow, t->ciHigh),
                                           num(t->median), num(t->q25), num(t->q75), num(t->q75 - t->q25),
                                           num(t->skewness), num(t->kurtosis)});
                else
                    row.insert(row.end(), {num(t->mean), num(t->sd), num(t->median)});
            } else {
                // A group without statistics is padded to the width of the heading row: in the
                // full table, 18 - 3 = 15 dashes.
                row.insert(row.end(), d.rows[0].size() - row.size(), Cell("-"));
            }
            // Study s, group g lands at row 1 + s * k + g, after the heading. writeGroup finds its
            // row by that formula, so no row may be skipped or added here.
            d.rows.push_back(std::move(row));
        }
    return d;
}

// Relies on compute having stored one list per group, which it does only for the outliers test;
// for another test beyond[s] is empty and cannot be indexed by group.
void outliersSummary(Report& sheet, const SheetInput& in, const Results& results) {
    const Labels& L = in.L;
    std::vector<Row> summary{{L(kSummaryStudy), L(kGroup), L(kOutliers)}};
    for (std::size_t s = 0; s < in.studies.size(); ++s)
        for (std::size_t g = 0; g < in.k; ++g) {
            const std::vector<double>& beyond = results.beyond[s][g];
            // One value is a number of the sheet; several are a list.
            std::string list;
            // The separator is added only once the text is non-empty, so the values 2 and 9 give
            // "2 ; 9", in the ascending order compute sorted them into.
            for (double v : beyond) list += (list.empty() ? "" : " ; ") + number(v);
            const Cell cell = beyond.size() == 1 ? num(beyond[0]) : Cell(list.empty() ? L(kNone) : list);
            summary.push_back({g == 0 ? in.studies[s].name : "", in.studies[s].groups[g], cell});
        }
    sheet.table("summary", L(kOutliersTitle), {"study", "group", "outliers"}, summary);
    sheet.line(L(kFence) + number(in.settings.fence));
    sheet.datum("fence", num(in.settings.fence));
}

// Like the outliers, the normality results exist only when that test was run, one per group. A
// group that was not tested shows a dash and the "too few" text instead of a decision.
void normalitySummary(Report& sheet, const SheetInput& in, const Results& results) {
    const Labels& L = in.L;
    std::vector<Row> summary{{L(kSummaryStudy), L(kGroup), L(kStatistic), L(kNormality)}};
    for (std::size_t s = 0; s < in.studies.size(); ++s)
        for (std::size_t g = 0; g < in.k; ++g) {
            const Normality& n = results.normality[s][g];
            summary.push_back({g == 0 ? in.studies[s].name : "", in.studies[s].groups[g],
                               n.tested ? std::string(n.test) + " = " + precise(n.statistic) : "-",
                               !n.tested ? L(kTooFew) : n.rejected ? L(kRejected) : L(kAccepted)});
        }
    sheet.table("summary", L(kNormalityTitle), {"study", "group", "statistic", "normality"}, summary);
    sheet.line(L(kNormalityNote));
}

// The row of one verdict: its conditions, statistic, p and whether the study differs,
// or "Test impossible" with its reason.
void addVerdictCells(Row& row, const Verdict& v, const SheetInput& in, bool postHoc) {
    const Labels& L = in.L;
    // Both branches add four cells, which keeps the row aligned with the conditions, statistic, p
    // and significance headings. A verdict can also be possible and still have no p: if no printed
    // table decided either, the last cell gives the reason p is undefined instead of yes or no.
    if (!v.possible())
        row.insert(row.end(), {"-", "-", Cell("-", std::nan("")), L(kImpossible) + " : " + v.impossible});
    else
        row.insert(row.end(), {L(v.conditionsMet ? kMet : kNotMet), v.statistic, pCell(v.p),
                               !v.p.defined() && !v.tableRejects ? L(kImpossible) + " : " + v.p.reason
                                                                 : L(significant(v, in.settings.alpha) ? kYes : kNo)});
    if (postHoc) row.emplace_back(v.possible() ? v.postHoc : "-");
}

// Tests whether a table was consulted, not whether it rejected: a tableRejects holding false
// counts too, as does a Newman-Keuls comparison after an analysis of variance.
bool decidedByTable(const Results& results) {
    for (const auto& study : results.verdicts)
        for (const Verdict& v : study)
            if (v.tableRejects.has_value() || v.postHocFromTable) return true;
    return false;
}

// Headings, keys and cells are extended under the same two conditions, perGroup and postHoc, and
// have to stay in step.
void verdictSummary(Report& sheet, const SheetInput& in, const Results& results) {
    const Labels& L = in.L;
    const bool perGroup = in.kind.test == Test::kMean;
    const bool postHoc = in.kind.test == Test::kAnova || in.kind.test == Test::kAnovaRepeated;
    std::vector<Row> summary{{L(kSummaryStudy)}};
    std::vector<std::string> keys{"study"};
    if (perGroup) {
        summary[0].emplace_back(L(kGroup));
        keys.emplace_back("group");
    }
    for (int head : {kConditions, kStatistic, kP, kSignificant}) summary[0].emplace_back(L(head));
    keys.insert(keys.end(), {"conditions", "statistic", "p", "significant"});
    if (postHoc) {
        summary[0].emplace_back(L(kPostHoc));
        keys.emplace_back("post_hoc");
    }
    // The mean test holds one verdict per group and the other tests one per study, so the inner
    // loop runs over the verdicts, not over k.
    for (std::size_t s = 0; s < in.studies.size(); ++s)
        for (std::size_t g = 0; g < results.verdicts[s].size(); ++g) {
            Row row{perGroup && g > 0 ? "" : in.studies[s].name};
            if (perGroup) row.emplace_back(in.studies[s].groups[g]);
            addVerdictCells(row, results.verdicts[s][g], in, postHoc);
            summary.push_back(std::move(row));
        }
    // For the mean test the title text is completed by the theoretical mean.
    sheet.table("summary", L(in.kind.title) + (perGroup ? number(in.mu) : std::string()), keys, summary);
    sheet.line(L(kThreshold) + number(in.settings.alpha));
    sheet.datum("alpha", num(in.settings.alpha));
    if (perGroup) sheet.datum("mu", num(in.mu));
    // The note matters only when the chosen alpha differs from the level of the tables: at 0.01, a
    // verdict taken from a table is still a 5 % decision.
    if (decidedByTable(results) && in.settings.alpha != kTableAlpha) sheet.line(in.tablesKeepDefault);
}

// The json entries of a verdict, in the section of its study (or of its group).
void writeVerdict(Report& sheet, const Verdict& v, double alpha, bool postHoc) {
    // An impossible verdict writes its reason and stops, so the entries below appear only for a
    // test that was run.
    sheet.flag("possible", v.possible());
    if (!v.possible()) {
        sheet.datum("reason", v.impossible);
        return;
    }
    sheet.flag("conditions_met", v.conditionsMet);
    sheet.datum("statistic", v.statistic);
    for (const auto& [key, value] : v.values) sheet.datum(key, exact(value));
    sheet.datum("p", pCell(v.p));
    if (!v.p.defined()) sheet.datum("p_reason", v.p.reason);
    sheet.flag("from_table", v.tableRejects.has_value());
    // The optional is tested for presence, so a table that did not reject still writes false. With
    // neither a p nor a table, the key is kept with an empty cell, since false would claim a
    // decision.
    if (v.p.defined() || v.tableRejects)
        sheet.flag("significant", significant(v, alpha));
    else
        sheet.datum("significant", Cell("", std::nan("")));
    if (postHoc) sheet.datum("post_hoc", v.postHoc);
}

// Writes one group's entry, reusing the cells of the descriptive table so that both show the same
// figures.
void writeGroup(Report& sheet, const SheetInput& in, const Results& results, const Descriptive& d, std::size_t s,
                std::size_t g) {
    const Study& study = in.studies[s];
    sheet.beginItem("groups");
    sheet.datum("name", study.groups[g]);
    sheet.datum("n", whole(static_cast<int64_t>(study.series[g].size())));
    // The cells of the descriptive row, under the keys of its columns.
    const Row& row = d.rows[1 + s * in.k + g];
    // Columns 0 to 2 are the study, the group and n, already covered by the entries above. A group
    // without statistics gets no keys here, where the table shows dashes.
    for (std::size_t c = 3; c < row.size(); ++c)
        if (results.described[s][g]) sheet.datum(d.keys[c], row[c]);
    if (in.kind.test == Test::kOutliers) {
        for (double v : results.beyond[s][g]) {
            sheet.beginItem("outliers");
            sheet.datum("value", num(v));
            sheet.end();
        }
        // The count is written even when it is 0, which tells a group without outliers from a test
        // that did not look for them.
        sheet.datum("outlier_count", whole(static_cast<int64_t>(results.beyond[s][g].size())));
    } else if (in.kind.test == Test::kNormality) {
        const Normality& n = results.normality[s][g];
        sheet.flag("tested", n.tested);
        if (n.tested) {
            sheet.datum("normality_test", std::string(n.test));
            sheet.datum("statistic", exact(n.statistic));
            sheet.flag("normal", !n.rejected);
        }
    } else if (in.kind.test == Test::kMean) {
        // The mean is the one test decided group by group, so its verdict belongs here;
        // writeStudies puts the others at study level. It has no post hoc comparison.
        writeVerdict(sheet, results.verdicts[s][g], in.settings.alpha, false);
    }
    sheet.end();
}

void writeStudies(Report& sheet, const SheetInput& in, const Results& results, const Descriptive& d) {
    const bool postHoc = in.kind.test == Test::kAnova || in.kind.test == Test::kAnovaRepeated;
    for (std::size_t s = 0; s < in.studies.size(); ++s) {
        sheet.beginItem("studies");
        sheet.datum("name", in.studies[s].name);
        if (!in.studies[s].unreadable.empty()) sheet.datum("unreadable", in.studies[s].unreadable);
        for (std::size_t g = 0; g < in.k; ++g) writeGroup(sheet, in, results, d, s, g);
        // The descriptive, outliers and normality runs leave the verdicts of a study empty, so the
        // emptiness check has to come before taking element 0.
        if (in.kind.test != Test::kMean && !results.verdicts[s].empty())
            writeVerdict(sheet, results.verdicts[s][0], in.settings.alpha, postHoc);
        sheet.end();
    }
}

}  // namespace

// The descriptive table is built once and passed on to writeStudies, which reads its rows again.
// When descriptive statistics are themselves the test, that table is the whole result and no
// summary follows.
void writeSheet(Report& sheet, const SheetInput& in, const Results& results) {
    sheet.datum("test", std::string(in.kind.name));
    sheet.flag("repeated", in.kind.repeated);
    const Descriptive d = descriptiveTable(in, results);
    const bool full = in.kind.test == Test::kDescriptive;
    sheet.table("descriptive", in.L(full ? kDescriptiveTitle : kResults), d.keys, d.rows);
    if (in.kind.test == Test::kOutliers)
        outliersSummary(sheet, in, results);
    else if (in.kind.test == Test::kNormality)
        normalitySummary(sheet, in, results);
    else if (!full)
        verdictSummary(sheet, in, results);
    writeStudies(sheet, in, results, d);
}

}  // namespace host::repeat
