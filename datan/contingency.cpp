// Frequencies, masses and chi-square profiles of a contingency table.
#include "contingency.h"

#include <cmath>

#include "loaders.h"

namespace datan {

std::optional<Contingency> readContingency(int32_t first, int32_t count) {
    const int32_t l = count < 0 ? columnCount() - first : count;
    const int32_t n = column(first)->n;
    if (first < 0 || l <= 0 || n <= 0 || first > columnCount() - l) return std::nullopt;
    Contingency t{core::Matrix(n, l), std::vector<double>(static_cast<std::size_t>(n), 0.0),
                  std::vector<double>(static_cast<std::size_t>(l), 0.0)};
    double total = 0;
    for (int32_t j = 0; j < l; ++j) {
        const Sample* s = column(first + j);
        if (s->n != n || s->entered.size() != static_cast<std::size_t>(n)) return std::nullopt;
        for (int32_t i = 0; i < n; ++i) {
            const double x = s->entered[static_cast<std::size_t>(i)];
            if (x < 0) return std::nullopt;
            t.f(i, j) = x;
            t.c[static_cast<std::size_t>(j)] += x;
            total += x;
        }
    }
    if (!(total > 0) || !std::isfinite(total)) return std::nullopt;
    for (double& x : t.f.data) x /= total;
    for (double& x : t.c) x /= total;
    for (int32_t j = 0; j < l; ++j)
        for (int32_t i = 0; i < n; ++i) t.r[static_cast<std::size_t>(i)] += t.f(i, j);
    return t;
}

namespace {
// Profiles of the rows (n x l) or of the columns (l x n): f_ij over the element's own
// mass and the root of the other's; 0 where a mass is 0.
core::Matrix profiles(const Contingency& t, bool rows) {
    core::Matrix p = rows ? core::Matrix(t.f.rows, t.f.cols) : core::Matrix(t.f.cols, t.f.rows);
    for (int32_t j = 0; j < t.f.cols; ++j)
        for (int32_t i = 0; i < t.f.rows; ++i) {
            const double r = t.r[static_cast<std::size_t>(i)], c = t.c[static_cast<std::size_t>(j)];
            const double v = r > 0 && c > 0 ? t.f(i, j) / (rows ? r * std::sqrt(c) : c * std::sqrt(r)) : 0.0;
            (rows ? p(i, j) : p(j, i)) = v;
        }
    return p;
}
}  // namespace

core::Matrix rowProfiles(const Contingency& t) { return profiles(t, true); }

core::Matrix columnProfiles(const Contingency& t) { return profiles(t, false); }

}  // namespace datan
