// Tables shared by the multivariate sheets: the eigenvalues with their shares of
// inertia, and one block per measure (coordinates, contributions, cos²) with a column
// per factor.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "format.h"

namespace host {

// heads: "Facteur", "Valeur propre", "% d'inertie", "% d'inertie cumulée".
void printEigenvalues(const std::string& title, const std::vector<std::string>& heads,
                      const std::vector<double>& values);

// One line per element: its name, then cell(k, i) for the factors k = 0 ... factors - 1;
// percent multiplies the cells by 100.
void printFactorBlock(const std::string& title, const std::string& elementHead, const std::string& factorHead,
                      const std::vector<std::string>& names, int factors,
                      const std::function<double(int k, int i)>& cell, bool percent = false);

// "1", "2", ... n.
std::vector<std::string> numbered(std::size_t n);

}  // namespace host
