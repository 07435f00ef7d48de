/*
 * Builds text tables for factor results and hands them to printGrid, which aligns and prints them.
 * In each table the first row holds the headings, and values are formatted before they enter the
 * grid. Factors are numbered from 1 on the sheet but from 0 in the code.
 */
#include "factors.h"

namespace host {

void printEigenvalues(const std::string& title, const std::vector<std::string>& heads,
                      const std::vector<double>& values) {
    // The sum must be complete before the first line, since each share divides by it. Values 3 and
    // 1 give shares 75 and 25, cumulated 75 and 100.
    double total = 0;
    for (double v : values) total += v;
    Grid lines{heads};
    double cumulated = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        cumulated += values[k];
        lines.push_back({std::to_string(k + 1), precise(values[k]), number(100 * values[k] / total),
                         number(100 * cumulated / total)});
    }
    printGrid(title, lines);
}

void printFactorBlock(const std::string& title, const std::string& elementHead, const std::string& factorHead,
                      const std::vector<std::string>& names, int factors,
                      const std::function<double(int k, int i)>& cell, bool percent) {
    Grid lines{{elementHead}};
    for (int k = 0; k < factors; ++k) lines[0].push_back(factorHead + std::to_string(k + 1));
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<std::string> line{names[i]};
        for (int k = 0; k < factors; ++k) {
            // The callback takes the factor first and the element second, the reverse of the
            // table's row and column order.
            const double v = cell(k, static_cast<int>(i));
            line.push_back(percent ? number(100 * v) : precise(v));
        }
        lines.push_back(std::move(line));
    }
    printGrid(title, lines);
}

// Supplies names for elements that have none; 0 gives an empty list.
std::vector<std::string> numbered(std::size_t n) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= n; ++i) names.push_back(std::to_string(i));
    return names;
}

}  // namespace host
