// R's data sets as the bundled examples hold them, and their loading into the module
// the way the host does it: explanatory series, then the 0/1 response table.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ZTKBase.h"

namespace logistic_test {

using Columns = std::map<std::string, std::vector<double>>;

// The numeric columns of an example CSV (text columns are read as 0).
inline Columns readExample(const std::string& name) {
    std::ifstream file(std::string(ZTK_EXAMPLES_DIR) + "/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::string line;
    std::getline(file, line);
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string cell; std::getline(header, cell, ',');) names.push_back(cell);
    Columns columns;
    while (std::getline(file, line)) {
        std::stringstream row(line);
        std::size_t j = 0;
        for (std::string cell; std::getline(row, cell, ','); ++j) columns[names.at(j)].push_back(std::atof(cell.c_str()));
    }
    return columns;
}

// Loads xs as quantitative series and y as the response labels "0" / "1".
inline void loadModel(const std::vector<std::vector<double>>& xs, const std::vector<int>& y) {
    int32_t flag = 0;
    const auto n = static_cast<int32_t>(y.size());
    for (std::size_t j = 0; j < xs.size(); ++j)
        ASSERT_EQ(InitData_RegLog(xs[j].data(), n, j == 0 ? 0 : 1, &flag), n);
    ASSERT_EQ(InitDataQ_RegLog(n, 2, 0, &flag), n);
    for (int32_t i = 0; i < n; ++i) InitTabQ(std::to_string(y[static_cast<std::size_t>(i)]).c_str(), i, 0);
    InitMod(2, 0);
    InitTabMod("0", 0, 0);
    InitTabMod("1", 1, 0);
}

inline std::vector<int> codes(const std::vector<double>& v) { return {v.begin(), v.end()}; }

}  // namespace logistic_test
