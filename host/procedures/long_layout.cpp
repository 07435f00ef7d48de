/*
 * Turns a data table into named series for tests that compare groups, whichever of two layouts the
 * options select. The options are checked before the file is read, so a usage error comes ahead of
 * any data error. The side-by-side layout goes straight to numericColumns and returns; the long
 * one is regrouped row by row, by independentGroups or by pairedSeries, and its group count is
 * then tested against the caller's bounds. Both regrouping functions number labels through Order,
 * whose indexes double as positions in the series they build.
 */
#include "procedures/long_layout.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "errors.h"
#include "io/csv.h"
#include "messages.h"
#include "sheet/notes.h"

namespace host {
namespace {

// The tests build on one another: past the first, --columns excludes the three long options, and
// past the second, a run without --columns has --value or --groups. Reordering them changes which
// message a wrong combination gets; --subjects alone, for example, reports that no layout was
// given.
void checkLayoutOptions(const Options& options, Design design) {
    const bool wide = options.has("--columns");
    const bool value = options.has("--value"), groups = options.has("--groups"), subjects = options.has("--subjects");
    if (wide && (value || groups || subjects)) throw UsageError(msg::kBothLayouts);
    if (!wide && !value && !groups) throw UsageError(msg::kNoLayout);
    if (value != groups) throw UsageError(msg::kValueWithGroups);
    if (subjects && design == Design::independent) throw UsageError(msg::kSubjectsForPaired);
    if (!wide && !subjects && design == Design::paired) throw UsageError(msg::kPairedNeedSubjects);
}

// The index of each label in order of first appearance.
struct Order {
    std::vector<std::string> names;
    std::map<std::string, std::size_t> at;
    // The map finds a label's index while names keeps the order of arrival. names.size() is read
    // before the label is added, so a new label takes the next free index: B, A, B give 0, 1, 0.
    std::size_t of(const std::string& label) {
        const auto [it, added] = at.emplace(label, names.size());
        if (added) names.push_back(label);
        return it->second;
    }
};

ComparedSeries independentGroups(const Table& table, const Column& value, const Column& groups, Report& notes) {
    Order labels;
    ComparedSeries r;
    std::size_t dropped = 0;
    const std::size_t rows = filledRows({&value, &groups});
    for (std::size_t i = 0; i < rows; ++i) {
        const std::optional<double> x = i < value.cells.size() ? numberIn(value.cells[i], table.separator) : std::nullopt;
        const std::string label = i < groups.cells.size() ? groups.cells[i] : "";
        // Tested before labels.of is called, so a label whose rows all lack a number never becomes
        // an empty group.
        if (!x.has_value() || label.empty()) {
            ++dropped;
            continue;
        }
        const double measure = x.value();
        const std::size_t g = labels.of(label);
        // Indexes are handed out one by one and each new one gets its series at once, so g is at
        // most series.size(), and equality means a label just met.
        if (g == r.series.size()) r.series.emplace_back();
        r.series[g].push_back(measure);
    }
    if (dropped > 0) notes.note(say(msg::kRowsWithoutMeasure, {std::to_string(dropped), value.name, groups.name}));
    r.names = labels.names;
    return r;
}

// Works in two passes: the rows fill a table of subjects by series, then the complete subjects are
// copied out series by series. Completeness can't be judged earlier, since the last row may still
// bring a new label.
ComparedSeries pairedSeries(const Table& table, const Column& value, const Column& groups, const Column& subjects,
                            Report& notes) {
    Order labels, people;
    // [subject][series], NaN where the subject has no measure (the cells read are finite).
    const double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::vector<double>> measure;
    std::size_t dropped = 0;
    const std::size_t rows = filledRows({&value, &groups, &subjects});
    const auto cell = [](const Column& c, std::size_t i) { return i < c.cells.size() ? c.cells[i] : std::string(); };
    for (std::size_t i = 0; i < rows; ++i) {
        const std::optional<double> x = numberIn(cell(value, i), table.separator);
        const std::string label = cell(groups, i), who = cell(subjects, i);
        if (!x.has_value() || label.empty() || who.empty()) {
            ++dropped;
            continue;
        }
        const std::size_t g = labels.of(label), s = people.of(who);
        if (s == measure.size()) measure.emplace_back();
        // A subject's row grows only as far as the label in hand: a first measure at g = 2 makes
        // three cells, the first two NaN.
        if (measure[s].size() <= g) measure[s].resize(g + 1, none);
        // NaN marks a free cell, so a number already there means a second measure, refused even
        // when both are equal.
        if (!std::isnan(measure[s][g])) throw std::runtime_error(say(msg::kMeasuredTwice, {who, label, groups.name}));
        measure[s][g] = x.value();
    }
    noteSkippedRows(notes, dropped, {value.name, groups.name, subjects.name});
    ComparedSeries r{labels.names, std::vector<std::vector<double>>(labels.names.size())};
    std::size_t incomplete = 0;
    for (auto& m : measure) {
        // A subject last seen before the final label appeared has a short row; padding it makes
        // the missing series show up as NaN in the test below.
        m.resize(labels.names.size(), none);
        bool complete = true;
        for (double x : m) complete = complete && !std::isnan(x);
        if (!complete) {
            ++incomplete;
            continue;
        }
        // One value goes to each series per subject, which keeps position i the same subject in
        // all of them.
        for (std::size_t g = 0; g < m.size(); ++g) r.series[g].push_back(m[g]);
    }
    if (incomplete > 0) notes.note(say(msg::kIncompleteSubjects, {std::to_string(incomplete), subjects.name}));
    return r;
}

}  // namespace

bool readsLongLayout(const Options& options) { return options.has("--value"); }

ComparedSeries readComparedSeries(Run& run, Design design, std::size_t least, std::size_t most) {
    const Options& options = run.options;
    checkLayoutOptions(options, design);
    const Table table = run.readCsv(options.file());
    if (!readsLongLayout(options)) {
        const std::string columns = options.value("--columns");
        return {namesIn(columns), numericColumns(table, columns, run.sheet, design == Design::paired)};
    }
    const Column& value = columnNamed(table, options.value("--value"));
    const Column& groups = columnNamed(table, options.value("--groups"));
    ComparedSeries r = design == Design::paired
                           ? pairedSeries(table, value, groups, columnNamed(table, options.value("--subjects")), run.sheet)
                           : independentGroups(table, value, groups, run.sheet);
    const std::size_t k = r.names.size();
    // With least 2 and most 2, three labels are refused; with most 0 only the lower bound counts.
    if (k < least || (most > 0 && k > most)) {
        const std::string wanted = most == least ? std::to_string(least) : say(msg::kAtLeast, {std::to_string(least)});
        throw std::runtime_error(say(msg::kGroupCount, {groups.name, std::to_string(k), wanted}));
    }
    // Paired series all have the same length, so the first one being empty means that no subject
    // was complete.
    if (design == Design::paired && !r.series.empty() && r.series[0].empty())
        throw std::runtime_error(say(msg::kNoCompleteSubject, {options.value("--subjects")}));
    return r;
}

}  // namespace host
