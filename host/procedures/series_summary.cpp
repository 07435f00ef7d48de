#include "procedures/series_summary.h"

#include "verdicts/distribution_functions.h"

namespace host {

Histogram histogramOf(const Library& base, int32_t i) {
    const int32_t k = ZTK_BIND(base, RetK)(i);
    Histogram h{std::vector<double>(static_cast<std::size_t>(k > 0 ? k : 0)),
                std::vector<int32_t>(static_cast<std::size_t>(k > 0 ? k : 0))};
    ZTK_BIND(base, CalculSDBOEO)(h.bounds.data(), h.counts.data(), i);
    return h;
}

SeriesStatistics seriesStatistics(const Library& base, int32_t i, int32_t n) {
    const auto stat = [&](const char* name) { return base.bind<double(ZTK_CALL*)(int32_t)>(name)(i); };
    SeriesStatistics s;
    s.n = n;
    s.min = stat("RetMin");
    s.max = stat("RetMax");
    s.mean = stat("RetM");
    s.sd = stat("RetSd");
    s.variance = stat("RetVar");
    s.cv = stat("RetCV");
    s.sem = stat("RetSEM");
    const double half = n > 1 ? studentQuantileUpper(0.025, n - 1) * s.sem : 0.0;
    s.ciLow = s.mean - half;
    s.ciHigh = s.mean + half;
    s.median = stat("RetMed");
    s.q25 = stat("RetQ25");
    s.q75 = stat("RetQ75");
    s.skewness = stat("RetAsy");
    s.kurtosis = stat("RetAp");
    return s;
}

}  // namespace host
