// Crossing of two qualitative columns: the host groups the rows by the label of the
// first column, hands each group to ZTKBase as one table and lets it count them.
#include "messages.h"
#include "procedures/crossing.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "errors.h"
#include "sheet/text_layout.h"

namespace host {
namespace {

constexpr std::size_t kLongestLabel = 49;  // a label slot of the library holds 49 bytes

// The position of each label in `order`, adding the labels met for the first time.
std::size_t indexOf(const std::string& label, std::map<std::string, std::size_t>& seen,
                    std::vector<std::string>& order) {
    const auto [at, added] = seen.emplace(label, order.size());
    if (added) order.push_back(label);
    return at->second;
}

}  // namespace

std::pair<std::string, std::string> columnsOption(const Options& options) {
    // The declaration of --columns holds it to two names.
    const std::vector<std::string> names = namesIn(options.value("--columns"));
    return {names.at(0), names.at(1)};
}

Contingency crossColumns(const Library& base, const Table& table, const std::string& rowColumn,
                         const std::string& modalityColumn) {
    const Column& first = columnNamed(table, rowColumn);
    const Column& second = columnNamed(table, modalityColumn);
    Contingency c{rowColumn, modalityColumn, {}, {}, {}};
    std::map<std::string, std::size_t> rowSeen, modalitySeen;
    std::vector<std::vector<std::string>> labels;  // the modality label of each observation, by table
    for (std::size_t r = 0; r < first.cells.size(); ++r) {
        const std::string& rowLabel = first.cells[r];
        const std::string& label = second.cells[r];
        if (rowLabel.empty() || label.empty()) continue;
        for (const std::string* l : {&rowLabel, &label})
            if (l->size() > kLongestLabel) throw std::runtime_error(say(msg::kLabelTooLong, {*l}));
        const std::size_t t = indexOf(rowLabel, rowSeen, c.rows);
        if (t == labels.size()) labels.emplace_back();
        labels[t].push_back(label);
        indexOf(label, modalitySeen, c.modalities);
    }
    if (c.rows.size() < 2 || c.modalities.size() < 2)
        throw std::runtime_error(say(msg::kTwoLabelsEach, {rowColumn, modalityColumn}));

    const auto initDataQ = ZTK_BIND(base, InitDataQ);
    const auto initTabQ = ZTK_BIND(base, InitTabQ);
    const auto initMod = ZTK_BIND(base, InitMod);
    const auto initTabMod = ZTK_BIND(base, InitTabMod);
    const auto clEO = ZTK_BIND(base, ClEO);
    const auto m = static_cast<int32_t>(c.modalities.size());
    for (std::size_t t = 0; t < labels.size(); ++t) {
        int32_t flag = 0;
        const auto n = static_cast<int32_t>(labels[t].size());
        if (initDataQ(n, m, t == 0 ? 0 : 1, &flag) != n)
            throw std::runtime_error(say(msg::kTableOfRefused, {c.rows[t]}));
        for (int32_t s = 0; s < n; ++s)
            initTabQ(labels[t][static_cast<std::size_t>(s)].c_str(), s, static_cast<int32_t>(t));
    }
    initMod(m, 0);
    for (int32_t j = 0; j < m; ++j) initTabMod(c.modalities[static_cast<std::size_t>(j)].c_str(), j, 0);
    for (std::size_t t = 0; t < labels.size(); ++t) {
        c.observed.emplace_back(c.modalities.size());
        clEO(c.observed.back().data(), static_cast<int32_t>(t));
    }
    return c;
}

}  // namespace host
