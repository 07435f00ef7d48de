// Every test starts from a freshly loaded ZTKMed, as a host's new analysis would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../case_name.h"
#include "ZTKMed.h"
#include "state.h"

// The Med_ exports keep samples, tables and lists in one shared state between calls, so SetUp
// resets it before each test. The loaders are static so that plain helper functions can call them
// as MedTest::loadGroup.
class MedTest : public ::testing::Test {
public:
    void SetUp() override { med::resetState(); }

    static int32_t loadValues(const std::vector<double>& values, int32_t position) {
        // Starts nonzero so that the check for 0 proves the call wrote the flag.
        int32_t flag = 7;
        const int32_t n = Med_InitData(values.data(), static_cast<int32_t>(values.size()), position, &flag);
        EXPECT_EQ(flag, 0);
        return n;
    }

    static void loadLabels(const std::vector<std::string>& labels, int32_t position) {
        int32_t flag = 7;
        // A failed ASSERT leaves this loader only; the calling test goes on.
        ASSERT_EQ(Med_InitDataQ(static_cast<int32_t>(labels.size()), 2, position, &flag), static_cast<int32_t>(labels.size()));
        for (std::size_t i = 0; i < labels.size(); ++i)
            Med_InitTabQ(labels[i].c_str(), static_cast<int32_t>(i), position);
    }

    // The order of the labels sets the modality index that Med_Insp and the other counts take.
    static void loadList(const std::vector<std::string>& labels, int32_t position) {
        Med_InitMod(static_cast<int32_t>(labels.size()), position);
        for (std::size_t i = 0; i < labels.size(); ++i)
            Med_InitTabMod(labels[i].c_str(), static_cast<int32_t>(i), position);
    }

    // Group g of a survival analysis: times as sample g, end states as table g.
    static void loadGroup(const std::vector<double>& times, const std::vector<std::string>& states, int32_t g) {
        // Subject i is paired by position, so both vectors need the same length and order.
        loadValues(times, g);
        loadLabels(states, g);
    }
};

// A CSV file of the bundled examples, column by column.
struct Csv {
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> columns;

    // A file that cannot be opened leaves the columns empty; the failure shows later, when at()
    // throws in numbers or text.
    explicit Csv(const std::string& file) {
        std::ifstream in(std::string(ZTK_EXAMPLES_DIR) + "/" + file);
        std::string line;
        std::getline(in, line);
        names = split(line);
        while (std::getline(in, line)) {
            const auto cells = split(line);
            // Cells beyond the header are dropped. Each row needs a cell for every name, or the
            // later columns shift against the subjects.
            for (std::size_t c = 0; c < names.size() && c < cells.size(); ++c) columns[names[c]].push_back(cells[c]);
        }
    }
    std::vector<double> numbers(const std::string& name) const {
        std::vector<double> out;
        // NA becomes NaN; other text that is not a number makes stod throw.
        for (const auto& cell : columns.at(name)) out.push_back(cell == "NA" ? std::numeric_limits<double>::quiet_NaN() : std::stod(cell));
        return out;
    }
    const std::vector<std::string>& text(const std::string& name) const { return columns.at(name); }

    // Splits at every comma, quoted or not, and yields no cell after a trailing comma.
    static std::vector<std::string> split(const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        std::string cell;
        while (std::getline(s, cell, ',')) cells.push_back(cell);
        return cells;
    }
};

inline const double kNan = std::numeric_limits<double>::quiet_NaN();
inline const double kInf = std::numeric_limits<double>::infinity();
