/*
 * Builds the factor tables in memory, row by row, and hands each to the Report in a single call.
 * Row 0 holds the heads shown to the reader, while a separate list holds the column keys, so
 * heads, keys and cells must agree in number and order. Eigenvalues pass through inertiaPercents
 * before they are printed.
 */
#include "procedures/factor_tables.h"

namespace host {

// Two passes: the sum first, then each value over it, so {3, 1} gives 75 and 25. The sum must not
// be 0; an empty list gives an empty result.
std::vector<double> inertiaPercents(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    std::vector<double> shares;
    for (double v : values) shares.push_back(100 * v / total);
    return shares;
}

void printEigenvalues(Report& sheet, const std::string& key, const std::string& title, const std::vector<std::string>& heads,
                      const std::vector<double>& values) {
    std::vector<Row> rows{Row(heads.begin(), heads.end())};
    const std::vector<double> shares = inertiaPercents(values);
    double cumulated = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Adds the shares as computed, not as printed, so the last row reaches 100 up to
        // floating-point error.
        cumulated += shares[k];
        rows.push_back({whole(static_cast<int64_t>(k + 1)), exact(values[k]), num(shares[k]), num(cumulated)});
    }
    sheet.table(key, title, {"factor", "eigenvalue", "inertia_percent", "cumulative_percent"}, rows);
}

void printFactorBlock(Report& sheet, const std::string& key, const std::string& title, const std::string& elementHead,
                      const std::string& factorHead, const std::vector<std::string>& names, int factors,
                      const std::function<double(int k, int i)>& cell, bool percent) {
    std::vector<Row> rows{{elementHead}};
    std::vector<std::string> columns{"name"};
    // Head and key are added together to keep them aligned; both number the factors from 1 while k
    // starts at 0.
    for (int k = 0; k < factors; ++k) {
        rows[0].push_back(factorHead + std::to_string(k + 1));
        columns.push_back(indexedKey("f", static_cast<std::size_t>(k)));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        Row line{names[i]};
        for (int k = 0; k < factors; ++k) {
            // The factor comes first and the element second, both from 0, although the table has
            // elements as rows.
            const double v = cell(k, static_cast<int>(i));
            line.push_back(percent ? num(100 * v) : exact(v));
        }
        rows.push_back(std::move(line));
    }
    sheet.table(key, title, columns, rows);
}

std::string indexedKey(const char* stem, std::size_t k) {
    // Appended rather than stem + ..., which GCC 12 wrongly warns about (-Wrestrict).
    std::string key = stem;
    key += std::to_string(k + 1);
    return key;
}

std::vector<std::string> numbered(std::size_t n) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= n; ++i) names.push_back(std::to_string(i));
    return names;
}

}  // namespace host
