// Tables shared by the multivariate sheets: the eigenvalues with their shares of
// inertia, and one block per measure (coordinates, contributions, cos²) with a column
// per factor. Both go to the sheet of the run as tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sheet/document.h"

namespace host {

// heads: "Facteur", "Valeur propre", "% d'inertie", "% d'inertie cumulée"; json
// columns factor, eigenvalue, inertia_percent, cumulative_percent.
void printEigenvalues(Report& sheet, const std::string& key, const std::string& title, const std::vector<std::string>& heads,
                      const std::vector<double>& values);

// The share of inertia of each eigenvalue, in percent.
std::vector<double> inertiaPercents(const std::vector<double>& values);

// One line per element: its name, then cell(k, i) for the factors k = 0 ... factors - 1;
// percent multiplies the cells by 100. Json columns: name, f1, f2, ...
void printFactorBlock(Report& sheet, const std::string& key, const std::string& title, const std::string& elementHead,
                      const std::string& factorHead, const std::vector<std::string>& names, int factors,
                      const std::function<double(int k, int i)>& cell, bool percent = false);

// A json key numbered from 1: indexedKey("f", 0) is "f1".
std::string indexedKey(const char* stem, std::size_t k);

// "1", "2", ... n.
std::vector<std::string> numbered(std::size_t n);

}  // namespace host
