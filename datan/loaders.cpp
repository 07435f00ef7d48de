// Loaders of the data-analysis library. A reset (append = 0) rebuilds the head in
// place and drops every later record, so a host running many analyses stays flat.
#include "loaders.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/label_tables.h"
#include "core/spare_arrays.h"
#include "statistics.h"

namespace datan {

bool loadColumn(std::span<const double> values, bool append, bool statistics) {
    if (values.empty() || values.size() > static_cast<std::size_t>(kSheetRows)) return false;
    for (double x : values)
        if (!std::isfinite(x)) return false;
    // A column reuses one array, its entered values.
    constexpr std::array<std::vector<double> Sample::*, 1> kArrays = {&Sample::entered};
    core::placeReusing(state().samples, state().spare.columns, kArrays, append, values.size(), [&](Sample& record) {
        if (statistics) {
            computeColumnMoments(record, values);
        } else {
            record.n = static_cast<int32_t>(values.size());
            record.entered.assign(values.begin(), values.end());
        }
    });
    return true;
}

bool loadTable(int32_t nObs, int32_t m, bool append) {
    return m > 0 && core::loadTable(state().tables, nObs, m, append);
}

bool loadModalityList(int32_t m, bool append) { return core::loadModalityList(state().modalityLists, m, append); }

bool setTableLabel(const char* label, int32_t slot, int32_t table) {
    return core::setTableLabel(state().tables, label, slot, table);
}

// Two lists only: any list but 0 names the second.
bool setModalityLabel(const char* label, int32_t slot, int32_t list) {
    return core::setModalityLabel(state().modalityLists, label, slot, list == 0 ? 0 : 1);
}

const Sample* column(int32_t i) { return core::recordAt(std::as_const(state().samples), i); }

int32_t columnCount() { return static_cast<int32_t>(state().samples.size()); }

}  // namespace datan
