/*
 * Passes vectors to the library one after another and checks the count it returns; loadSeries only
 * gathers pointers and delegates to loadSeriesAt. An empty list makes no library call.
 */
#include "messages.h"
#include "procedures/series.h"

#include <cstdint>
#include <stdexcept>

namespace host {

void loadSeriesAt(const Library& base, const std::vector<const std::vector<double>*>& series) {
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    for (std::size_t j = 0; j < series.size(); ++j) {
        if (series[j]->size() > INT32_MAX) throw std::runtime_error(msg::kSeriesTooLong);
        const auto n = static_cast<int32_t>(series[j]->size());
        // A throw here leaves the earlier series already handed over; nothing in this function
        // takes them back.
        if (initData(series[j]->data(), n, j == 0 ? 0 : 1, &flag) != n) throw std::runtime_error(msg::kSeriesRefused);
    }
}

void loadSeries(const Library& base, const std::vector<std::vector<double>>& series) {
    std::vector<const std::vector<double>*> all;
    for (const auto& s : series) all.push_back(&s);
    loadSeriesAt(base, all);
}

}  // namespace host
