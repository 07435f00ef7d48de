// The studies of ztk repeat, cut from the columns of the file.
#include "procedures/repeat_studies.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "messages.h"

namespace host::repeat {
namespace {

// Why the columns of a study give no series, or "" when they do.
std::string unreadableBecause(const Table& table, const std::vector<std::string>& groups, bool byRow) {
    // Only the first fault is reported, in the order of the groups. A single numeric cell is
    // enough for a column to count as having numbers.
    std::vector<const Column*> columns;
    for (const std::string& g : groups) {
        const Column& column = columnNamed(table, g);
        columns.push_back(&column);
        const bool number = std::any_of(column.cells.begin(), column.cells.end(),
                                        [&](const std::string& cell) { return numberIn(cell, table.separator).has_value(); });
        if (!number) return say(msg::why::kNoNumber, {g});
    }
    // Unpaired groups may differ in length, so a number in each column is enough. Paired ones also
    // need one row complete over all the columns, and the search stops at the first.
    if (!byRow) return "";
    std::vector<double> row(columns.size());
    const std::size_t rows = filledRows(columns);
    for (std::size_t r = 0; r < rows; ++r)
        if (rowNumbers(columns, r, table.separator, row)) return "";
    return msg::why::kNoCompleteRow;
}

}  // namespace

// Needs at least one name, since the prefix starts as the first name and is then shortened against
// the others.
std::string commonPrefix(const std::vector<std::string>& names) {
    const std::string_view separators(kSeparators);
    std::string prefix = names.front();
    for (const std::string& n : names) {
        std::size_t k = 0;
        while (k < prefix.size() && k < n.size() && prefix[k] == n[k]) ++k;
        prefix.resize(k);
    }
    // Numbered groups ("drug1", "drug2") keep the whole shared part.
    bool numbered = !prefix.empty();
    // One name that ends at the prefix, or goes on with something other than a digit, makes the
    // whole set unnumbered.
    for (const std::string& n : names)
        numbered = numbered && prefix.size() < n.size() && std::isdigit(static_cast<unsigned char>(n[prefix.size()]));
    for (const std::string& n : names)
        if (!numbered && prefix.size() < n.size() && separators.find(n[prefix.size()]) == std::string_view::npos &&
            (prefix.empty() || separators.find(prefix.back()) == std::string_view::npos)) {
            // "CBT.Prewt" and "CBT.Postwt" share "CBT.P", which stops inside a word, so the cut at
            // the last separator leaves "CBT". Without a separator the prefix becomes empty.
            const std::size_t cut = prefix.find_last_of(kSeparators);
            prefix.resize(cut == std::string::npos ? 0 : cut);
            break;
        }
    while (!prefix.empty() && std::string_view(kSeparators).find(prefix.back()) != std::string_view::npos)
        prefix.pop_back();
    return prefix;
}

std::vector<Study> readStudies(const Table& table, const std::vector<std::string>& names, std::size_t k, bool byRow,
                               Report& notes, const Labels& L) {
    std::vector<Study> studies;
    // The names must come in whole blocks of k, with k at least 1, because names[s * k + g] is not
    // checked.
    for (std::size_t s = 0; s * k < names.size(); ++s) {
        Study study;
        std::string list;
        for (std::size_t g = 0; g < k; ++g) {
            study.groups.push_back(names[s * k + g]);
            list += (g ? "," : "") + study.groups.back();
        }
        // The columns are looked up by their full names, so this comes before the groups are
        // shortened below.
        study.unreadable = unreadableBecause(table, study.groups, byRow);
        if (study.unreadable.empty())
            study.series = numericColumns(table, list, notes, byRow);
        else
            study.series.assign(k, {});
        study.name = commonPrefix(study.groups);
        // A lone column is its own prefix, and groups may share nothing. Both cases take the label
        // and the study's rank, counted from 1.
        if (study.name.empty() || study.name == study.groups.front())
            study.name = L(kStudy) + " " + std::to_string(s + 1);
        else
            for (std::string& g : study.groups) {
                // "Sepal.Length.setosa" becomes "setosa". A group with nothing left after the
                // study's name keeps its full name.
                const std::size_t start = g.find_first_not_of(kSeparators, study.name.size());
                if (start != std::string::npos) g = g.substr(start);
            }
        studies.push_back(std::move(study));
    }
    return studies;
}

}  // namespace host::repeat
