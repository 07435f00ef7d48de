/*
 * Moves series and labels into numbered positions of a statistics library and prepares survival
 * data for it. survivalGroups splits the table rows into one list of times and one of states per
 * group; kaplanMeierTables then loads group g at position g and has the library build its table
 * there. The loaded data stays on the library's side, so each position must be filled before
 * anything is asked of it. Refused values and overlong labels end in a runtime_error.
 */
#include "messages.h"
#include "procedures/med_series.h"

#include <stdexcept>

#include "sheet/text_layout.h"
#include "sheet/notes.h"
#include "verdicts/markers.h"

namespace host {
namespace {
// The limit counts bytes, not characters: in UTF-8, 25 letters é take 50 bytes and are refused.
constexpr std::size_t kLabelBytes = 49;

void checkLabel(const std::string& label) {
    if (label.size() > kLabelBytes)
        throw std::runtime_error(say(msg::kLabelTooLong, {label}));
}
}  // namespace

// The library returns how many values it took; anything but n is an error, so a partly loaded
// sample is never used.
void loadMedValues(const Library& med, const std::vector<double>& values, int32_t position) {
    const auto initData = ZTK_BIND(med, Med_InitData);
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(values.size());
    if (initData(values.data(), n, position, &flag) != n)
        throw std::runtime_error(say(msg::kMedRefusedValues, {std::to_string(n)}));
}

// The table is sized first, then filled by index from 0. Labels are checked one at a time as they
// are sent, so after an error the position may hold only the first of them.
void loadMedLabels(const Library& med, const std::vector<std::string>& labels, int32_t position) {
    const auto initDataQ = ZTK_BIND(med, Med_InitDataQ);
    const auto initTabQ = ZTK_BIND(med, Med_InitTabQ);
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(labels.size());
    if (initDataQ(n, 2, position, &flag) != n)
        throw std::runtime_error(say(msg::kMedRefusedLabels, {std::to_string(n)}));
    for (int32_t i = 0; i < n; ++i) {
        checkLabel(labels[static_cast<std::size_t>(i)]);
        initTabQ(labels[static_cast<std::size_t>(i)].c_str(), i, position);
    }
}

void loadMedList(const Library& med, const std::vector<std::string>& labels, int32_t position) {
    const auto initMod = ZTK_BIND(med, Med_InitMod);
    const auto initTabMod = ZTK_BIND(med, Med_InitTabMod);
    initMod(static_cast<int32_t>(labels.size()), position);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        checkLabel(labels[i]);
        initTabMod(labels[i].c_str(), static_cast<int32_t>(i), position);
    }
}

SurvivalGroups survivalGroups(Report& sheet, const Table& table, const std::string& time, const std::string& status,
                              const std::string& group) {
    const Column& times = columnNamed(table, time);
    const Column& states = columnNamed(table, status);
    // A null pointer means that no group column was asked for, and each subject then falls into
    // the single group "Tous". The pointer refers into table, which must outlive the loop.
    const Column* groups = group.empty() ? nullptr : &columnNamed(table, group);
    SurvivalGroups out;
    std::size_t skipped = 0;
    for (std::size_t r = 0; r < times.cells.size() && r < states.cells.size(); ++r) {
        const auto t = numberIn(times.cells[r], table.separator);
        const std::string& s = states.cells[r];
        const std::string g = groups == nullptr ? "Tous" : r < groups->cells.size() ? groups->cells[r] : "";
        // The text NA counts as missing for a status or a group, in capitals only. A group column
        // shorter than the others reads as empty and drops the row too.
        if (!t || s.empty() || g.empty() || s == "NA" || g == "NA") {
            // A row left wholly blank is no subject.
            skipped += times.cells[r].empty() && s.empty() && (groups == nullptr || g.empty()) ? 0 : 1;
            continue;
        }
        // A search that runs to the end means a new group. Its name, times and states are added
        // together so that index k fits all three lists: groups B, A, B go to 0, 1, 0.
        std::size_t k = 0;
        while (k < out.names.size() && out.names[k] != g) ++k;
        if (k == out.names.size()) {
            out.names.push_back(g);
            out.times.emplace_back();
            out.states.emplace_back();
        }
        out.times[k].push_back(*t);
        out.states[k].push_back(s);
    }
    std::vector<std::string> used{time, status};
    if (groups != nullptr) used.push_back(group);
    noteSkippedRows(sheet, skipped, used);
    // A group exists only once a row has been kept for it, so the caller gets at least one group
    // and none that is empty.
    if (out.names.empty()) throw std::runtime_error(msg::kNoTimeAndStatus);
    return out;
}

std::vector<int32_t> kaplanMeierTables(const Library& med, const SurvivalGroups& groups, const std::string& event) {
    const auto retND = ZTK_BIND(med, Med_RetND);
    const auto clSurKap = ZTK_BIND(med, Med_ClSurKap);
    std::vector<int32_t> rows;
    for (std::size_t g = 0; g < groups.names.size(); ++g) {
        const auto k = static_cast<int32_t>(g);
        loadMedValues(med, groups.times[g], k);
        loadMedLabels(med, groups.states[g], k);
        // The count is taken from the states just loaded at k and handed on to clSurKap, so the
        // order of these calls matters. It is also the row count returned for the group.
        const int32_t events = retND(event.c_str(), k);
        clSurKap(event.c_str(), events, k);
        rows.push_back(events);
    }
    return rows;
}

// The marker is matched exactly: 9999.0 gives the words, while 9998.9 is printed as a number.
std::string orUndefined(double value) { return value == ZTK_UNDEFINED_RATIO ? "non défini" : number(value); }


}  // namespace host
