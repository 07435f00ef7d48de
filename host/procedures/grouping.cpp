/*
 * Splits table rows into labelled groups in a single pass: the columns are looked up by name, then
 * each row is tested and appended to its label's group.
 */
#include "messages.h"
#include "procedures/grouping.h"

#include <map>
#include <stdexcept>

namespace host {

std::vector<LabelledGroup> groupedColumns(const Table& table, const std::string& names, const std::string& labels) {
    std::vector<const Column*> chosen;
    for (const std::string& name : namesIn(names)) chosen.push_back(&columnNamed(table, name));
    const Column& labelColumn = columnNamed(table, labels);
    std::vector<LabelledGroup> groups;
    std::map<std::string, std::size_t> position;
    std::vector<double> row(chosen.size());
    for (std::size_t r = 0; r < labelColumn.cells.size(); ++r) {
        const std::string& label = labelColumn.cells[r];
        if (label.empty()) continue;
        // Tested before the label is registered, so a label whose rows are all incomplete gets no
        // group.
        if (!rowNumbers(chosen, r, table.separator, row)) continue;
        // An already known label keeps its index: labels B, A, B go to groups 0, 1, 0.
        const auto [at, added] = position.emplace(label, groups.size());
        if (added) groups.push_back({label, std::vector<std::vector<double>>(chosen.size())});
        for (std::size_t c = 0; c < chosen.size(); ++c) groups[at->second].columns[c].push_back(row[c]);
    }
    if (groups.empty()) throw std::runtime_error(msg::kNoCompleteGroupRow);
    return groups;
}

}  // namespace host
