/*
 * Turns one record of the library's chain into figures and sheet rows. histogramOf has to run
 * before seriesStatistics, because it gives the record the grouped data behind the skewness and
 * kurtosis; writeSeriesStatistics then needs only the filled structure, not the library.
 */
#include "procedures/series_summary.h"

#include "sheet/text_layout.h"
#include "verdicts/distribution_functions.h"

namespace host {

Histogram histogramOf(const Library& base, int32_t i) {
    const int32_t k = ZTK_BIND(base, RetK)(i);
    // Both buffers get their size from RetK before the library fills them; a negative class count
    // gives empty vectors.
    Histogram h{std::vector<double>(static_cast<std::size_t>(k > 0 ? k : 0)),
                std::vector<int32_t>(static_cast<std::size_t>(k > 0 ? k : 0))};
    ZTK_BIND(base, CalculSDBOEO)(h.bounds.data(), h.counts.data(), i);
    return h;
}

SeriesStatistics seriesStatistics(const Library& base, int32_t i, int32_t n) {
    SeriesStatistics s;
    s.n = n;
    s.min = ZTK_BIND(base, RetMin)(i);
    s.max = ZTK_BIND(base, RetMax)(i);
    s.mean = ZTK_BIND(base, RetM)(i);
    s.sd = ZTK_BIND(base, RetSd)(i);
    s.variance = ZTK_BIND(base, RetVar)(i);
    s.cv = ZTK_BIND(base, RetCV)(i);
    s.sem = ZTK_BIND(base, RetSEM)(i);
    // Leaving 2.5 % in each tail gives the 95 % interval. One value has 0 degrees of freedom, so
    // the half-width is 0 and both limits equal the mean.
    const double half = n > 1 ? studentQuantileUpper(0.025, n - 1) * s.sem : 0.0;
    s.ciLow = s.mean - half;
    s.ciHigh = s.mean + half;
    s.median = ZTK_BIND(base, RetMed)(i);
    s.q25 = ZTK_BIND(base, RetQ25)(i);
    s.q75 = ZTK_BIND(base, RetQ75)(i);
    s.skewness = ZTK_BIND(base, RetAsy)(i);
    s.kurtosis = ZTK_BIND(base, RetAp)(i);
    return s;
}

void writeSeriesStatistics(Report& sheet, const SeriesStatistics& S, const std::function<std::string(int)>& label) {
    int k = 0;
    // Each call takes the next label, so the rows must stay in label order; the separate interval
    // limits use datum and consume no label.
    const auto row = [&](const char* key, const Cell& cell) { sheet.value(key, label(k++), cell, 54); };
    row("n", whole(S.n));
    row("range", num(S.max - S.min));
    row("mean", num(S.mean));
    row("cv", num(S.cv));
    row("sem", num(S.sem));
    row("ci95", Cell(interval(S.ciLow, S.ciHigh)));
    sheet.datum("ci95_low", num(S.ciLow));
    sheet.datum("ci95_high", num(S.ciHigh));
    row("sd", num(S.sd));
    row("variance", num(S.variance));
    row("median", num(S.median));
    row("q25", num(S.q25));
    row("q75", num(S.q75));
    row("interquartile", num(S.q75 - S.q25));
    row("skewness", num(S.skewness));
    row("kurtosis", num(S.kurtosis));
}

}  // namespace host
